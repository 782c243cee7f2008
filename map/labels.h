#pragma once
// The label classes of the map windows: place labels, capital labels, feature labels and
// the two kinds of hot-spot. Each handles its own mouse events: outside a test they speak,
// show flags, follow links and offer the context menu; during a test some answer. Names
// too long for their boxes in some languages are drawn a size or two smaller.

#include <optional>

#include "framework/control.h"

// A place label (StaticText1 of the political and provincial maps).
class StaticTextCountry : public fw::StaticText {
 public:
  StaticTextCountry() { SetShrinksToFit(true); }
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  // A place name takes the pointer only where its text is drawn: a click beside a
  // revealed name reaches the map under it. A link country outside a test is a button
  // and keeps its whole box, as its highlight does.
  bool Hits(int x, int y) const override;
  // The link-country look and link of a place label: 2 highlight, 3 back to rest,
  // 4 open the provincial map. Does nothing unless the place is a link country of the
  // current map.
  void Linkage(int place, int action);
  // Back from the highlight to the colour the name had before it lit, unless something
  // has coloured it since (a test starting); a name not lit keeps its colour. After a
  // test a missed place lights as a link like any other and stays in the wrong-answer
  // colour once the pointer has gone.
  void GoOut();

 private:
  std::optional<fw::Color> unlit_;
};

// A capital label (StaticText2).
class StaticTextCity : public fw::StaticText {
 public:
  StaticTextCity() { SetShrinksToFit(true); }
  bool Event_MouseDown(int x, int y) override;
  // A capital's name takes the pointer only where its text is drawn.
  bool Hits(int x, int y) const override { return OnText(x, y); }
};

// A feature label of a physical map (StaticTextGeo): bold, and the answer target of a
// features test.
class TerrainText : public fw::StaticText {
 public:
  TerrainText() { SetShrinksToFit(true); }
  void Event_Open() override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
};

// A hot-spot: an invisible click area over a place too small or too remote to click on
// the picture. While the pointer is over it, it has the click.
class HotSpot : public fw::StaticText {
 public:
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  // On a map without key colours, land of no place inside the hot-spot (the French half
  // of Saint Martin in Anguilla's) is not the hot-spot's: a click there reaches the map,
  // which finds no place.
  bool Hits(int x, int y) const override;

 protected:
  // What a right answer on this hot-spot uncovers.
  virtual void ShowAnswer(int place) = 0;
};

// Uncovers what the test kind asks for: the place label, the capital label, or the
// place label's right-answer colour.
class TinyCountry : public HotSpot {
 protected:
  void ShowAnswer(int place) override;
};

// Uncovers the place label in the right-answer colour in every test: for places whose
// capital label is out of view, and the places of the Caribbean and the Solar System.
class KingTinyCountry : public HotSpot {
 protected:
  void ShowAnswer(int place) override;
};

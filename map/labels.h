#pragma once
// The label classes of the map windows: place labels, capital labels, feature labels and
// the two kinds of hot-spot. Each handles its own mouse events: outside a test they speak,
// show flags, follow links and offer the context menu; during a test some answer.

#include "framework/control.h"

// A place label (StaticText1 of the political and provincial maps).
class StaticTextCountry : public fw::StaticText {
 public:
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  // A link country's label opens its provincial map on release.
  void Linkage();
};

// A capital label (StaticText2).
class StaticTextCity : public fw::StaticText {
 public:
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
};

// A feature label of a physical map (StaticTextGeo).
class TerrainText : public fw::StaticText {
 public:
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
};

// A hot-spot: an empty click area over a place too small to click on the picture.
class TinyCountry : public fw::StaticText {
 public:
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
};

// A hot-spot of a place whose capital label is parked, or of a place of the Caribbean
// or the Solar System.
class KingTinyCountry : public fw::StaticText {
 public:
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
};

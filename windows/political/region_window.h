#pragma once
// The political region maps: a picture of the region with a label for every place and
// its capital, hot-spots over the places too small to click, the question box, the
// hidden watermark, the toolbar, and link labels that lead to the neighbouring maps.
// The family's behaviour lives here; a member names its map, pairs its link labels with
// their highlights and adds the few handlers that are its own.

#include <memory>
#include <span>

#include "framework/window.h"
#include "map/labels.h"
#include "map/wally_the_window.h"

// A link label and the rounded rectangle behind it that lights up under the pointer.
// Where the link leads is the map controller's table (the map named on the label).
struct LinkHighlight {
  const char* label;
  const char* rectangle;
};

class RegionWindow : public WallyTheWindow {
 public:
  // The controls that the rest of the program reaches by name (and place index); nil
  // where this map has none. A member whose arrays are of other classes says so.
  fw::Ref<StaticTextCountry> StaticText1(int index) const {
    return Find<StaticTextCountry>("StaticText1", index);
  }
  fw::Ref<StaticTextCity> StaticText2(int index) const {
    return Find<StaticTextCity>("StaticText2", index);
  }
  fw::Ref<TinyCountry> SmallCountry(int index) const {
    return Find<TinyCountry>("SmallCountry", index);
  }
  fw::Ref<KingTinyCountry> KingSmallCountry(int index) const {
    return Find<KingTinyCountry>("KingSmallCountry", index);
  }
  fw::Ref<fw::RoundRectangle> RoundRectangleLink(int index) const {
    return Find<fw::RoundRectangle>("RoundRectangleLink", index);
  }
  fw::Ref<fw::RoundRectangle> RoundRectangle1() const {
    return Find<fw::RoundRectangle>("RoundRectangle1");
  }
  fw::Ref<fw::StaticText> AlexTheAsker() const { return Find<fw::StaticText>("AlexTheAsker"); }
  fw::Ref<fw::StaticText> Watermark() const { return Find<fw::StaticText>("Watermark"); }

  // The four handlers of every link label: the highlight shows under the pointer,
  // darkens while pressed, and the release closes this map and opens the neighbour.
  void Link_MouseEnter(fw::StaticText& label);
  void Link_MouseExit(fw::StaticText& label);
  bool Link_MouseDown(fw::StaticText& label, int x, int y);
  void Link_MouseUp(fw::StaticText& label, int x, int y);

 protected:
  // The member's link labels with their highlights; none by default.
  virtual std::span<const LinkHighlight> Links() const { return {}; }

  void BindControl(fw::Control& control) override;

 private:
  fw::Ref<fw::RoundRectangle> HighlightOf(const fw::Control& label) const;
};

// A member of the family bound to its map, with its single-instance accessor.
template <MapId Id, class Self>
class RegionMapOf : public RegionWindow {
 public:
  static constexpr MapId kMap = Id;
  static QString StaticClassName() { return QString::fromLatin1(maps::Info(Id).window); }
  // The open window of this map, or a new one built from its design.
  static std::shared_ptr<Self> Instance() { return fw::SingleInstance<Self>(); }
  MapId Map() const override { return Id; }
};

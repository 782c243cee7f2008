#pragma once
// The flag viewer: one flag picture, titled with its place's name. In a flags test it is
// the question itself.

#include <memory>
#include <optional>
#include <utility>

#include "framework/controls.h"
#include "framework/window.h"
#include "map/maps.h"

class FlagsWindow : public fw::Window {
 public:
  static QString StaticClassName() { return QStringLiteral("FlagsWindow"); }
  QString ClassName() const override { return StaticClassName(); }
  // The open window, or a new one built hidden.
  static std::shared_ptr<FlagsWindow> Instance();

  fw::Ref<fw::StaticText> StaticText1() const { return Find<fw::StaticText>("StaticText1"); }
  fw::Ref<fw::Canvas> FlagCanvas() const { return Find<fw::Canvas>("FlagCanvas"); }
  // Puts a picture on the canvas, or none. The placeholder text shows only while there is
  // none: around a round planet it would show through. A picture sizes the window to it.
  void SetFlag(fw::Ref<fw::Picture> picture);
  // Titles the window with the name of a place of a map, whose flag it shows.
  void TitleWithPlace(MapId map, int place, const QString& name);
  // The current language's words: the placeholder text, and the title of what the
  // window shows (the question of a flags test, the shown flag's place, or "Flags").
  void SetWords();

  bool FlagCanvas_MouseDown(fw::Canvas& canvas, int x, int y);
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_Close() override;

 protected:
  void Layout() override;
  void CreateControls() override;
  void BindControl(fw::Control& control) override;

 private:
  // As tall as the flag shown and as wide, or as wide as the title bar needs to show the
  // title whole when the flag is narrower; the flag then stands in the middle.
  void FitToFlag();

  int offsetX = 0;
  int offsetY = 0;
  // The place whose flag the title names, until the canvas is cleared.
  std::optional<std::pair<MapId, int>> place_;
};

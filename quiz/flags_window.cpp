/*
 * Builds the flag viewer from its stored layout and keeps the window sized to the flag it shows.
 * SetFlag puts a picture on the canvas and FitToFlag sizes the window around it. TitleWithPlace
 * records the map and place, so SetWords can retitle the window from that map's names when the
 * language changes. SetFlag with no picture forgets that place. Pressing anywhere on the window
 * and dragging moves it, and closing it clears the flags preference.
 */
#include "quiz/flags_window.h"

#include <algorithm>

#include "app/app.h"
#include "framework/services.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "map/map_dressing.h"
#include "prefs/the_preferences.h"
#include "quiz/layouts/layouts.h"
#include "quiz/tom_the_test.h"

std::shared_ptr<FlagsWindow> FlagsWindow::Instance() { return fw::SingleInstance<FlagsWindow>(); }

void FlagsWindow::Layout() { ApplyWindowRecord(quiz_layouts::FlagsWindow.window); }

void FlagsWindow::CreateControls() { CreateControlsFrom(quiz_layouts::FlagsWindow.controls); }

void FlagsWindow::BindControl(fw::Control& control) {
  // Only the canvas gets a handler, and it forwards mouse-down to FlagCanvas_MouseDown.
  if (control.Name() == "FlagCanvas")
    control.handlers.mouseDown = [this](fw::Control& c, int x, int y) {
      return FlagCanvas_MouseDown(static_cast<fw::Canvas&>(c), x, y);
    };
}

void FlagsWindow::SetFlag(fw::Ref<fw::Picture> picture) {
  if (!picture) place_.reset();
  StaticText1()->SetVisible(!picture);
  FlagCanvas()->SetBackdrop(std::move(picture));
  // The canvas's backdrop is tested rather than picture, because picture has been moved from. With
  // no picture, the canvas goes back to the left edge.
  if (FlagCanvas()->Backdrop()) FitToFlag();
  else FlagCanvas()->SetLeft(0);
}

void FlagsWindow::FitToFlag() {
  const auto flag = FlagCanvas()->Backdrop();
  if (!flag) return;
  // Example: a flag 100 wide under a title that needs 160 gives a window 160 wide, with the canvas
  // at left (160 - 100) / 2 = 30.
  const int width = std::max(flag->Width(), fw::TitleBarWidth(Title()));
  SetHeight(flag->Height());
  SetWidth(width);
  FlagCanvas()->SetLeft((width - flag->Width()) / 2);
}

void FlagsWindow::TitleWithPlace(MapId map, int place, const QString& name) {
  place_ = std::pair(map, place);
  SetTitle(name);
  FitToFlag();
}

void FlagsWindow::SetWords() {
  const auto& a = app();
  a.Lucy->SetWordsForWindow(4);
  if (a.Tom->IsTesting && a.Tom->FlagsTestCurrent) {
    // While a flags test asks this flag, the title is the question text plus "?" rather than the
    // place's name.
    SetTitle(TheConstants::constants[92] + "?");
  } else if (place_ && FlagCanvas()->Backdrop()) {
    // The place's name in the new language, from its map's names as the map's own
    // label takes it.
    const std::vector<QString>* names = maps::DressingOf(place_->first).names;
    // A place index outside the map's names leaves the title as it was.
    if (names && place_->second >= 0 && place_->second < int(names->size()))
      SetTitle((*names)[size_t(place_->second)]);
  }
  // The new title may need a different width, so the window is fitted again.
  FitToFlag();
}

// Outside a test the title names the flag shown; a click on the flag says it.
bool FlagsWindow::FlagCanvas_MouseDown(fw::Canvas&, int, int) {
  if (!app().Tom->IsTesting && ThePreferences::likeSpeech) fw::speech().Speak(Title(), false);
  return false;
}

bool FlagsWindow::Event_MouseDown(int, int) {
  // Screen coordinates are used, so the offset stays valid while the window itself moves. Example:
  // pointer at x 500 over a window left at 420 gives offsetX 80; dragging to 600 puts the window's
  // left at 520.
  const QPoint p = fw::pointer().ScreenPosition();
  offsetX = p.x() - Left();
  offsetY = p.y() - Top();
  return true;
}

void FlagsWindow::Event_MouseDrag(int, int) {
  const QPoint p = fw::pointer().ScreenPosition();
  SetLeft(p.x() - offsetX);
  SetTop(p.y() - offsetY);
}

void FlagsWindow::Event_Close() { ThePreferences::LikeFlags = false; }

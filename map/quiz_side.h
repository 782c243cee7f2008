#pragma once
// The quiz and scores windows that the map side closes, hides or fills: the
// customise-test window, the detailed report, the test sheet and the flags window.

#include "framework/controls.h"
#include "framework/window.h"
#include "map/maps.h"

namespace QuizSide {

// The open window of that class; nil when there is none.
fw::Ref<fw::Window> Existing(const char* className);

// Closes the customise-test window, if open (its close clears App.customiseVisible).
void CloseCustomiseTest();
// Closes the detailed report, if open.
void CloseDetailedReport();
// Builds the test sheet and hides it (its open handler sets IsTestWindow).
void PrepareTestSheet();
// The test sheet on screen is to go over the next map window shown (CarryTestSheet).
void TestSheetAwaitsTheMap();
// The test sheet on screen goes over the current map window, fitted to its words.
void CarryTestSheet();
// The flags window (built, hidden, when there is none), and the picture it shows (none
// for the empty window).
fw::Ref<fw::Window> FlagsWindow();
void SetFlag(fw::Ref<fw::Picture> picture);
// The flags window's title: the name of the place of the map whose flag it shows.
void TitleFlag(MapId map, int place, const QString& name);

}  // namespace QuizSide

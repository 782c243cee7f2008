#pragma once
// The quiz and scores windows that the map side closes, hides or fills: the
// customise-test window, the detailed report, the test sheet and the flags window.
// They are reached by class name and acted on only when one exists, so the maps work
// before and without them.

#include "framework/controls.h"
#include "framework/window.h"

namespace QuizSide {

// The open window of that class; nil when there is none.
fw::Ref<fw::Window> Existing(const char* className);

// Closes the customise-test window, if open (its close clears App.customiseVisible).
void CloseCustomiseTest();
// Closes the detailed report, if open.
void CloseDetailedReport();
// Keeps the test sheet in being and hidden (its open handler sets IsTestWindow).
void PrepareTestSheet();
// The flags window and its picture canvas; nil when the window does not exist.
fw::Ref<fw::Window> FlagsWindow();
fw::Ref<fw::Canvas> FlagCanvas();

}  // namespace QuizSide

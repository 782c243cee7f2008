/*
 * Runs the Best Scores window built from layouts::NewScoresWindow. MakeControl turns the
 * RatingList record into a RatingList, and BindControl wires the triangle's action and the label's
 * mouse-down. The ViewBack menu closes the window, and Event_Close clears the scores object's
 * visible flag. Event_Open records the design's column, list and window widths and sets the
 * collapsed and expanded heights, so it must run before FitColumns, which starts from those
 * records. FitShowStatistics and FitColumns measure the texts as they stand, so they fit only what
 * SetWords has already set.
 */
#include "scores/new_scores_window.h"

#include <QFontMetrics>
#include <algorithm>

#include "app/app.h"
#include "framework/carbon.h"
#include "framework/services.h"
#include "language/lucy_the_languages.h"
#include "language/the_constants.h"
#include "scores/layouts/layouts.h"
#include "scores/sophie_the_scores.h"

namespace {

// n indexes TheConstants::constants, and SetWords takes every text it sets through this.
const QString& Word(int n) { return TheConstants::constants.at(size_t(n)); }


}  // namespace

std::shared_ptr<NewScoresWindow> NewScoresWindow::Instance() {
  return fw::SingleInstance<NewScoresWindow>();
}

void NewScoresWindow::Layout() { ApplyWindowRecord(layouts::NewScoresWindow.window); }

void NewScoresWindow::CreateControls() { CreateControlsFrom(layouts::NewScoresWindow.controls); }

void NewScoresWindow::AddMenuHandlers() {
  BindMenu("ViewBack", [this] { return ViewBack_Action(); });
}

std::shared_ptr<fw::Control> NewScoresWindow::MakeControl(const fw::ControlRecord& record,
                                                         const QString& name, int32_t index) {
  if (record.className == "RatingList") return std::make_shared<RatingList>();
  return ResizableWindow::MakeControl(record, name, index);
}

void NewScoresWindow::BindControl(fw::Control& control) {
  if (control.Name() == "DisclosureTriangle1")
    control.handlers.action = [this](fw::Control&) { DisclosureTriangle1_Action(); };
  else if (control.Name() == "StaticText1")
    control.handlers.mouseDown = [this](fw::Control&, int, int) { return StaticText1_MouseDown(); };
}

void NewScoresWindow::SetWords() {
  SetTitle(Word(12));
  auto list = ListofScores();
  list->SetHeading(0, Word(2));
  list->SetHeading(1, Word(4));
  list->SetHeading(2, Word(5));
  list->SetHeading(3, Word(3));
  StaticText1()->SetText(Word(83));
  TotalAverage()->SetText(Word(84));
  FullCountries()->SetText(Word(85));
  FullCities()->SetText(Word(86));
  FullStates()->SetText(Word(87));
  FullStateCapitals()->SetText(Word(88));
  FullFlags()->SetText(Word(89));
}

void NewScoresWindow::Event_Open() {
  // These are taken before anything resizes, because FitColumns starts every fit from these three
  // values.
  designColumns_ = ListofScores()->ColumnWidths();
  designListWidth_ = ListofScores()->Width();
  designWidth_ = Width();
  // 346 is the design height, the collapsed window, with the statistics lines (tops from 348)
  // below its edge. 483 is 10 below the last line's bottom at 473.
  SmallNumber = 346;
  BigNumber = 483;
  SetHeight(SmallNumber);
  // The design sets no place: centred on the main screen, like the program's other windows.
  SetLeft(fw::screen().CentredLeft(Width()));
  // This is computed after SetHeight, so the window is centred at its collapsed height.
  SetTop(fw::screen().CentredTop(Height()));
}

void NewScoresWindow::FitShowStatistics() {
  auto label = StaticText1();
  auto triangle = DisclosureTriangle1();
  const int gap = triangle->Left() - (label->Left() + label->Width());
  // Example: if the text needs 130 against the design's 102, the label becomes 130 wide and the
  // triangle's Left becomes 4 + 130 + 7 = 141. A text that fits leaves both where they are, so the
  // label never gets narrower than its current width.
  const int needed = QFontMetrics(label->Font()).horizontalAdvance(label->Text());
  // Wider than the box (a long word in some languages): the label keeps its left edge
  // and the triangle moves along instead of the text running off the window.
  if (needed <= label->Width()) return;
  label->SetWidth(needed);
  triangle->SetLeft(label->Left() + needed + gap);
}

void NewScoresWindow::FitColumns() {
  auto list = ListofScores();
  QList<int> widths = designColumns_;
  QStringList specs;
  int total = 0;
  for (int c = 0; c < widths.size(); ++c) {
    // Each column takes the larger of its design width and what its contents need. Restarting from
    // designColumns_ lets a later fit narrow the columns back down to the design.
    widths[c] = std::max(widths[c], list->ColumnWidthToShowWhole(c));
    total += widths[c];
    specs << QString::number(widths[c]);
  }
  // Example with the design's 160, 70, 70, 70: if column 0 needs 190, the total is 400, and with b
  // from WidthBesideColumns() listWidth is max(370, 400 + b). The window then grows by exactly
  // what the list grows, since both were 370 in the design.
  const int listWidth = std::max(designListWidth_, total + list->WidthBesideColumns());
  const int width = designWidth_ + listWidth - designListWidth_;
  // The window grows and shrinks about its middle, as it was centred when it opened.
  if (width != Width()) SetLeft(std::max(0, Left() - (width - Width()) / 2));
  SetWidth(width);
  list->SetWidth(listWidth);
  // The joined specs use bare commas, for example "190,70,70,70".
  list->SetColumnWidths(specs.join(','));
}

// The window's height decides, not the triangle's state: at any other height nothing moves.
void NewScoresWindow::DisclosureTriangle1_Action() {
  // Going from 346 to 483 uncovers the six statistics lines, whose tops run from 348 to 453.
  if (Height() == SmallNumber) SmoothResize(*this, Width(), BigNumber, 0);
  else if (Height() == BigNumber) SmoothResize(*this, Width(), SmallNumber, 0);
}

bool NewScoresWindow::StaticText1_MouseDown() {
  auto triangle = DisclosureTriangle1();
  triangle->SetValue(!triangle->Value());
  return false;
}

bool NewScoresWindow::ViewBack_Action() {
  Close();
  return false;
}

void NewScoresWindow::Event_Close() {
  // HasApp() and the Sophie check let the window close without touching either when the app or its
  // scores object is absent.
  if (HasApp() && app().Sophie) app().Sophie->ScoresVisible = false;
}

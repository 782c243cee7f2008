#include "scores/detailed_report.h"

#include <algorithm>

#include "app/app.h"
#include "framework/carbon.h"
#include "framework/services.h"
#include "map/the_pointers.h"
#include "places/the_cities.h"
#include "quiz/tom_the_test.h"
#include "scores/layouts/layouts.h"

namespace {

// The label of a place of the current map; the place index comes from the test engine.
const fw::StaticText& Label(const std::array<fw::Ref<fw::StaticText>, ThePointers::kSlots>& labels,
                            int place) {
  return *labels.at(size_t(place));
}

}  // namespace

std::shared_ptr<DetailedReport> DetailedReport::Instance() {
  return fw::SingleInstance<DetailedReport>();
}

void DetailedReport::Layout() { ApplyWindowRecord(layouts::DetailedReport.window); }

void DetailedReport::CreateControls() { CreateControlsFrom(layouts::DetailedReport.controls); }

std::shared_ptr<fw::Control> DetailedReport::MakeControl(const fw::ControlRecord& record,
                                                        const QString& name, int32_t index) {
  if (record.className == "RatingList") return std::make_shared<RatingList>();
  return fw::Window::MakeControl(record, name, index);
}

void DetailedReport::BindControl(fw::Control& control) {
  if (control.Name() == "TestIncorrect")
    control.handlers.action = [this](fw::Control&) { TestIncorrect_Action(); };
  else if (control.Name() == "TestCorrect")
    control.handlers.action = [this](fw::Control&) { TestCorrect_Action(); };
}

void DetailedReport::Event_Open() {
  SetLeft(fw::screen().CentredLeft(Width()));
  SetTop(fw::screen().CentredTop(Height()));
  TakeFocus();
}

void DetailedReport::Results(const std::vector<int>& correctPlaces,
                             const std::vector<int>& incorrectPlaces) {
  correct_ = correctPlaces;
  incorrect_ = incorrectPlaces;
  CorrectList()->DeleteAllRows();
  IncorrectList()->DeleteAllRows();
  if (app().Tom->CitiesTestCurrent) PopulateCities();
  else PopulateCountries();
}

void DetailedReport::FitColumns() {
  // The design: two lists 148 px wide side by side, each with its heading above and its
  // button below, in a window 346 px wide.
  constexpr int kDesignList = 148, kDesignWidth = 346;
  auto right = CorrectList();
  auto wrong = IncorrectList();
  const int names = std::max(right->ColumnWidthToShowWhole(0), wrong->ColumnWidthToShowWhole(0));
  const int list = std::max(kDesignList, names + right->WidthBesideColumns());
  const int more = list - kDesignList;
  const int width = kDesignWidth + 2 * more;
  // The window grows and shrinks about its middle, as it was centred when it opened.
  if (width != Width()) SetLeft(std::max(0, Left() - (width - Width()) / 2));
  SetWidth(width);
  right->SetWidth(list);
  wrong->SetWidth(list);
  wrong->SetLeft(180 + more);
  // The headings, centred in their boxes, stay over the middle of their lists.
  StaticText1()->SetWidth(139 + more);
  StaticText2()->SetLeft(183 + more);
  StaticText2()->SetWidth(143 + more);
  TestCorrect()->SetLeft(32 + more / 2);
  TestIncorrect()->SetLeft(190 + more + more / 2);
}

void DetailedReport::PopulateCountries() {
  for (int p : correct_) CorrectList()->AddRow({Label(ThePointers::CountryText, p).Text()});
  for (int p : incorrect_) IncorrectList()->AddRow({Label(ThePointers::CountryText, p).Text()});
  SetButtons();
}

void DetailedReport::PopulateCities() {
  auto name = [](int p) { return TheCities::WithoutDot(Label(ThePointers::CityText, p).Text()); };
  for (int p : correct_) CorrectList()->AddRow({name(p)});
  for (int p : incorrect_) IncorrectList()->AddRow({name(p)});
  SetButtons();
}

void DetailedReport::SetButtons() {
  auto right = TestCorrect();
  auto wrong = TestIncorrect();
  right->SetEnabled(true);
  wrong->SetEnabled(true);
  right->SetDefault(false);
  wrong->SetDefault(false);
  if (incorrect_.empty()) {
    wrong->SetEnabled(false);
    right->SetDefault(true);
  } else if (correct_.empty()) {
    right->SetEnabled(false);
    wrong->SetDefault(true);
  } else {
    wrong->SetDefault(true);
  }
}

void DetailedReport::Repeat(std::vector<int> places) {
  // A test needs at least one place.
  if (places.empty()) return;
  CorrectList()->DeleteAllRows();
  IncorrectList()->DeleteAllRows();
  app().Tom->OriginalRun(places);
  // Hidden, not closed: the next report shows where the user left this one.
  Hide();
}

void DetailedReport::TestCorrect_Action() { Repeat(correct_); }

void DetailedReport::TestIncorrect_Action() { Repeat(incorrect_); }

bool DetailedReport::Event_KeyDown(const QString& key) {
  const QString k = key.toLower();
  auto push = [](const fw::Ref<fw::PushButton>& b) {
    if (b->Enabled()) b->Push();
  };
  if (k == "c") push(TestCorrect());
  else if (k == "i") push(TestIncorrect());
  return false;
}

#pragma once
// The detailed report after a test: the places answered right and the places missed,
// side by side, with a button to repeat the test on either group. Its texts are English
// in every language.

#include <vector>

#include "framework/controls.h"
#include "framework/window.h"
#include "scores/rating_list.h"

class DetailedReport : public fw::Window {
 public:
  static QString StaticClassName() { return QStringLiteral("DetailedReport"); }
  QString ClassName() const override { return StaticClassName(); }
  // The report window, or a new one built from its design (shown at once).
  static std::shared_ptr<DetailedReport> Instance();

  fw::Ref<fw::PushButton> TestIncorrect() const { return Find<fw::PushButton>("TestIncorrect"); }
  fw::Ref<RatingList> CorrectList() const { return Find<RatingList>("CorrectList"); }
  fw::Ref<RatingList> IncorrectList() const { return Find<RatingList>("IncorrectList"); }
  fw::Ref<fw::StaticText> StaticText1() const { return Find<fw::StaticText>("StaticText1"); }
  fw::Ref<fw::StaticText> StaticText2() const { return Find<fw::StaticText>("StaticText2"); }
  fw::Ref<fw::PushButton> TestCorrect() const { return Find<fw::PushButton>("TestCorrect"); }

  // Fills both lists for the test that has just ended, from the places it answered
  // without a miss and the places it missed, each in the engine's order, and sets the
  // buttons. The names are the current map's label texts (capitals in a cities test).
  void Results(const std::vector<int>& correctPlaces, const std::vector<int>& incorrectPlaces);
  // Widens both lists alike, and the window with them, until every name in them shows
  // whole; never narrower than the design. Measured once the lists are on screen.
  void FitColumns();

  // "c" and "i", in either case, push Test Correct and Test Incorrect.
  bool Event_KeyDown(const QString& key) override;
  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override;
  std::shared_ptr<fw::Control> MakeControl(const fw::ControlRecord& record, const QString& name,
                                           int32_t index) override;
  void BindControl(fw::Control& control) override;

 private:
  void PopulateCountries();
  void PopulateCities();
  void SetButtons();
  void TestCorrect_Action();
  void TestIncorrect_Action();
  // Starts a new test on the places of one list.
  void Repeat(std::vector<int> places);

  // The places the lists show; the buttons repeat these, so a test started while the
  // report stays open does not change what they repeat.
  std::vector<int> correct_;
  std::vector<int> incorrect_;
};

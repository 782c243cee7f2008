#pragma once
// The Best Scores window: one row per map with its three best percentages, and six
// statistics lines that a disclosure triangle shows by growing the window.

#include "app/resizable_window.h"
#include "framework/controls.h"
#include "scores/rating_list.h"

class NewScoresWindow : public ResizableWindow {
 public:
  static QString StaticClassName() { return QStringLiteral("NewScoresWindow"); }
  QString ClassName() const override { return StaticClassName(); }
  // The open window, or a new one built from its design.
  static std::shared_ptr<NewScoresWindow> Instance();

  fw::Ref<RatingList> ListofScores() const { return Find<RatingList>("ListofScores"); }
  fw::Ref<fw::StaticText> TotalAverage() const { return Find<fw::StaticText>("TotalAverage"); }
  fw::Ref<fw::StaticText> FullCountries() const { return Find<fw::StaticText>("FullCountries"); }
  fw::Ref<fw::StaticText> FullCities() const { return Find<fw::StaticText>("FullCities"); }
  fw::Ref<fw::StaticText> FullStates() const { return Find<fw::StaticText>("FullStates"); }
  fw::Ref<fw::StaticText> FullStateCapitals() const {
    return Find<fw::StaticText>("FullStateCapitals");
  }
  fw::Ref<fw::StaticText> FullFlags() const { return Find<fw::StaticText>("FullFlags"); }
  fw::Ref<fw::SimpleControl> DisclosureTriangle1() const {
    return Find<fw::SimpleControl>("DisclosureTriangle1");
  }
  fw::Ref<fw::StaticText> StaticText1() const { return Find<fw::StaticText>("StaticText1"); }

  // Title, headings and labels in the current language.
  void SetWords();
  // Makes room for the triangle's label when its text is wider than the design's box.
  void FitShowStatistics();
  // Widens the columns, and the list and the window with them, until every heading and
  // every map's name shows whole; never narrower than the design.
  void FitColumns();

  void Event_Open() override;
  void Event_Close() override;

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  std::shared_ptr<fw::Control> MakeControl(const fw::ControlRecord& record, const QString& name,
                                           int32_t index) override;
  void BindControl(fw::Control& control) override;

 private:
  // The design's widths, which the columns start from at every fit.
  QList<int> designColumns_;
  int designListWidth_ = 0;
  int designWidth_ = 0;

  void DisclosureTriangle1_Action();
  bool StaticText1_MouseDown();
  bool ViewBack_Action();
};

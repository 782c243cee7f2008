// Exploring a provincial map as a user does: a place label speaks its name and shows
// its flag, a capital label speaks the city and shows its place's flag, a hot-spot shows
// its place's flag, a click on the picture finds the place by its colour (also where
// the hidden question box lies), and the context menu acts on the label.

#include <map>
#include <optional>
#include <utility>

#include "framework/controls.h"
#include "keys/the_colors.h"
#include "map/labels.h"
#include "map/the_pointers.h"
#include "prefs/the_preferences.h"
#include "provincial.h"
#include "quiz/flags_window.h"

namespace provincial {
namespace {

uint32_t Key(fw::Color c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

class ProvincialExplore : public ProvincialTest, public ::testing::WithParamInterface<MapCase> {
 protected:
  void SetUp() override {
    ProvincialTest::SetUp();
    Start();
    ThePreferences::likeSpeech = true;
    application->MenuCommand("ViewFlags");
    ASSERT_TRUE(ThePreferences::LikeFlags);
    window = Open(GetParam().map);
    ASSERT_TRUE(window);
  }
  void TearDown() override {
    ThePreferences::likeSpeech = false;
    ThePreferences::LikeFlags = false;
    window.reset();
    ProvincialTest::TearDown();
  }
  const MapInfo& info() const { return maps::Info(GetParam().map); }
  std::shared_ptr<FlagsWindow> flags() const { return FlagsWindow::Instance(); }

  // The flags window is emptied so that the next flag shown is plainly the click's.
  void ForgetFlag() { flags()->SetTitle(QString()); }

  std::shared_ptr<WallyTheWindow> window;
};

TEST_P(ProvincialExplore, PlaceLabelsSpeakAndShowTheirFlags) {
  int clicked = 0;
  for (int i = 0; i <= *info().count; ++i) {
    auto label = window->Find<fw::StaticText>("StaticText1", i);
    const auto p = PointOn(*window, *label);
    if (!p) continue;  // under a hot-spot or a capital label, which answer for it
    fakes.speech->spoken.clear();
    ForgetFlag();
    Click(*window, *p);
    ++clicked;
    ASSERT_EQ(fakes.speech->spoken.size(), 1u) << i;
    EXPECT_EQ(fakes.speech->spoken[0].text, label->Text()) << i;
    EXPECT_TRUE(flags()->Visible()) << i;
    EXPECT_EQ(flags()->Title(), label->Text()) << i;
    EXPECT_TRUE(flags()->FlagCanvas()->Backdrop()) << "a flag for " << label->Text().toStdString();
    EXPECT_TRUE(window->Visible() && !window->IsClosed()) << "no place label leads away";
  }
  EXPECT_GT(clicked, *info().count / 2) << "most place labels can be clicked";
}

TEST_P(ProvincialExplore, CapitalLabelsSpeakTheCityAndShowThePlacesFlag) {
  for (int i = 0; i <= *info().count; ++i) {
    auto capital = window->Find<fw::StaticText>("StaticText2", i);
    const auto p = PointOn(*window, *capital);
    if (!p) continue;  // parked out of view, or under a hot-spot
    fakes.speech->spoken.clear();
    ForgetFlag();
    Click(*window, *p);
    ASSERT_EQ(fakes.speech->spoken.size(), 1u) << i;
    EXPECT_EQ(fakes.speech->spoken[0].text, capital->Text()) << i;
    EXPECT_EQ(flags()->Title(), window->Find<fw::StaticText>("StaticText1", i)->Text()) << i;
  }
}

TEST_P(ProvincialExplore, HotSpotsShowTheirPlacesFlagSilently) {
  int spots = 0;
  for (int i = 0; i <= *info().count; ++i) {
    auto spot = window->Find("SmallCountry", i);
    if (!spot) continue;
    ++spots;
    const auto p = PointOn(*window, *spot);
    ASSERT_TRUE(p) << "hot-spot " << i << " cannot be reached";
    fakes.speech->spoken.clear();
    ForgetFlag();
    Click(*window, *p);
    EXPECT_TRUE(fakes.speech->spoken.empty()) << i;
    EXPECT_EQ(flags()->Title(), ThePointers::CountryText[size_t(i)]->Text()) << i;
    window->DeliverMouseLeave();
    EXPECT_FALSE(application->superLittle) << "the claim ends when the pointer leaves";
  }
  if (spots == 0) GTEST_SKIP() << "the map has no hot-spots";
}

TEST_P(ProvincialExplore, AClickOnThePictureFindsThePlaceByItsColour) {
  const auto picture = window->Backdrop();
  ASSERT_TRUE(picture);
  // The first point of each colour that no control covers.
  std::map<uint32_t, QPoint> free;
  for (int y = 0; y < std::min(picture->Height(), window->Height()); ++y)
    for (int x = 0; x < std::min(picture->Width(), window->Width()); ++x)
      if (const uint32_t key = Key(picture->Pixel(x, y));
          !free.count(key) && !window->ControlAt(x, y))
        free[key] = QPoint(x, y);
  for (int i = 0; i <= *info().count; ++i) {
    const fw::Color key = TheColors::Country[size_t(i)];
    const bool hasHotSpot = bool(window->Find("SmallCountry", i));
    const auto it = free.find(Key(key));
    if (key == fw::kBlack || it == free.end()) {
      EXPECT_TRUE(hasHotSpot) << "place " << i << " cannot be clicked anywhere";
      continue;
    }
    ForgetFlag();
    Click(*window, it->second);
    EXPECT_EQ(flags()->Title(), ThePointers::CountryText[size_t(i)]->Text())
        << "place " << i << " at " << it->second.x() << "," << it->second.y();
  }
}

INSTANTIATE_TEST_SUITE_P(TwelveMaps, ProvincialExplore, ::testing::ValuesIn(kMaps));

// The question label is laid out visible inside its hidden box; the picture under it
// must still answer. On Germany and Italy places lie there.
TEST_F(ProvincialTest, ThePictureUnderTheHiddenQuestionBoxAnswers) {
  Start();
  application->MenuCommand("ViewFlags");
  int answered = 0;
  for (const MapCase& c : kMaps) {
    auto w = Open(c.map);
    ASSERT_TRUE(w);
    auto asker = static_cast<ProvincialWindow&>(*w).AlexTheAsker();
    std::map<uint32_t, int> places;
    for (int i = 0; i <= moris().CurrentNumber; ++i)
      if (const fw::Color key = TheColors::Country[size_t(i)]; key != fw::kBlack)
        places[Key(key)] = i;
    std::optional<std::pair<QPoint, int>> target;
    for (int y = asker->Top(); y < asker->Top() + asker->Height() && !target; ++y)
      for (int x = asker->Left(); x < asker->Left() + asker->Width() && !target; ++x) {
        const auto it = places.find(Key(w->Backdrop()->Pixel(x, y)));
        const auto top = w->ControlAt(x, y);
        if (it != places.end() && (!top || top == asker)) target = {QPoint(x, y), it->second};
      }
    if (!target) continue;
    FlagsWindow::Instance()->SetTitle(QString());
    Click(*w, target->first);
    EXPECT_EQ(FlagsWindow::Instance()->Title(),
              ThePointers::CountryText[size_t(target->second)]->Text())
        << maps::Info(c.map).window;
    ++answered;
  }
  EXPECT_GE(answered, 2);
  ThePreferences::LikeFlags = false;
}

TEST_F(ProvincialTest, TheContextMenuLooksUpSpeaksAndHides) {
  Start();
  auto w = Open(MapId::SwitzerlandWindow);
  ASSERT_TRUE(w);
  auto capital = w->Find<fw::StaticText>("StaticText2", 0);
  const auto p = PointOn(*w, *capital);
  ASSERT_TRUE(p);
  fakes.dialogs->popupAnswers.push_back(0);  // the look-up on the reference site
  Click(*w, *p, /*contextual=*/true);
  ASSERT_EQ(fakes.desktop->opened.size(), 1u);
  EXPECT_EQ(fakes.desktop->opened[0], ThePointers::ReferenceUrl(capital->Text()));
  fakes.dialogs->popupAnswers.push_back(2);  // Speak Name
  Click(*w, *p, /*contextual=*/true);
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, capital->Text());
  fakes.dialogs->popupAnswers.push_back(4);  // Hide Name
  Click(*w, *p, /*contextual=*/true);
  EXPECT_FALSE(capital->Visible());
  EXPECT_EQ(fakes.dialogs->popups.size(), 3u);
}

}  // namespace
}  // namespace provincial

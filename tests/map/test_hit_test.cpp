// The key-colour hit test of a press on the map picture, on a small Japan window whose
// picture paints each probed place in a colour of the test's choosing.

#include "map_fixture.h"

#include "keys/the_colors.h"
#include "map/the_pointers.h"
#include "map/the_values.h"
#include "prefs/the_preferences.h"

namespace maptest {
namespace {

// Points of the tiny picture: inside each place's block, on the sea, on the border.
const QPoint kInPlace[] = {{390, 110}, {330, 290}, {310, 400}};
const QPoint kSea{500, 500};
const QPoint kBorder{60, 451};

class HitTest : public MapTest {
 protected:
  void Open(bool sharedColour = false) {
    window = InstallTinyJapan(sharedColour);
    Menu("ProvincialMapsJapan");
    ASSERT_EQ(Current().get(), window.get());
  }
  void StartTest(int asked) {
    tom->IsTesting = true;
    tom->CountriesTestCurrent = true;
    tom->MasterNumber = asked;
  }
  std::shared_ptr<TinyJapan> window;
};

TEST_F(HitTest, KeyColoursAreSampledAtTheProbesAndUnprobedPlacesStayBlack) {
  Open();
  EXPECT_EQ(TheColors::Country[0], kPlaceColour[0]);
  EXPECT_EQ(TheColors::Country[1], kPlaceColour[1]);
  EXPECT_EQ(TheColors::Country[2], kPlaceColour[2]);
  EXPECT_EQ(TheColors::Country[7], fw::Color(140, 90, 90));
  EXPECT_EQ(TheColors::Country[8], fw::kBlack);  // no probe point
}

TEST_F(HitTest, APressOnAPlaceDuringATestIsJudgedByItsKeyColour) {
  Open();
  struct Case {
    QPoint at;
    int asked;
    std::vector<int> clicked, notClicked;
  };
  const Case cases[] = {
      {kInPlace[1], 1, {1}, {}},                        // the asked place
      {kInPlace[2], 1, {}, {2}},                        // another place
      {kSea, 1, {}, {WallyTheWindow::NoArea}},          // no place's colour
      {kBorder, 1, {}, {WallyTheWindow::NoArea}},       // black never names a place
      {QPoint(-30, -5), 1, {}, {WallyTheWindow::NoArea}},  // read at (0, 0)
      {QPoint(5000, 5000), 1, {}, {WallyTheWindow::NoArea}},
  };
  for (const Case& c : cases) {
    tom->clicked.clear();
    tom->notClicked.clear();
    StartTest(c.asked);
    window->DeliverMousePress(c.at.x(), c.at.y());
    EXPECT_EQ(tom->clicked, c.clicked) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(tom->notClicked, c.notClicked) << c.at.x() << "," << c.at.y();
  }
}

TEST_F(HitTest, ARightAnswerUncoversThePlaceLabelFirst) {
  Open();
  Moris().CountriesHide();
  StartTest(0);
  window->DeliverMousePress(kInPlace[0].x(), kInPlace[0].y());
  EXPECT_TRUE(ThePointers::CountryText[0]->Visible());
  EXPECT_FALSE(ThePointers::CountryText[1]->Visible());
}

TEST_F(HitTest, TwoPlacesSharingAColourGoToTheLastUnlessOneIsAsked) {
  Open(/*sharedColour=*/true);
  ASSERT_EQ(TheColors::Country[0], TheColors::Country[1]);
  StartTest(2);
  window->DeliverMousePress(kInPlace[0].x(), kInPlace[0].y());
  EXPECT_EQ(tom->notClicked, std::vector<int>{1});
  tom->notClicked.clear();
  StartTest(0);
  window->DeliverMousePress(kInPlace[0].x(), kInPlace[0].y());
  EXPECT_EQ(tom->clicked, std::vector<int>{0});
  EXPECT_TRUE(tom->notClicked.empty());
}

TEST_F(HitTest, AClaimedPressIsLeftToTheLabelOrHotSpot) {
  Open();
  StartTest(0);
  for (bool App::*guard : {&App::Little, &App::superLittle}) {
    application.get()->*guard = true;
    EXPECT_FALSE(window->Event_MouseDown(kInPlace[0].x(), kInPlace[0].y()));
    application.get()->*guard = false;
  }
  EXPECT_TRUE(tom->clicked.empty());
  EXPECT_TRUE(tom->notClicked.empty());
  // The pointer over the hot-spot claims it for the hot-spot.
  const QPoint spot = TinyJapan::HotSpot8().center();
  window->DeliverMouseMove(spot.x(), spot.y());
  EXPECT_TRUE(application->superLittle);
  window->DeliverMouseMove(kSea.x(), kSea.y());
  EXPECT_FALSE(application->superLittle);
}

TEST_F(HitTest, OutsideATestAPressShowsTheFlagOfTheColourAndDragsTheWindow) {
  CopyResource("NoFlag.png");
  Open();
  auto flags = MakeFlagsWindow();
  ThePreferences::LikeFlags = true;
  ASSERT_FALSE(ThePointers::CurrentFlags[2].IsNil());
  window->SetLeft(100);
  window->SetTop(50);
  fakes.pointer->position = QPoint(430, 450);
  window->DeliverMousePress(kInPlace[2].x(), kInPlace[2].y());
  EXPECT_EQ(flags->FlagCanvas()->Backdrop(), ThePointers::CurrentFlags[2]);
  EXPECT_EQ(flags->Title(), ThePointers::CountryText[2]->Text());
  EXPECT_EQ(flags->Width(), ThePointers::CurrentFlags[2]->Width());
  EXPECT_TRUE(flags->Visible());
  fakes.pointer->position = QPoint(530, 470);
  window->DeliverMouseMove(500, 500);
  EXPECT_EQ(window->Left(), 200);
  EXPECT_EQ(window->Top(), 70);
  window->DeliverMouseRelease(500, 500);
  // A black press finds no place: the window keeps what it showed.
  window->DeliverMousePress(kBorder.x(), kBorder.y());
  EXPECT_EQ(flags->FlagCanvas()->Backdrop(), ThePointers::CurrentFlags[2]);
}

TEST_F(HitTest, ADragDuringATestMovesNothing) {
  Open();
  window->SetLeft(100);
  StartTest(0);
  EXPECT_FALSE(window->Event_MouseDown(kSea.x(), kSea.y()));
  fakes.pointer->position = QPoint(900, 900);
  window->Event_MouseDrag(0, 0);
  EXPECT_EQ(window->Left(), 100);
}

// The key colours are read as the picture shows: an opaque picture as it is, one with
// transparency as it shows over white.
TEST(KeyColours, AreReadAsThePictureShowsOverWhite) {
  struct Case {
    QImage::Format format;
    QRgb pixel;
    fw::Color expected;
  };
  const Case cases[] = {
      {QImage::Format_RGB32, qRgb(195, 1, 21), fw::Color(195, 1, 21)},
      {QImage::Format_ARGB32, qRgba(10, 20, 30, 255), fw::Color(10, 20, 30)},
      {QImage::Format_ARGB32, qRgba(0, 0, 0, 0), fw::kWhite},
  };
  TheColors::CreateArrays();
  for (const Case& c : cases) {
    QImage image(8, 8, c.format);
    image.fill(c.pixel);
    const TheColors::Probe probes[] = {{0, 3, 4}, {1, 20, 20}};
    TheColors::SampleKeyColors(fw::Ref<fw::Picture>(std::make_shared<fw::Picture>(image)), probes);
    EXPECT_EQ(TheColors::Country[0], c.expected) << std::hex << c.pixel;
    EXPECT_EQ(TheColors::Country[1], fw::kBlack) << "outside the picture";
  }
}

}  // namespace
}  // namespace maptest

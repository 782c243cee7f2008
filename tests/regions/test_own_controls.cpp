// The controls that only one region map has: Central America's hidden island, Africa's
// leader line, Oceania's answer label, the Solar System's hot-spots over its labels.

#include "framework/services.h"
#include "regions.h"
#include "windows/political/africa.h"
#include "windows/political/centralamerica.h"
#include "windows/political/oceania.h"
#include "windows/political/solar.h"

namespace regions {
namespace {

using Island = RegionTest;

// Turns a control's left, top, width and height into a QRect, so the tests can use top() and
// intersects().
QRect FrameOf(const fw::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The island's picture, its name and its city all start out hidden and disabled; typing "z" into
// Central America shows and enables all three together.
TEST_F(Island, TypingZOnCentralAmericaRevealsIt) {
  Start();
  auto w = Open(MapId::Centralamerica);
  auto central = Centralamerica::Instance();
  for (fw::Ref<fw::Control> c : {fw::Ref<fw::Control>(central->TovanIsland()),
                                 fw::Ref<fw::Control>(central->TovanText()),
                                 fw::Ref<fw::Control>(central->TovanCity())}) {
    EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
  }
  EXPECT_TRUE(central->TovanIsland()->Backdrop()) << "the picture of Pellinor";
  w->DeliverKey("z");
  for (fw::Ref<fw::Control> c : {fw::Ref<fw::Control>(central->TovanIsland()),
                                 fw::Ref<fw::Control>(central->TovanText()),
                                 fw::Ref<fw::Control>(central->TovanCity())}) {
    EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
  }
  EXPECT_EQ(central->TovanText()->Text(), "Pellinor");
  EXPECT_EQ(central->TovanCity()->Text(), "Leninsville•");
}

// "z" reveals the island only when delivered to Central America's window; sent to Europe, it
// leaves the island hidden.
TEST_F(Island, ZElsewhereLeavesItHidden) {
  Start();
  Open(MapId::Centralamerica);
  auto europe = Open(MapId::Europe);
  europe->DeliverKey("z");
  EXPECT_FALSE(Centralamerica::Instance()->TovanIsland()->Visible());
}

// Hovering the island moves all three controls 10 pixels to the left (city 376 to 366, island 433
// to 423, name 441 to 431); moving the pointer away puts them back at their resting places.
TEST_F(Island, StepsAsideUnderThePointerAndBack) {
  Start();
  auto w = Open(MapId::Centralamerica);
  auto central = Centralamerica::Instance();
  w->DeliverKey("z");
  Hover(*w, QPoint(455, 215));  // on the island, clear of its name and city
  EXPECT_EQ(central->TovanCity()->Left(), 366);
  EXPECT_EQ(central->TovanIsland()->Left(), 423);
  EXPECT_EQ(central->TovanText()->Left(), 431);
  EXPECT_EQ(central->TovanIsland()->Top(), 192);
  Hover(*w, QPoint(100, 100));
  EXPECT_EQ(central->TovanCity()->Left(), 376);
  EXPECT_EQ(central->TovanIsland()->Left(), 433);
  EXPECT_EQ(central->TovanText()->Left(), 441);
}

// A click shows exactly one message box holding the story, and the Central America flag stays set.
TEST_F(Island, AClickTellsItsStory) {
  Start();
  auto w = Open(MapId::Centralamerica);
  auto central = Centralamerica::Instance();
  w->DeliverKey("z");
  // The point at x 445 lies inside the island after its move to x 423, with its top at 192.
  Click(*w, QPoint(445, 218));  // on the island as it steps aside, below its city
  ASSERT_EQ(fakes.dialogs->messageBoxes.size(), 1u);
  EXPECT_EQ(fakes.dialogs->messageBoxes[0],
            "You have discovered the lost island of Pellinor.\n\n"
            "Many brave adventurers have journeyed out into the Gulf of Mexico in search of "
            "Pellinor but very few have ever returned.\n\n"
            "Legend has it that there are lavish treasures burried under the great tree the "
            "centre of Leninsville.\n\n"
            "Will you be the one to find them?");
  EXPECT_TRUE(moris().IsCentralAmerica);
}

// Hiding the window by opening Europe keeps the island revealed. Following LinkToNorth closes the
// window, so the next Open builds a new one with the island hidden again.
TEST_F(Island, SurvivesHidingButNotClosing) {
  Start();
  auto w = Open(MapId::Centralamerica);
  w->DeliverKey("z");
  Open(MapId::Europe);
  EXPECT_TRUE(Centralamerica::Instance()->TovanIsland()->Visible());
  w = Open(MapId::Centralamerica);
  EXPECT_TRUE(Centralamerica::Instance()->TovanIsland()->Visible()) << "hidden and kept";
  Click(*w, *w->Find("LinkToNorth"));  // the link closes the window
  Open(MapId::Centralamerica);
  EXPECT_FALSE(Centralamerica::Instance()->TovanIsland()->Visible()) << "built afresh";
}

// With flags shown, both a plain click on the island's city and a contextual click answered with
// "Show Flag" must leave the unhandled list empty.
TEST_F(Island, ItsCityAsksForNoPlaceWithoutFailing) {
  Start();
  auto w = Open(MapId::Centralamerica);
  w->DeliverKey("z");
  application->MenuCommand("ViewFlags");
  auto city = Centralamerica::Instance()->TovanCity();
  Click(*w, QPoint(city->Left() + 5, city->Top() + 5));
  fakes.dialogs->popupAnswers.push_back(1);  // Show Flag
  Click(*w, QPoint(city->Left() + 5, city->Top() + 5), /*contextual=*/true);
  EXPECT_TRUE(unhandled.empty());
}

// Capital 9 and Line2 are hidden and shown together; the menu command is sent twice because each
// call toggles cities off or back on.
TEST_F(RegionTest, AfricasLeaderLineComesAndGoesWithTheCapitals) {
  Start();
  Open(MapId::Africa);
  auto africa = Africa::Instance();
  ASSERT_TRUE(moris().CitiesVisible);
  EXPECT_TRUE(africa->Line2()->Visible());
  application->MenuCommand("ViewShowCities");  // Hide Cities
  EXPECT_FALSE(africa->StaticText2(9)->Visible());
  EXPECT_FALSE(africa->Line2()->Visible());
  application->MenuCommand("ViewShowCities");
  EXPECT_TRUE(africa->StaticText2(9)->Visible());
  EXPECT_TRUE(africa->Line2()->Visible());
}

// EasterEgg(4) has no text of its own. Hovering it sets Little and moving to (5, 5) clears it
// again; clicking it outside a test shows no message, speaks nothing and leaves the window where
// it was.
TEST_F(RegionTest, OceaniasAnswerLabelClaimsThePointerAndIsSilentOutsideATest) {
  Start();
  auto w = Open(MapId::Oceania);
  auto egg = Oceania::Instance()->EasterEgg(4);
  ASSERT_TRUE(egg);
  EXPECT_TRUE(egg->Text().isEmpty());
  Hover(*w, *egg);
  EXPECT_TRUE(application->Little);
  const auto left = w->Left();
  Click(*w, *egg);
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());
  EXPECT_TRUE(fakes.speech->spoken.empty());
  EXPECT_EQ(w->Left(), left);
  Hover(*w, QPoint(5, 5));
  EXPECT_FALSE(application->Little);
}

TEST_F(RegionTest, SolarHotSpotsLieOverTheBodyLabels) {
  Start();
  auto w = Open(MapId::Solar);
  auto solar = Solar::Instance();
  auto sun = solar->StaticText1(0);
  // Left of x = 141 the Sun's label is under its hot-spot; its last 16 pixels are not,
  // and hold none of its text, so the pointer reaches the map there.
  EXPECT_EQ(w->ControlAt(sun->Left() + 5, sun->Top() + 5).get(), solar->SmallCountry(0).get());
  EXPECT_FALSE(w->ControlAt(145, sun->Top() + 5));
  auto mars = solar->StaticText1(4);
  // At its right end, Mars's label, StaticText1(4), lies under SmallCountry(5), so here the
  // hot-spot indices do not match the label indices.
  EXPECT_EQ(w->ControlAt(mars->Left() + mars->Width() - 5, mars->Top() + 5).get(),
            solar->SmallCountry(5).get());
  // The last body label starts one pixel above the window's top edge.
  EXPECT_EQ(FrameOf(*solar->StaticText1(9)).top(), -1);
  // All ten body labels, 0 through 9, are drawn in white.
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(solar->StaticText1(i)->TextColor(), fw::kWhite) << i;
  // This map has no second label at index 2, and the one at index 0 lies wholly outside the
  // window's rectangle.
  EXPECT_FALSE(solar->StaticText2(2));
  EXPECT_FALSE(QRect(0, 0, w->Width(), w->Height()).intersects(FrameOf(*solar->StaticText2(0))));
}

}  // namespace
}  // namespace regions

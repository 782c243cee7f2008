// The labels in explore mode: place labels speak and show flags, link countries light
// up and open their provincial map, capital and feature labels, hot-spots, and the
// context menu with its reference look-up.

#include "map_fixture.h"

#include <QUrlQuery>

#include "framework/dispatch.h"
#include "framework/picture.h"
#include "language/lucy_the_languages.h"
#include "map/the_pointers.h"
#include "prefs/the_preferences.h"

namespace maptest {
namespace {

using ThePointers::CountryText;

// Finds the middle of a control's bounds in the coordinates its Left and Top use. The halves round
// down, so a control at Left 10 with Width 31 gives x 25. The tests press here so the press falls
// inside the label's box.
QPoint Centre(const fw::Control& c) { return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2}; }

class Labels : public MapTest {
 protected:
  // The base set-up runs first. A fresh flags window is then made, so each test checks the flags
  // window of its own run.
  void SetUp() override {
    MapTest::SetUp();
    flags = MakeFlagsWindow();
  }
  std::shared_ptr<FlagsWindow> flags;
};

TEST_F(Labels, ALinkCountryLightsUpUnderThePointerAndOpensItsMapOnRelease) {
  Menu("PoliticalMapsEurope");
  auto europe = Current();
  auto france = CountryText[6];
  // Index 6 of the link highlights goes with index 6 of the labels: the highlight drawn behind
  // France's name.
  auto highlight = ThePointers::RoundRectangleLink[6];
  const QPoint p = Centre(*france);
  europe->DeliverMouseMove(p.x(), p.y());
  EXPECT_TRUE(highlight->Visible());
  EXPECT_EQ(france->TextColor(), fw::kWhite);
  // A press darkens the lit highlight from its resting grey of 166 to 137, and the release puts it
  // back.
  europe->DeliverMousePress(p.x(), p.y());
  EXPECT_EQ(highlight->FillColor(), fw::Color(137, 137, 137));
  // The map still opens although the release lands far from the label. What counts is the press on
  // the lit link, not where the pointer is let go.
  europe->DeliverMouseRelease(10, 10);  // released anywhere
  EXPECT_TRUE(Moris().ISFrance);
  EXPECT_FALSE(europe->Visible());
  EXPECT_FALSE(highlight->Visible());
  EXPECT_EQ(highlight->FillColor(), fw::Color(166, 166, 166));
  EXPECT_EQ(france->TextColor(), fw::kBlack);
}

TEST_F(Labels, LeavingAMapPutsALitLinkBackToRest) {
  Menu("PoliticalMapsAsia");
  auto asia = Current();
  const QPoint japan = Centre(*CountryText[5]);
  asia->DeliverMouseMove(japan.x(), japan.y());
  ASSERT_TRUE(ThePointers::RoundRectangleLink[5]->Visible());
  // Leaving the map and coming back must put the link to rest. Otherwise the highlight and the
  // white text would still show on return.
  Menu("PoliticalMapsEurope");
  Menu("PoliticalMapsAsia");
  EXPECT_FALSE(ThePointers::RoundRectangleLink[5]->Visible());
  EXPECT_EQ(CountryText[5]->TextColor(), fw::kBlack);
}

TEST_F(Labels, APlainLabelNeitherLightsNorOpensAnything) {
  Menu("PoliticalMapsEurope");
  auto europe = Current();
  const QPoint p = Centre(*CountryText[8]);
  europe->DeliverMouseMove(p.x(), p.y());
  // Label 8 is not a link, so hovering leaves its text black and clicking keeps Europe open.
  Click(*europe, p);
  EXPECT_TRUE(Moris().IsEurope);
  EXPECT_EQ(CountryText[8]->TextColor(), fw::kBlack);
}

TEST_F(Labels, AClickSpeaksTheNameAndShowsTheFlagWhenWanted) {
  ThePreferences::likeSpeech = true;
  ThePreferences::LikeFlags = true;
  Menu("PoliticalMapsSouthAmerica");
  // The flag is France.gif, not a picture named after the label's text. So the flag comes from the
  // place it belongs to, not from its name.
  Click(*Current(), Centre(*CountryText[11]));  // French Guiana has the flag of France
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, CountryText[11]->Text());
  // The name is spoken without cutting off anything already being spoken.
  EXPECT_FALSE(fakes.speech->spoken[0].interrupt);
  auto france = fw::Picture::Named("France.gif");
  EXPECT_EQ(flags->FlagCanvas()->Backdrop(), france);
  // As wide as the flag, or wider for a long name in the title, the flag in the middle.
  EXPECT_GE(flags->Width(), france->Width());
  // The flag is centred in the window. A window 80 wide with a flag 60 wide puts the canvas at 10,
  // and odd remainders round down.
  EXPECT_EQ(flags->FlagCanvas()->Left(), (flags->Width() - france->Width()) / 2);
  EXPECT_EQ(flags->Height(), france->Height());
  EXPECT_EQ(flags->Title(), CountryText[11]->Text());
  EXPECT_TRUE(flags->Visible());
}

TEST_F(Labels, ACapitalShowsItsCountrysFlagAndSpeaksItself) {
  ThePreferences::likeSpeech = true;
  ThePreferences::LikeFlags = true;
  Menu("PoliticalMapsAsia");
  auto capital = ThePointers::CityText[1];
  Click(*Current(), Centre(*capital));
  EXPECT_EQ(flags->Title(), CountryText[1]->Text());
  EXPECT_EQ(flags->FlagCanvas()->Backdrop(), fw::Picture::Named("Mongolia.gif"));
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, capital->Text());
}

TEST_F(Labels, WithNeitherPreferenceAClickDoesNothing) {
  Menu("PoliticalMapsAsia");
  Click(*Current(), Centre(*CountryText[1]));
  Click(*Current(), Centre(*ThePointers::CityText[1]));
  EXPECT_TRUE(fakes.speech->spoken.empty());
  EXPECT_FALSE(flags->Visible());
}

TEST_F(Labels, TheContextMenuOffersFourActionsAndDismissingChangesNothing) {
  Menu("PoliticalMapsCentralAmerica");
  auto costaRica = CountryText[6];
  // The popup answers are used one per contextual click, in order. nullopt dismisses the menu, 2
  // picks "Speak Name" and 4 picks "Hide Name", with the "-" separator counted as entry 3.
  fakes.dialogs->popupAnswers = {std::nullopt, 2, 4};
  Click(*Current(), Centre(*costaRica), /*contextual=*/true);
  ASSERT_EQ(fakes.dialogs->popups.size(), 1u);
  EXPECT_EQ(fakes.dialogs->popups[0],
            (QStringList{ThePointers::kLookUpCaption, "Show Flag", "Speak Name", "-", "Hide Name"}));
  EXPECT_TRUE(costaRica->Visible());
  // The label clicked is recorded even when the menu is dismissed.
  EXPECT_EQ(ThePointers::ContextualClickedText, costaRica);
  Click(*Current(), Centre(*costaRica), true);  // Speak Name, even with speech off
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, costaRica->Text());
  Click(*Current(), Centre(*costaRica), true);  // Hide Name
  EXPECT_FALSE(costaRica->Visible());
  EXPECT_FALSE(flags->Visible());
}

TEST_F(Labels, TheContextMenuShowsTheFlagAndLooksTheNameUp) {
  Menu("PoliticalMapsCentralAmerica");
  // Answer 1 shows the flag on the first click, and answer 0 looks the name up on the second.
  fakes.dialogs->popupAnswers = {1, 0};
  Click(*Current(), Centre(*CountryText[6]), true);
  EXPECT_EQ(flags->FlagCanvas()->Backdrop(), fw::Picture::Named("CostaRica.gif"));
  Click(*Current(), Centre(*CountryText[6]), true);
  ASSERT_EQ(fakes.desktop->opened.size(), 1u);
  EXPECT_EQ(fakes.desktop->opened[0], ThePointers::ReferenceUrl("Costa Rica"));
  // The name is lowercased and its space is percent-encoded in the address handed to the desktop.
  EXPECT_EQ(fakes.desktop->opened[0].toString(QUrl::FullyEncoded).toStdString(),
            "https://en.wikipedia.org/wiki/costa%20rica");
  EXPECT_TRUE(fakes.dialogs->messageBoxes.empty());

}

// With no browser the message names the page as a person reads it, whatever the script
// of the name; the browser would still be handed the address escaped.
TEST_F(Labels, WithoutABrowserTheLookUpNamesItsPageReadably) {
  // With no browser to open, the look-up falls back to a message box that names the page.
  fakes.desktop->canOpen = false;
  struct Case {
    const char* what;
    int language;
    const char* map;
    int place;
    const char* told;
  };
  const Case cases[] = {
      {"English", 0, "PoliticalMapsCentralAmerica", 6,
       "No web browser could be started. Please visit https://en.wikipedia.org/wiki/costa rica."},
      {"Japanese", 4, "PoliticalMapsCentralAmerica", 6,
       "Webブラウザを起動できませんでした。https://en.wikipedia.org/wiki/コスタリカ を開いてください。"},
      {"Russian", 10, "PoliticalMapsCentralAmerica", 6,
       "Не удалось запустить веб-браузер. Посетите, пожалуйста, "
       "https://en.wikipedia.org/wiki/коста-рика."},
      {"an apostrophe", 0, "PoliticalMapsAfrica", 9,
       "No web browser could be started. Please visit https://en.wikipedia.org/wiki/cote d'ivoire."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The language is changed through fw::Dispatch before Menu is called. The label clicked then
    // carries the text of the language just chosen, as each expected message shows.
    fw::Dispatch([&] { application->Lucy->CheckLanguage(c.language); });
    Menu(c.map);
    fakes.dialogs->messageBoxes.clear();
    // Answer 0 picks the look-up entry, the first one in the menu.
    fakes.dialogs->popupAnswers = {0};
    Click(*Current(), Centre(*CountryText[c.place]), true);
    ASSERT_EQ(fakes.dialogs->messageBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs->messageBoxes[0].toStdString(), c.told);
  }
}

// The look-up page is built from a label's text; no text can take it to another site,
// scheme or path.
TEST(ReferenceUrl, TheTextStaysInsideTheArticlePath) {
  // These texts try a path climb, a slash, a query, a fragment, a full address, user info, an
  // accent and a newline. Each must stay as one escaped path segment under /wiki/.
  const QString texts[] = {"Costa Rica",    "•Paris",       "../../w/index.php?x=1",
                           "a/b",           "x#frag",       "https://evil.example/",
                           "@evil.example", "Côte d'Ivoire", "a\nb"};
  for (const QString& text : texts) {
    const QUrl url = ThePointers::ReferenceUrl(text);
    EXPECT_TRUE(url.isValid()) << text.toStdString();
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), "en.wikipedia.org");
    EXPECT_TRUE(url.userInfo().isEmpty());
    EXPECT_FALSE(url.hasQuery()) << text.toStdString();
    EXPECT_FALSE(url.hasFragment()) << text.toStdString();
    // Exactly two slashes in the encoded path means any slash in the text was escaped. For
    // example, "a/b" must encode as /wiki/a%2Fb.
    EXPECT_EQ(url.path(QUrl::FullyEncoded).count('/'), 2) << text.toStdString();
    // Decoding gives back the lowercased text unchanged, so escaping loses nothing of the name.
    EXPECT_EQ(url.path(QUrl::FullyDecoded), "/wiki/" + text.toLower()) << text.toStdString();
  }
}

TEST_F(Labels, ShowFlagWithoutAPictureShowsTheBlankFlag) {
  // With no flag stored for this map, Show Flag falls back to the NoFlag.png picture on disk.
  Menu("PhysicalMapsAfrica");  // no flags were ever stored
  fakes.dialogs->popupAnswers = {1};
  Click(*Current(), Centre(*CountryText[3]), true);
  auto blank = fw::Picture::Named("NoFlag.png");
  EXPECT_EQ(flags->FlagCanvas()->Backdrop(), blank);
  EXPECT_GE(flags->Width(), blank->Width());
  EXPECT_EQ(flags->FlagCanvas()->Left(), (flags->Width() - blank->Width()) / 2);
  EXPECT_EQ(flags->Title(), CountryText[3]->Text());
  // Not even the blank flag on disk: a plain one is made.
  UseOwnResources();
  // This call comes after UseOwnResources. The only checks are that some picture is set and that
  // the window gets a positive width.
  Moris().ShowFlag(fw::kBlack, true, 4, QString());
  EXPECT_FALSE(flags->FlagCanvas()->Backdrop().IsNil());
  EXPECT_GT(flags->Width(), 0);
}

TEST_F(Labels, FeatureLabelsAreBoldAndOnlySpeakOutsideATest) {
  ThePreferences::likeSpeech = true;
  ThePreferences::LikeFlags = true;
  Menu("PhysicalMapsEurope");
  auto feature = CountryText[0];
  EXPECT_TRUE(feature->Bold());
  const QPoint p = Centre(*feature);
  Current()->DeliverMouseMove(p.x(), p.y());
  // Hovering a feature label leaves Little unset. A place label in a flags test sets it, as
  // checked further down.
  EXPECT_FALSE(application->Little);
  Click(*Current(), p);
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, feature->Text());
  EXPECT_FALSE(flags->Visible());
}

TEST_F(Labels, AHotSpotShowsItsPlacesFlagAndKeepsTheWindowOutOfIt) {
  ThePreferences::LikeFlags = true;
  Menu("PoliticalMapsEurope");
  auto europe = Current();
  // Index 38 of the "SmallCountry" hot-spots goes with CountryText[38], Malta's own label.
  auto malta = europe->Find("SmallCountry", 38);
  ASSERT_FALSE(malta.IsNil());
  const QPoint p = Centre(*malta);
  europe->DeliverMouseMove(p.x(), p.y());
  EXPECT_TRUE(application->superLittle);
  const int left = europe->Left();
  // With the pointer fake at (0, 0), a drag that started would move the window by the pointer's
  // travel. The left edge staying put shows that no drag began.
  fakes.pointer->position = QPoint(0, 0);
  europe->DeliverMousePress(p.x(), p.y());
  europe->DeliverMouseMove(p.x() + 50, p.y());
  europe->DeliverMouseRelease(p.x() + 50, p.y());
  EXPECT_EQ(europe->Left(), left);  // no drag from a hot-spot
  EXPECT_EQ(flags->FlagCanvas()->Backdrop(), fw::Picture::Named("Malta.gif"));
  EXPECT_EQ(flags->Title(), CountryText[38]->Text());
  // Its context menu works on the place's own label.
  fakes.dialogs->popupAnswers = {4};
  // The third argument makes the press contextual. Answer 4 hides the label the hot-spot stands
  // for, while the hot-spot itself stays visible.
  europe->DeliverMousePress(p.x(), p.y(), true);
  EXPECT_EQ(ThePointers::ContextualClickedText, CountryText[38]);
  EXPECT_FALSE(CountryText[38]->Visible());
  EXPECT_TRUE(malta->Visible());
}

TEST_F(Labels, DuringAFlagsTestAPlaceLabelAnswers) {
  Menu("PoliticalMapsAsia");
  tom->IsTesting = true;
  tom->FlagsTestCurrent = true;
  tom->MasterNumber = 2;
  auto asia = Current();
  const QPoint china = Centre(*CountryText[2]);
  asia->DeliverMouseMove(china.x(), china.y());
  EXPECT_TRUE(application->Little);
  // The grey text colour is set before the click, so the reset to black shows that answering
  // restores the label.
  CountryText[2]->SetTextColor(fw::Color(110, 110, 110));
  Click(*asia, china);
  EXPECT_EQ(tom->clicked, std::vector<int>{2});
  EXPECT_EQ(CountryText[2]->TextColor(), fw::kBlack);
  EXPECT_TRUE(Moris().ISAsia);  // a link country does not open during a test
  Click(*asia, Centre(*CountryText[7]));
  EXPECT_EQ(tom->notClicked, std::vector<int>{7});
  fakes.dialogs->popupAnswers.clear();
  Click(*asia, Centre(*CountryText[7]), true);  // a contextual click answers too
  // The plain click and the contextual click each record 7, so notClicked holds it twice.
  EXPECT_EQ(tom->notClicked, (std::vector<int>{7, 7}));
}

}  // namespace
}  // namespace maptest

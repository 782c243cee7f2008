// The flags window, the colour hint window and the gradient list box.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolBar>
#include <algorithm>
#include <vector>

#include "keys/the_colors.h"
#include "language/lucy_the_languages.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "prefs/the_preferences.h"
#include "quiz/flags_window.h"
#include "quiz/fs_gradient_listbox.h"
#include "quiz/hint_window.h"
#include "quiz/tom_the_test.h"
#include "quiz_fixture.h"
#include "real_input.h"
#include "theme_palette.h"

namespace {

using FlagsViewer = QuizFixture;

// A flags test on places 3, 4 and 5 shows each asked place's flag as the viewer's backdrop, with
// the window sized exactly to that flag, titled "Where is?" and with no close button. Once the
// test ends, the viewer hides, LikeFlags goes back to false, and the "Flags" title, empty backdrop
// and close button return.
TEST_F(FlagsViewer, AFlagsTestAsksByTheFlagInTheWindow) {
  OpenMap("PoliticalMapsAfrica");
  StartTestOn({3, 4, 5}, {.kind = Kind::Flags});
  auto flags = FlagsWindow::Instance();
  EXPECT_TRUE(flags->Visible());
  EXPECT_TRUE(ThePreferences::LikeFlags);
  // The flag alone carries the question, so the map's asking text stays hidden.
  EXPECT_FALSE(ThePointers::TheAskingText->Visible()) << "no question text";
  for (int q = 0; q < 3; ++q) {
    // MasterNumber is the place now asked; it indexes the per-place flag table, so the backdrop
    // must be that very picture.
    const auto flag = ThePointers::CurrentFlags[size_t(tom().MasterNumber)];
    ASSERT_TRUE(flag);
    EXPECT_EQ(flags->FlagCanvas()->Backdrop(), flag);
    EXPECT_EQ(flags->Width(), flag->Width());
    EXPECT_EQ(flags->Height(), flag->Height());
    EXPECT_EQ(flags->Title(), "Where is?");
    EXPECT_FALSE(flags->CloseButton());
    // A dialog is answered with its Action button only before the third and last answer; the
    // checks after the loop expect the test to be over once that answer is given.
    if (q == 2) AnswerDialog(fw::DialogButton::Action);
    AnswerRight();
  }
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_FALSE(flags->Visible());
  EXPECT_FALSE(ThePreferences::LikeFlags);
  EXPECT_EQ(flags->Title(), "Flags");
  EXPECT_FALSE(flags->FlagCanvas()->Backdrop());
  EXPECT_TRUE(flags->CloseButton());
}

// An install whose flag of Senegal is missing and whose flag of Gambia is damaged: a
// flags test asks those two by the blank flag, as the viewer shows them, and not by the
// viewer's own "Click on the name of a country" text left at the last flag's size.
TEST_F(FlagsViewer, AFlagsTestAsksAPlaceWhoseFlagCannotBeReadByTheBlankFlag) {
  // The scratch folder becomes the resources folder: every fake resource file is linked into it
  // except the two flags, so Senegal's is absent and Gambia's is written fresh with a GIF header
  // and no picture data.
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QDir resources(scratch.path());
  for (const QFileInfo& f : QDir(fakes.folders->resources).entryInfoList(QDir::Files))
    if (f.fileName() != "Senegal.gif" && f.fileName() != "TheGambia.gif")
      QFile::link(f.absoluteFilePath(), resources.filePath(f.fileName()));
  {
    // Written inside its own block so the QFile closes and flushes before any picture is read from
    // it.
    QFile damaged(resources.filePath("TheGambia.gif"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("GIF89a and nothing of a picture after it");
  }
  fakes.folders->resources = scratch.path();
  // Pictures already loaded from the old folder are dropped, so both flags are looked up again in
  // the scratch folder.
  fw::Picture::ClearCache();

  OpenMap("PoliticalMapsAfrica");
  StartTestOn({2, 3, 4}, {.kind = Kind::Flags});
  auto flags = FlagsWindow::Instance();
  const auto blank = fw::Picture::Named("NoFlag.png");
  ASSERT_TRUE(blank);
  std::vector<int> asked;
  for (int q = 0; q < 3; ++q) {
    // The order of asking is not fixed, so each asked place is recorded and the checks branch on
    // which one it is.
    const int place = tom().MasterNumber;
    asked.push_back(place);
    const auto shown = flags->FlagCanvas()->Backdrop();
    // Place 2 still has a readable flag; places 3 and 4 are the missing and the damaged one.
    if (place == 2) {
      EXPECT_EQ(shown, ThePointers::CurrentFlags[2]) << "Mauritania's own flag";
    } else {
      EXPECT_EQ(shown, blank) << "place " << place;
      // StaticText1 is the viewer's placeholder text; it must stay hidden behind the blank flag.
      EXPECT_FALSE(flags->StaticText1()->Visible()) << "place " << place;
      EXPECT_EQ(flags->Height(), blank->Height()) << "place " << place;
      // The height matches the blank exactly, but the width may be larger because the window can
      // be widened for its title.
      EXPECT_GE(flags->Width(), blank->Width()) << "place " << place;
    }
    EXPECT_EQ(flags->Title(), "Where is?");
    if (q == 2) AnswerDialog(fw::DialogButton::Action);
    AnswerRight();
  }
  // Sorted so the check holds in whatever order the questions came: each of 2, 3 and 4 asked
  // exactly once.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<int>{2, 3, 4}));
  EXPECT_FALSE(tom().IsTesting);
  // Cleared again so later tests do not reuse pictures cached from the scratch folder, which
  // QTemporaryDir removes at the end of the test.
  fw::Picture::ClearCache();
}

// A window manager may draw a close box whatever the window asks (openbox always does);
// a click on it must not take the question away in the middle of a flags test.
TEST_F(FlagsViewer, TheCloseBoxCannotTakeTheAskedFlagAway) {
  OpenMap("PoliticalMapsAfrica");
  StartTestOn({3, 4, 5}, {.kind = Kind::Flags});
  auto flags = FlagsWindow::Instance();
  // The close request goes through the window's close box as real input, and processEvents
  // delivers it before the checks run.
  real_input::CloseBox(*flags);
  QApplication::processEvents();
  EXPECT_TRUE(flags->Visible());
  ASSERT_TRUE(flags->widget());
  EXPECT_TRUE(flags->widget()->isVisible());
  // The backdrop is still the asked place's flag, not emptied by the close.
  EXPECT_EQ(flags->FlagCanvas()->Backdrop(), ThePointers::CurrentFlags[size_t(tom().MasterNumber)]);
  EXPECT_EQ(flags->Title(), "Where is?");
  EXPECT_TRUE(tom().IsTesting);

  // Once the test is over the viewer closes by its close box again.
  tom().EndTest();
  // After the test, View > Flags opens the viewer again, and this time a close-box click must hide
  // it.
  application->MenuCommand("ViewFlags");
  ASSERT_TRUE(flags->Visible());
  real_input::CloseBox(*flags);
  QApplication::processEvents();
  EXPECT_FALSE(flags->Visible());
}

// What of a window's title a title bar cuts, as openbox's default theme draws it: the
// title in bold in the title font, beside the window's icon and three buttons, which
// take 74 px of the bar. Empty when the title shows whole.
QString TitleCut(const fw::Window& w) {
  // Worked case: a title measuring 100 px in bold needs 174 px; a window 170 px wide returns
  // "\"...\" needs 174 px, the window is 170 px", and one 174 px or wider returns an empty string.
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const int needed = QFontMetrics(font).horizontalAdvance(w.Title()) + 74;
  if (needed <= w.Width()) return {};
  return QString("\"%1\" needs %2 px, the window is %3 px").arg(w.Title()).arg(needed).arg(w.Width());
}

// In every language the question of a flags test, "Where is?", shows whole in the title
// bar, on the narrow square flags of Italy's regions too: the window is as tall as the
// flag and wide enough for its title, with the flag whole in its middle.
TEST_F(FlagsViewer, TheQuestionTitleShowsWholeOnEveryFlagInEveryLanguage) {
  // Italy's regions have narrow square flags, the hardest case for fitting the title.
  OpenMap("ProvincialMapsItaly");
  auto flags = FlagsWindow::Instance();
  // Each language number from 0 to 11 is selected with CheckLanguage before a fresh flags test
  // starts.
  for (int language = 0; language < 12; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    application->Lucy->CheckLanguage(language);
    StartTest({.kind = Kind::Flags});
    AnswerDialog(fw::DialogButton::Action);
    int asked = 0;
    // Capped at 100 answers so a test that never ends cannot loop forever; the count must come out
    // as 20 for Italy's regions.
    for (; asked < 100 && tom().IsTesting; ++asked) {
      const auto flag = ThePointers::CurrentFlags[size_t(tom().MasterNumber)];
      ASSERT_TRUE(flag);
      ASSERT_EQ(flags->FlagCanvas()->Backdrop(), flag);
      const QString place = ThePointers::CountryText[size_t(tom().MasterNumber)]->Text();
      EXPECT_EQ(TitleCut(*flags).toStdString(), "") << place.toStdString();
      EXPECT_EQ(flags->Height(), flag->Height()) << place.toStdString();
      const int left = flags->FlagCanvas()->Left();
      // The flag canvas is centred: a window 200 px wide with a flag 120 px wide needs left = (200
      // − 120) / 2 = 40, and integer division rounds an odd difference down.
      EXPECT_EQ(left, (flags->Width() - flag->Width()) / 2) << place.toStdString();
      // A negative left would mean the window is narrower than its flag.
      EXPECT_GE(left, 0) << place.toStdString();
      AnswerRight();
    }
    ASSERT_FALSE(tom().IsTesting);
    EXPECT_EQ(asked, 20) << "Italy's regions";
  }
}

// Outside a test, View > Flags shows the empty viewer at a fixed 236 × 135 size, with its
// placeholder text and no backdrop.
TEST_F(FlagsViewer, ViewFlagsOutsideATestShowsTheEmptyViewer) {
  OpenMap("PoliticalMapsAfrica");
  application->MenuCommand("ViewFlags");
  auto flags = FlagsWindow::Instance();
  EXPECT_TRUE(flags->Visible());
  EXPECT_TRUE(ThePreferences::LikeFlags);
  EXPECT_EQ(flags->Width(), 236);
  EXPECT_EQ(flags->Height(), 135);
  EXPECT_FALSE(flags->FlagCanvas()->Backdrop());
  EXPECT_EQ(flags->Title(), "Flags");
  EXPECT_EQ(flags->StaticText1()->Text(), "Click on the name of a country to see its flag.");
}

// In a countries test the viewer follows each question: the backdrop is the asked place's flag and
// the title is that place's name.
TEST_F(FlagsViewer, DuringACountriesTestTheViewerShowsTheAskedFlag) {
  OpenMap("PoliticalMapsAfrica");
  application->MenuCommand("ViewFlags");
  StartTest({.kind = Kind::Countries});
  auto flags = FlagsWindow::Instance();
  for (int q = 0; q < 2; ++q) {
    const int asked = tom().MasterNumber;
    EXPECT_EQ(flags->FlagCanvas()->Backdrop(), ThePointers::CurrentFlags[size_t(asked)]);
    EXPECT_EQ(flags->Title(), ThePointers::CountryText[size_t(asked)]->Text());
    AnswerRight();
  }
}

// With speech on, a press on the viewer outside a test speaks its title "Flags" once, without
// interrupting; after a flags test starts, the same press speaks nothing.
TEST_F(FlagsViewer, AClickOnTheFlagSaysItsNameOutsideATestOnly) {
  OpenMap("PoliticalMapsAfrica");
  ThePreferences::likeSpeech = true;
  application->MenuCommand("ViewFlags");
  auto flags = FlagsWindow::Instance();
  flags->DeliverMousePress(10, 10);
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, "Flags");
  EXPECT_FALSE(fakes.speech->spoken[0].interrupt);
  StartTest({.kind = Kind::Flags});
  fakes.speech->spoken.clear();
  flags->DeliverMousePress(10, 10);
  EXPECT_TRUE(fakes.speech->spoken.empty());
}

// The first press of the toolbar's Flags creates the window and sets LikeFlags; the second press
// destroys it, so FindInstance finds none, and clears LikeFlags.
TEST_F(FlagsViewer, TheToolbarButtonOpensAndClosesIt) {
  OpenMap("PoliticalMapsAfrica");
  map().MainToolbar1()->Press("Flags");
  ASSERT_TRUE(fw::FindInstance("FlagsWindow"));
  EXPECT_TRUE(ThePreferences::LikeFlags);
  map().MainToolbar1()->Press("Flags");
  EXPECT_FALSE(fw::FindInstance("FlagsWindow"));
  EXPECT_FALSE(ThePreferences::LikeFlags) << "closing the window: no more flags on clicks";
}

// Clicks a button of the map's toolbar as a hand does.
void ClickToolButton(WallyTheWindow& w, const fw::ToolItem& item) {
  // The toolbar's widget must be a QToolBar; the button for the item's action is then found
  // through widgetForAction.
  auto* bar = qobject_cast<QToolBar*>(w.MainToolbar1()->widget());
  ASSERT_TRUE(bar);
  QWidget* button = bar->widgetForAction(item.action());
  ASSERT_TRUE(button && button->isVisible());
  // The button's centre is mapped into the main window's coordinates because the click is sent to
  // that window's handle.
  const QPoint p = button->mapTo(w.widget(), button->rect().center());
  QTest::mouseClick(w.widget()->windowHandle(), Qt::LeftButton, {}, p);
}

TEST_F(FlagsViewer, DuringAFlagsTestItsCommandsNeitherHideTheQuestionNorGiveTheAnswer) {
  OpenMap("PoliticalMapsAfrica");
  StartTest({.kind = Kind::Flags});
  auto flags = FlagsWindow::Instance();
  const QString question = flags->Title();
  ASSERT_EQ(question, "Where is?");
  const auto flag = flags->FlagCanvas()->Backdrop();
  ASSERT_TRUE(flag);
  // After each command the question must still stand: the same window instance rather than a new
  // one, visible, with the same title and the same flag.
  auto expectTheQuestion = [&](const char* after) {
    EXPECT_EQ(fw::FindInstance("FlagsWindow").get(), flags.get()) << after;
    EXPECT_TRUE(flags->Visible()) << after;
    EXPECT_EQ(flags->Title(), question) << after << ": not the answer's name";
    EXPECT_EQ(flags->FlagCanvas()->Backdrop(), flag) << after;
  };
  ClickToolButton(map(), *map().flagButton);
  expectTheQuestion("the toolbar's Flags");
  // A second press, since one press toggles; it must not close the window either.
  ClickToolButton(map(), *map().flagButton);
  expectTheQuestion("the toolbar's Flags once more");
  application->MenuCommand("ViewFlags");
  expectTheQuestion("View > Flags");
  EXPECT_TRUE(tom().IsTesting);
}

// Where a round planet leaves the window's background, the viewer's placeholder text
// must not show through.
TEST_F(FlagsViewer, APlanetCoversThePlaceholderText) {
  // A planet's picture is round, so its transparent corners leave parts of the window's background
  // exposed.
  OpenMap("PoliticalMapsSolarSystem");
  application->MenuCommand("ViewFlags");
  auto flags = FlagsWindow::Instance();
  ASSERT_TRUE(flags->StaticText1()->Visible()) << "the empty viewer shows its text";
  // Jupiter's slot is found by its label text; if several labels match, the last one wins.
  int jupiter = -1;
  for (int i = 0; i < ThePointers::kSlots; ++i)
    if (ThePointers::CountryText[size_t(i)] && ThePointers::CountryText[size_t(i)]->Text() == "Jupiter")
      jupiter = i;
  ASSERT_GE(jupiter, 0);
  const auto& label = *ThePointers::CountryText[size_t(jupiter)];
  // A real click on the centre of Jupiter's label loads its picture into the viewer.
  real_input::Click(map(), real_input::Centre(label));
  const auto planet = flags->FlagCanvas()->Backdrop();
  ASSERT_TRUE(planet);
  ASSERT_EQ(planet, ThePointers::CurrentFlags[size_t(jupiter)]);

  // grab renders the central widget as it is shown, to be compared pixel by pixel with the
  // planet's own alpha.
  const QImage shown = flags->widget()->centralWidget()->grab().toImage();
  const QImage picture = planet->ToImage();
  const QColor background = QApplication::palette().window().color();
  const auto& text = *flags->StaticText1();
  // The planet stands in the middle of a window widened for its title.
  const int left = flags->FlagCanvas()->Left();
  int textPixels = 0, seeThrough = 0;
  for (int y = text.Top(); y < text.Top() + text.Height() && y < shown.height(); ++y)
    for (int x = text.Left(); x < text.Left() + text.Width() && x < shown.width(); ++x) {
      // A pixel counts as clear where it lies outside the picture or on a fully transparent pixel
      // of it; only those are checked, because an opaque planet pixel hides the text anyway.
      const bool clear = x < left || x - left >= picture.width() || y >= picture.height() ||
                         qAlpha(picture.pixel(x - left, y)) == 0;
      if (!clear) continue;
      ++seeThrough;
      // A clear pixel whose grey differs from the background's grey by more than 24 counts as text
      // showing through; a background grey of 239 against a pixel of 200 differs by 39 and counts.
      if (std::abs(qGray(shown.pixel(x, y)) - qGray(background.rgb())) > 24) ++textPixels;
    }
  ASSERT_GT(seeThrough, 0) << "the planet leaves some of the text's box clear";
  EXPECT_EQ(textPixels, 0) << "the placeholder shows around the planet";

  // A second View > Flags empties the viewer, and the placeholder must then show again.
  application->MenuCommand("ViewFlags");
  EXPECT_FALSE(flags->FlagCanvas()->Backdrop());
  EXPECT_TRUE(flags->StaticText1()->Visible()) << "emptied again, the viewer shows its text";
}

// A fixture that gives each test the single hint window.
class Hint : public QuizFixture {
 protected:
  HintWindow& hint() { return *HintWindow::Instance(); }
};

TEST_F(Hint, ShowsTheAskedPlacesKeyColourOrAText) {
  struct Case {
    const char* map;
    Kind kind;
    const char* text;  // empty: the key colour
  };
  // Africa's countries and cities show key colours; Caribbean countries show "Small Country"; the
  // solar system and physical terrain show "No Hint".
  const Case cases[] = {
      {"PoliticalMapsAfrica", Kind::Countries, ""},
      {"PoliticalMapsAfrica", Kind::Cities, ""},
      {"PoliticalMapsCaribbean", Kind::Countries, "Small Country"},
      {"PoliticalMapsSolarSystem", Kind::Countries, "No Hint"},
      {"PhysicalMapsAfrica", Kind::Terrain, "No Hint"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    OpenMap(c.map);
    application->MenuCommand("ViewHinter");
    ASSERT_TRUE(application->hintVisible);
    EXPECT_FALSE(hint().ShownColor()) << "blank outside a test";
    StartTest({.kind = c.kind});
    for (int q = 0; q < 2; ++q) {
      // With a text case, the colour must be empty at the same time; otherwise the colour must be
      // the asked place's key colour.
      if (*c.text) {
        EXPECT_EQ(hint().ShownText(), c.text);
        EXPECT_FALSE(hint().ShownColor());
      } else {
        EXPECT_EQ(hint().ShownColor(), TheColors::Country[size_t(tom().MasterNumber)]);
      }
      // FileSkip moves on to the next question, so two questions are checked for each case.
      application->MenuCommand("FileSkip");
    }
    // FileTest during a test ends it; the hint stays open, blank in both colour and text.
    application->MenuCommand("FileTest");
    EXPECT_TRUE(application->hintVisible) << "the end of a test leaves it open";
    EXPECT_FALSE(hint().ShownColor());
    EXPECT_TRUE(hint().ShownText().isEmpty());
  }
}

// Opened mid-test, the hint shows the current question's colour at once; the snapshot pixel at
// (50, 12) shows it was painted and not only stored.
TEST_F(Hint, OpenedDuringATestItShowsTheQuestionAtOnce) {
  OpenMap("PoliticalMapsAfrica");
  StartTest({.kind = Kind::Countries});
  application->MenuCommand("ViewHinter");
  EXPECT_EQ(hint().ShownColor(), TheColors::Country[size_t(tom().MasterNumber)]);
  auto snapshot = hint().Snapshot();
  EXPECT_EQ(snapshot->Pixel(50, 12), TheColors::Country[size_t(tom().MasterNumber)]);
}

// The hint is a narrow palette: its title, "Hint", shows whole in the title bar beside the
// window manager's buttons, the colour fills the window, and the text stands in the middle.
TEST_F(Hint, ItsTitleShowsWholeAndTheHintFillsTheWindow) {
  OpenMap("PoliticalMapsCaribbean");
  StartTest({.kind = Kind::Countries});
  ASSERT_TRUE(real_input::Activate(map()));
  // Qt maps ControlModifier to the Command key on macOS, hence Cmd+Shift+H in the message.
  real_input::Key(map(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(application->hintVisible) << "Cmd+Shift+H opens it";
  EXPECT_EQ(TitleCut(hint()).toStdString(), "");
  // The canvas spans the window's full width from x = 0.
  EXPECT_EQ(hint().Canvas1()->Left(), 0);
  EXPECT_EQ(hint().Canvas1()->Width(), hint().Width());
  hint().SetColor(fw::Color(200, 10, 10));
  auto swatch = hint().Snapshot();
  // The pixel two in from the right edge must carry the colour, so the fill leaves no gap at the
  // edge.
  EXPECT_EQ(swatch->Pixel(hint().Width() - 2, 12), fw::Color(200, 10, 10)) << "to the right edge";
  hint().SetColor(fw::kBlack);
  ASSERT_EQ(hint().ShownText(), "Small Country");
  const QImage text = hint().Snapshot()->image();
  // left starts past the last column and right before the first, so right >= left only if some
  // pixel darker than grey 96 was found.
  int left = text.width(), right = -1;
  for (int y = 0; y < text.height(); ++y)
    for (int x = 0; x < text.width(); ++x)
      if (qGray(text.pixel(x, y)) < 96) left = std::min(left, x), right = std::max(right, x);
  ASSERT_GE(right, left) << "the text is drawn";
  // The text's midpoint must lie within 8 px of the image's centre: in a width of 120, dark pixels
  // from 20 to 96 give a midpoint of 58, which is 2 px off.
  EXPECT_LE(std::abs((left + right) / 2 - text.width() / 2), 8) << left << ".." << right;
}

TEST_F(Hint, ItsTextStaysReadableUnderADarkTheme) {
  // The dark theme object lives for the whole test, so everything below is drawn under it.
  theme::Dark dark;
  OpenMap("PoliticalMapsCaribbean");
  application->MenuCommand("ViewHinter");
  hint().SetColor(fw::kBlack);
  ASSERT_EQ(hint().ShownText(), "Small Country");
  const QImage shot = hint().widget()->centralWidget()->grab().toImage();
  // The ground under the text must be the dark panel colour, and the text's contrast against it at
  // least 3.0.
  EXPECT_EQ(theme::Ground(shot, shot.rect()), theme::kDarkPanel)
      << "the text stands on the theme's panel";
  EXPECT_GE(theme::TextContrast(shot, shot.rect()), 3.0)
      << "\"Small Country\" hardly shows on the dark panel";
}

// Any colour but exact black, even (0, 0, 1), is shown as a colour; only black clears the colour
// and gives the text.
TEST_F(Hint, OnlyBlackGivesTheText) {
  OpenMap("PoliticalMapsAfrica");
  application->MenuCommand("ViewHinter");
  hint().SetColor(fw::Color(0, 0, 1));
  EXPECT_EQ(hint().ShownColor(), fw::Color(0, 0, 1));
  hint().SetColor(fw::kBlack);
  EXPECT_FALSE(hint().ShownColor()) << "cleared before the text";
  EXPECT_EQ(hint().ShownText(), "Small Country");
}

// The toolbar's Hint toggles the window, while View > Hinter only shows it, so using the menu on
// an open hint leaves it open; the second toolbar press closes and destroys it.
TEST_F(Hint, TheToolbarButtonTogglesTheMenuItemOnlyShows) {
  OpenMap("PoliticalMapsAfrica");
  StartTest({.kind = Kind::Countries});  // the button works during a test
  map().MainToolbar1()->Press("Hint");
  EXPECT_TRUE(application->hintVisible);
  application->MenuCommand("ViewHinter");
  EXPECT_TRUE(application->hintVisible);
  map().MainToolbar1()->Press("Hint");
  EXPECT_FALSE(application->hintVisible);
  EXPECT_FALSE(fw::FindInstance("HintWindow"));
}

TEST(GradientListbox, TheSelectedRowIsAGradientUnderALine) {
  struct Case {
    bool enabled;
    std::array<QRgb, 3> lines;  // y = 0, 1, 2 of a cell 2 pixels high
  };
  const Case cases[] = {
      {true, {qRgb(15, 145, 224), qRgb(40, 144, 224), qRgb(0, 117, 215)}},
      {false, {qRgb(145, 145, 145), qRgb(144, 144, 144), qRgb(121, 121, 121)}},
  };
  for (const auto& c : cases) {
    FSGradientListbox list;
    list.AddRow({"a"});
    list.AddRow({"b"});
    list.SetListIndex(0);
    list.SetEnabled(c.enabled);
    QImage image(10, 3, QImage::Format_RGB32);
    // Filled black first, so any pixel the paint does not reach stays black and fails the
    // comparison.
    image.fill(Qt::black);
    {
      QPainter g(&image);
      EXPECT_TRUE(list.Event_CellBackgroundPaint(g, 0, 0, 10, 2));
      // The text paint returns false, yet it leaves the painter's pen white for the selected row.
      EXPECT_FALSE(list.Event_CellTextPaint(g, 0, 0, 0, 0));
      EXPECT_EQ(g.pen().color(), QColor(255, 255, 255));
    }
    for (int y = 0; y < 3; ++y) EXPECT_EQ(image.pixel(5, y), c.lines[size_t(y)]) << y;
  }
}

// An unselected row's background paint returns false but still fills the cell flat, and its text
// paint leaves a black pen.
TEST(GradientListbox, OtherRowsAreFlatWithBlackText) {
  FSGradientListbox list;
  list.AddRow({"a"});
  list.AddRow({"b"});
  list.SetListIndex(0);
  QImage image(10, 4, QImage::Format_RGB32);
  QPainter g(&image);
  EXPECT_FALSE(list.Event_CellBackgroundPaint(g, 1, 0, 10, 4));
  list.Event_CellTextPaint(g, 1, 0, 0, 0);
  EXPECT_EQ(g.pen().color(), QColor(0, 0, 0));
  // The painter is ended before the image is read, so the read sees a finished painting.
  g.end();
  EXPECT_EQ(image.pixel(3, 2), qRgb(231, 237, 246));
}

}  // namespace

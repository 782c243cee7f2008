// Starting a test from the sheet, the order of the questions, their wording and speech,
// and stopping a test.

#include <QSet>
#include <chrono>
#include <thread>

#include "app/menubar1.h"
#include "framework/speech.h"
#include "framework/testing/fakes.h"
#include "keys/the_colors.h"
#include "language/lucy_the_languages.h"
#include "map/moris_the_map.h"
#include "map/the_pointers.h"
#include "map/wally_the_window.h"
#include "prefs/the_preferences.h"
#include "quiz/tom_the_test.h"
#include "input.h"
#include "quiz_fixture.h"
#include "scores/sophie_the_scores.h"

namespace {

using Engine = QuizFixture;

// Africa's map has 55 places, as NumberOfPlaces shows. Every question is answered right, and then
// the asked places must be 55 distinct numbers that do not come in the plain order 0 to 54.
TEST_F(Engine, CountriesTestAsksEveryPlaceOnceInAShuffledOrder) {
  OpenMap("PoliticalMapsAfrica");
  StartTest({.kind = Kind::Countries});
  ASSERT_TRUE(tom().IsTesting);
  EXPECT_EQ(tom().NumberOfPlaces, 55);
  EXPECT_EQ(MenuItemNamed("FileTest").Text(), "End Test");
  EXPECT_TRUE(ThePointers::TheAskingText->Visible());
  std::vector<int> asked;
  // The Action answer is queued before the loop because the last right answer ends the test and
  // brings up the end-of-test dialog.
  AnswerDialog(fw::DialogButton::Action);
  // The loop also stops if the test ends early, so a test with fewer questions fails on the count
  // of distinct places instead of answering past its end.
  for (int q = 0; q < 55 && tom().IsTesting; ++q) {
    asked.push_back(tom().MasterNumber);
    AnswerRight();
  }
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_EQ(QSet<int>(asked.begin(), asked.end()).size(), 55u);
  std::vector<int> ascending(55);
  for (int i = 0; i < 55; ++i) ascending[size_t(i)] = i;
  // A shuffle of 55 places could in principle come out in ascending order, but only with a chance
  // of one in 55 factorial.
  EXPECT_NE(asked, ascending) << "the places come in a random order";
  EXPECT_EQ(MenuItemNamed("FileTest").Text(), "Start Test");
  EXPECT_FALSE(ThePointers::TheAskingText->Visible());
}

// Both runs start with seed 42 and must ask the same first five places. The lambda ends each test
// through the menu, so the second StartTest begins from no test.
TEST_F(Engine, TheSameSeedAsksInTheSameOrder) {
  OpenMap("PoliticalMapsAfrica");
  auto firstFive = [this] {
    StartTest({.kind = Kind::Countries}, 42);
    std::vector<int> asked;
    for (int q = 0; q < 5; ++q) {
      asked.push_back(tom().MasterNumber);
      AnswerRight();
    }
    // FileTest toggles: during a test its item reads "End Test" and ends it; otherwise it reads
    // "Start Test".
    application->MenuCommand("FileTest");  // ends the test
    EXPECT_FALSE(tom().IsTesting);
    return asked;
  };
  EXPECT_EQ(firstFive(), firstFive());
}

// Four places are tested and two are skipped before the stop. The skipped ones land in
// IncorrectArray and the two never asked land in CorrectArray. For example, if 12 and 41 were
// skipped, CorrectArray must be {5, 30}.
TEST_F(Engine, StoppingATestKeepsTheListsAndStopsTheWorldTest) {
  OpenMap("PoliticalMapsAfrica");
  StartTestOn({5, 12, 30, 41}, {.kind = Kind::Countries, .worldTest = true});
  std::vector<int> skipped;
  for (int q = 0; q < 2; ++q) {
    skipped.push_back(tom().MasterNumber);
    application->MenuCommand("FileSkip");
  }
  application->MenuCommand("FileTest");
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_TRUE(fakes.dialogs->dialogs.empty()) << "a stopped test has no end-of-test dialog";
  EXPECT_TRUE(tom().PleaseFinishFlag);
  EXPECT_EQ(tom().WorldTestCount, 0);
  // Sorting is needed twice over: IncorrectArray is compared in ascending order, and binary_search
  // below needs a sorted range.
  std::sort(skipped.begin(), skipped.end());
  EXPECT_EQ(tom().IncorrectArray, skipped);
  std::vector<int> rest;
  for (int p : {5, 12, 30, 41})
    if (!std::binary_search(skipped.begin(), skipped.end(), p)) rest.push_back(p);
  EXPECT_EQ(tom().CorrectArray, rest) << "places not asked yet count as not missed";
  EXPECT_TRUE(ThePointers::CountryText[0]->Visible()) << "names are shown again";
  // Place 5 was in the stopped test, skipped or not, yet its entry in AllCountries is still 0.
  EXPECT_EQ(application->Sophie->AllCountries[5], 0);
}

struct Wording {
  const char* map;
  int language;
  QuizFixture::Kind kind;
  int place;
  const char* question;
};

// Each case sets the language index, map, kind and one place. A one-place StartTestOn makes that
// place the first question, so MasterNumber and the wording can be checked directly.
TEST_F(Engine, QuestionsAreWordedByLanguageKindAndGrammar) {
  const Wording cases[] = {
      {"PoliticalMapsEurope", 0, Kind::Countries, 0, "Where is Iceland?"},
      {"PoliticalMapsEurope", 0, Kind::Countries, 2, "Where is the United Kingdom?"},
      {"PoliticalMapsEurope", 0, Kind::Countries, 3, "Where are the Netherlands?"},
      {"PoliticalMapsEurope", 0, Kind::Cities, 6, "Where is Paris?"},
      {"PoliticalMapsEurope", 1, Kind::Countries, 3, "Où se trouve Pays-Bas?"},
      {"ProvincialMapsFrance", 0, Kind::Countries, 0, "Where is Brittany?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    application->Lucy->CheckLanguage(c.language);
    OpenMap(c.map);
    StartTestOn({c.place}, {.kind = c.kind});
    ASSERT_TRUE(tom().IsTesting);
    EXPECT_EQ(tom().MasterNumber, c.place);
    EXPECT_EQ(ThePointers::TheAskingText->Text(), QString::fromUtf8(c.question));
    // The test is ended before the next case switches language and opens another map.
    application->MenuCommand("FileTest");
  }
}

// The question stands in its grey box, which cuts off whatever runs past its edges; the
// Middle East's is one line high and narrow, and "Где находится Объединенные Арабские
// Эмираты?" must still be read whole. Each question is looked at, then skipped with Space.
TEST_F(Engine, EveryMiddleEastQuestionStandsWholeInItsOneLineBoxInEveryLanguage) {
  // Language indices 0 to 11 are each tried on a fresh start of the test.
  for (int language = 0; language < 12; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    application->Lucy->CheckLanguage(language);
    OpenMap("PoliticalMapsMiddleEast");
    StartTest({.kind = Kind::Countries});
    ASSERT_TRUE(tom().IsTesting);
    auto box = map().Find<fw::RoundRectangle>("RoundRectangle1");
    ASSERT_TRUE(box);
    // The box's rectangle is taken in map coordinates; each question's TextBounds must be
    // non-empty and lie wholly inside it.
    const QRect inside(box->Left(), box->Top(), box->Width(), box->Height());
    const int places = tom().NumberOfPlaces;
    // This is queued before the loop because the Space after the last question ends the test and
    // shows the report.
    fakes.dialogs->dialogAnswers.push_back(fw::DialogButton::Action);  // the end-of-test report
    for (int asked = 0; tom().IsTesting && asked <= places; ++asked) {
      const auto& asker = ThePointers::TheAskingText;
      const QRect drawn = asker->TextBounds();
      EXPECT_TRUE(!drawn.isEmpty() && inside.contains(drawn))
          << asker->Text().toStdString() << ": drawn at " << drawn.x() << "," << drawn.y() << " "
          << drawn.width() << "x" << drawn.height();
      input::Type(map(), Qt::Key_Space);
    }
    EXPECT_FALSE(tom().IsTesting);
  }
}

TEST_F(Engine, ChineseQuestionsTakeTheEnglishWordsWithoutGrammar) {
  // Language index 9 is the Chinese case here.
  application->Lucy->CheckLanguage(9);
  OpenMap("PoliticalMapsEurope");
  StartTestOn({3}, {.kind = Kind::Countries});
  // The question is the English frame with the place's label text inserted and no article, unlike
  // English's "Where are the Netherlands?" for place 3.
  EXPECT_EQ(ThePointers::TheAskingText->Text(),
            "Where is " + ThePointers::CountryText[3]->Text() + "?");
}

// The fake speech records each utterance. The first question is spoken with interrupt set and the
// next right answer adds one more; once speech is toggled off, the count stays at 2.
TEST_F(Engine, QuestionsAreSpokenWhenSpeechIsOn) {
  OpenMap("PoliticalMapsAfrica");
  application->MenuCommand("FileSpeakQuestion");
  ASSERT_TRUE(ThePreferences::likeSpeech);
  fakes.speech->spoken.clear();
  StartTest({.kind = Kind::Countries});
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, ThePointers::TheAskingText->Text());
  EXPECT_TRUE(fakes.speech->spoken[0].interrupt);
  AnswerRight();
  EXPECT_EQ(fakes.speech->spoken.size(), 2u);
  application->MenuCommand("FileSpeakQuestion");
  AnswerRight();
  EXPECT_EQ(fakes.speech->spoken.size(), 2u) << "switched off";
}

// The program's own speech on its thread, before an engine that opens as slowly, for the
// speech's patience, as speech-dispatcher does (here a fifth of the real 3 s and 1 s),
// recording what it is asked to say and with which voice.
TEST_F(Engine, TheFirstChineseQuestionIsHeardInMandarinWithItsEnglishWordsInEnglish) {
  using Recording = fw::test::RecordingVoiceEngine;
  // The record is shared between the test and the factory lambda, which the threaded speech runs
  // before any voice exists. Its 600 ms sleep and the 200 passed on are the fifth-scale times
  // named above.
  auto record = std::make_shared<Recording::Record>();
  auto speech = std::make_shared<fw::ThreadedSpeech>(
      [record] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        return std::make_unique<Recording>(record, fw::test::DebianVoices());
      },
      200);
  // The fakes are reinstalled with the threaded speech in place of the fake speech; every other
  // service stays the fake one.
  fw::InstallServices({fakes.dialogs, speech, fakes.audio, fakes.desktop, fakes.screen,
                       fakes.pointer, fakes.keyboard, fakes.clock, fakes.folders});
  application->Lucy->CheckLanguage(9);
  OpenMap("PoliticalMapsEurope");
  application->MenuCommand("FileSpeakQuestion");
  StartTestOn({3}, {.kind = Kind::Countries});
  // WaitFor(2) waits until two utterances are recorded. The question is split into the English
  // frame and the Mandarin name, and only the first interrupts, so the name follows the frame
  // instead of cutting it off.
  ASSERT_TRUE(record->WaitFor(2)) << "the first question is heard";
  const std::vector<Recording::Said> expected = {
      {"English (Great Britain)", "Where is", true},
      {"Chinese (Mandarin, latin as Pinyin)", ThePointers::CountryText[3]->Text() + "?", false}};
  EXPECT_EQ(record->All(), expected);
}

// Speech starts off, so the first question is silent. Switching it on ticks the menu item and
// speaks the current question exactly once.
TEST_F(Engine, SwitchingSpeechOnDuringATestSpeaksTheQuestionAtOnce) {
  OpenMap("PoliticalMapsAfrica");
  StartTest({.kind = Kind::Countries});
  EXPECT_TRUE(fakes.speech->spoken.empty());
  application->MenuCommand("FileSpeakQuestion");
  EXPECT_TRUE(MenuItemNamed("FileSpeakQuestion").Checked());
  ASSERT_EQ(fakes.speech->spoken.size(), 1u);
  EXPECT_EQ(fakes.speech->spoken[0].text, ThePointers::TheAskingText->Text());
}

// WithoutDot drops a U+2022 bullet only at the start or end of the name. A bullet in the middle
// stays, and a name without one is unchanged.
TEST_F(Engine, ACapitalsNameLosesItsDot) {
  TomTheTest& t = tom();
  const QString dot = QString(QChar(0x2022));
  EXPECT_EQ(t.WithoutDot(dot + "Paris"), "Paris");
  EXPECT_EQ(t.WithoutDot("Paris" + dot), "Paris");
  EXPECT_EQ(t.WithoutDot(dot + "Pa" + dot + "ris"), "Pa" + dot + "ris");
  EXPECT_EQ(t.WithoutDot("Paris"), "Paris");
}

// Closing the map window ends its test and resets the menu text. After that, Skip and Start Test
// each give one message box, in that order, and no dialog opens.
TEST_F(Engine, ClosingTheMapWindowEndsItsTestCleanly) {
  OpenMap("PoliticalMapsAfrica");
  StartTest({.kind = Kind::Countries});
  map().Close();
  EXPECT_FALSE(tom().IsTesting);
  EXPECT_EQ(MenuItemNamed("FileTest").Text(), "Start Test");
  application->MenuCommand("FileSkip");
  application->MenuCommand("FileTest");
  EXPECT_EQ(fakes.dialogs->messageBoxes,
            (std::vector<QString>{
                "No test in progress.",
                "No map selected. Please choose a map from the 'Window' menu and try again."}));
  EXPECT_TRUE(fakes.dialogs->dialogs.empty());
}

}  // namespace

/*
 * Checks the global word table in TheConstants, which every filler writes into by number.
 * CreateArrays sizes the table to 201 empty cells. A language switch is the English filler
 * followed by that language's overlay, which is what switchWords does. numbersWrittenBy finds
 * which cells a filler touches by filling the table with a marker first. The kLanguages rows
 * record, for each language, how many cells it writes and which English numbers it leaves alone.
 * The tests check that a switch depends only on the target language, that untouched numbers show
 * English, that unused numbers stay empty, and that words keep the blanks, line breaks and %n
 * places their readers need.
 */
#include "language/the_constants.h"

#include <QHash>
#include <QString>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace {

using Filler = void (*)();

// What a language switch does to the word table: the English base, then the overlay.
void switchWords(Filler overlay) {
  // English goes first because it writes every number any overlay writes
  // (EachLanguageWritesEveryEnglishNumberButItsOwnExceptions checks this). It therefore overwrites
  // whatever the previous language left, and the numbers the overlay skips end up in English.
  TheConstants::SetConstantsEnglish();
  overlay();
}

// Both ends are included: range(141, 151) gives 11 numbers, and a first greater than last gives an
// empty set.
std::set<int> range(int first, int last) {
  std::set<int> out;
  for (int n = first; n <= last; ++n) out.insert(n);
  return out;
}

// a is taken by value, so the caller's set is untouched and the union is returned.
std::set<int> join(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The numbers a filler writes, seen from outside: every cell it leaves alone keeps a marker.
std::set<int> numbersWrittenBy(Filler filler) {
  // The marker is not empty, so a filler that writes an empty word still counts as having written
  // that cell.
  const QString marker = QStringLiteral("\x01unwritten");
  // The table must already have its full size before the marker loop, or some cells would be
  // missed.
  TheConstants::CreateArrays();
  for (QString& cell : TheConstants::constants) cell = marker;
  filler();
  std::set<int> written;
  for (int n = 0; n < TheConstants::kWordCount; ++n)
    if (TheConstants::constants[n] != marker) written.insert(n);
  // Resets the table so the marker does not leak into later steps; callers that need the real
  // words switch again afterwards.
  TheConstants::CreateArrays();
  return written;
}

// Word numbers that the menus, toolbar, windows, tests and scores read. Apart from the
// About texts 63 to 65, the other words are kept in the table but never shown.
const std::set<int> kReadWords = {
    2,   3,   4,   5,   6,   7,   9,   10,  11,  12,  13,  14,  15,  16,  17,  19,  20,  22,  23,  24,
    25,  26,  27,  30,  31,  34,  35,  36,  37,  38,  39,  40,  75,  77,  78,  79,  80,  83,  84,  85,
    86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  97,  98,  99,  100, 104, 110, 111, 112, 113, 114,
    115, 116, 123, 124, 125, 131, 132, 133, 135, 136, 140, 143, 144, 146, 147, 148, 149, 150, 151,
    152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163};

// wordsWritten is the number of cells the overlay writes. leftInEnglish lists the English-written
// numbers the overlay skips, so wordsWritten is 132 minus their count. For French, {65, 135, 136}
// plus 141 to 151 (11 numbers) makes 14, and 132 - 14 = 118. For Dutch, 4 + 11 = 15, which gives
// 117.
struct Language {
  const char* name;
  Filler overlay;
  int wordsWritten;
  std::set<int> leftInEnglish;
};

// English's own row uses English as its overlay, so switchWords applies it twice and it leaves
// nothing in English. The Norwegian overlay is the function named SetConstantsNorway.
const std::vector<Language> kLanguages = {
    {"English", TheConstants::SetConstantsEnglish, 132, {}},
    {"French", TheConstants::SetConstantsFrench, 118, join({65, 135, 136}, range(141, 151))},
    {"German", TheConstants::SetConstantsGerman, 130, {135, 136}},
    {"Italian", TheConstants::SetConstantsItalian, 119, join({135, 136}, range(141, 151))},
    {"Japanese", TheConstants::SetConstantsJapanese, 119, join({135, 136}, range(141, 151))},
    {"Danish", TheConstants::SetConstantsDanish, 130, {135, 136}},
    {"Dutch", TheConstants::SetConstantsDutch, 117, join({0, 26, 135, 136}, range(141, 151))},
    {"Spanish", TheConstants::SetConstantsSpanish, 119, join({135, 136}, range(141, 151))},
    {"Norwegian", TheConstants::SetConstantsNorway, 118, join({0, 135, 136}, range(141, 151))},
    {"Russian", TheConstants::SetConstantsRussian, 126, range(146, 151)},
    {"Swedish", TheConstants::SetConstantsSwedish, 126, range(146, 151)},
};

// The table is shared static state, so each test starts from a freshly sized empty table and
// leaves one behind for the next.
class WordTable : public ::testing::Test {
 protected:
  void SetUp() override { TheConstants::CreateArrays(); }
  void TearDown() override { TheConstants::CreateArrays(); }
};

TEST_F(WordTable, StartsAtItsFinalSizeWithEveryWordEmpty) {
  // 201 cells, numbered 0 to 200; the unused-number test relies on 200 being the last.
  ASSERT_EQ(TheConstants::constants.size(), 201u);
  for (const QString& word : TheConstants::constants) EXPECT_TRUE(word.isEmpty());
}

TEST_F(WordTable, FillerBeforeTheTableExistsThrows) {
  // clear() leaves the table with size 0, which is the state before CreateArrays ever runs.
  TheConstants::constants.clear();
  // The fillers must fail with std::out_of_range on an unsized table instead of growing it; both
  // the first and last overlay are tried.
  EXPECT_THROW(TheConstants::SetConstantsEnglish(), std::out_of_range);
  EXPECT_THROW(TheConstants::SetConstantsSwedish(), std::out_of_range);
}

// One expected word: the overlay to apply after English, the word number, and its exact UTF-8
// text.
struct Sample {
  const char* language;
  Filler overlay;
  int number;
  const char* text;
};

// Words whose exact form matters somewhere: trailing blanks, quotes, odd punctuation, scripts.
const Sample kSamples[] = {
    {"English", TheConstants::SetConstantsEnglish, 0, "Geomirra"},
    {"English", TheConstants::SetConstantsEnglish, 84, "Total Average: "},
    {"English", TheConstants::SetConstantsEnglish, 91, "Made with Geomirra™"},
    {"English", TheConstants::SetConstantsEnglish, 80, "Please change your color setting to Millions under 'Displays' in the System Preferences."},
    {"English", TheConstants::SetConstantsEnglish, 117, "You have chosen to test no countries in the smart test window.\n\nClose the smart test window to revert to normal testing"},
    {"English", TheConstants::SetConstantsEnglish, 149, "No map selected. Please choose a map from the 'Window' menu and try again."},
    {"English", TheConstants::SetConstantsEnglish, 131, "Here"},
    {"French", TheConstants::SetConstantsFrench, 15, "Édition"},
    {"French", TheConstants::SetConstantsFrench, 84, "Moyenne Générale: "},
    {"French", TheConstants::SetConstantsFrench, 124, "Tester jusqu'à 100%"},
    {"French", TheConstants::SetConstantsFrench, 140, "Résultat:"},
    {"French", TheConstants::SetConstantsFrench, 91, "Réalisé avec Geomirra™"},
    {"German", TheConstants::SetConstantsGerman, 11, "Überspringen"},
    {"German", TheConstants::SetConstantsGerman, 84, "Durchschnitt Gesamt: "},
    {"German", TheConstants::SetConstantsGerman, 147, "Weiter zur nächsten Karte..."},
    {"German", TheConstants::SetConstantsGerman, 149, "Keine Karte ausgewählt. Bitte wählen Sie eine Karte im 'Karten' Menu und versuchen Sie es dann erneut."},
    {"Italian", TheConstants::SetConstantsItalian, 92, "Dov' è"},
    {"Italian", TheConstants::SetConstantsItalian, 75, "Click su un continente qualsiasi per cominciare...."},
    {"Italian", TheConstants::SetConstantsItalian, 91, "Made with Geomirra™"},
    {"Italian", TheConstants::SetConstantsItalian, 5, "Città"},
    {"Japanese", TheConstants::SetConstantsJapanese, 11, "スキップ（飛ばし"},
    {"Japanese", TheConstants::SetConstantsJapanese, 80, " システム設定の'Displays'で、色数設定を’Millions’に変更してください。"},
    {"Japanese", TheConstants::SetConstantsJapanese, 84, "総平均値: "},
    {"Japanese", TheConstants::SetConstantsJapanese, 131, "Here"},
    {"Japanese", TheConstants::SetConstantsJapanese, 124, "100%正解するまで続けてください"},
    {"Danish", TheConstants::SetConstantsDanish, 86, "Gennemsnit for hovedstæder: "},
    {"Danish", TheConstants::SetConstantsDanish, 125, "Terræn"},
    {"Danish", TheConstants::SetConstantsDanish, 149, "Intet kort valgt. Vælg venligst et kort fra Vindue menuen og prøv igen."},
    {"Danish", TheConstants::SetConstantsDanish, 147, "Continue to Next Map..."},
    {"Danish", TheConstants::SetConstantsDanish, 91, "Lavet med Geomirra™"},
    {"Dutch", TheConstants::SetConstantsDutch, 6, "Staten"},
    {"Dutch", TheConstants::SetConstantsDutch, 25, "Herstel uitslagen Tekst document..."},
    {"Dutch", TheConstants::SetConstantsDutch, 35, "Geomirra Help"},
    {"Dutch", TheConstants::SetConstantsDutch, 79, "Geomirra vereist Miljoenen Kleuren teneinde correct te functioneren.."},
    {"Dutch", TheConstants::SetConstantsDutch, 83, "Statistieken: "},
    {"Dutch", TheConstants::SetConstantsDutch, 93, "Click op de naam van een land country to see de vlag."},
    {"Spanish", TheConstants::SetConstantsSpanish, 92, "¿Dónde está"},
    {"Spanish", TheConstants::SetConstantsSpanish, 39, "¡Buena Suerte!"},
    {"Spanish", TheConstants::SetConstantsSpanish, 91, "Hecho con Geomirra"},
    {"Spanish", TheConstants::SetConstantsSpanish, 87, "Media Estados y Provincias: "},
    {"Spanish", TheConstants::SetConstantsSpanish, 131, "Here"},
    {"Norwegian", TheConstants::SetConstantsNorway, 4, "Land"},
    {"Norwegian", TheConstants::SetConstantsNorway, 116, "Land"},
    {"Norwegian", TheConstants::SetConstantsNorway, 37, "Navn forsv. v/klikk"},
    {"Norwegian", TheConstants::SetConstantsNorway, 75, "Klikk på et kontinent for å begynne..."},
    {"Norwegian", TheConstants::SetConstantsNorway, 88, "Gjennomsnitt for hovedsteder i stater: "},
    {"Russian", TheConstants::SetConstantsRussian, 92, "Где находится"},
    {"Russian", TheConstants::SetConstantsRussian, 140, "Ваши ответы верны на"},
    {"Russian", TheConstants::SetConstantsRussian, 35, "Geomirra Помошь"},
    {"Russian", TheConstants::SetConstantsRussian, 84, "Total Average: "},
    {"Russian", TheConstants::SetConstantsRussian, 75, "Чтобы начать, кликните по любому континенту"},
    {"Russian", TheConstants::SetConstantsRussian, 135, "Только"},
    {"Russian", TheConstants::SetConstantsRussian, 136, "ticked in this list will be asked in the test."},
    {"Swedish", TheConstants::SetConstantsSwedish, 88, "•State Capital Cities Average: "},
    {"Swedish", TheConstants::SetConstantsSwedish, 144, "rätt"},
    {"Swedish", TheConstants::SetConstantsSwedish, 133, "Färghjälp"},
    {"Swedish", TheConstants::SetConstantsSwedish, 136, "markerade i den här listan kommer med i provet."},
    {"Swedish", TheConstants::SetConstantsSwedish, 12, "Bästa poäng"},
    {"Swedish", TheConstants::SetConstantsSwedish, 24, "Topplista"},
};

// Each sample switches from scratch (English, then the overlay). An expected text can therefore
// come from the overlay or, where the overlay skips that number, from English.
TEST_F(WordTable, SwitchShowsTheLanguagesOwnWords) {
  for (const Sample& s : kSamples) {
    // Names the language and word in a failure, since one test body covers every sample.
    SCOPED_TRACE(testing::Message() << s.language << " word " << s.number);
    switchWords(s.overlay);
    // The literals are UTF-8 source text, so fromUtf8 is needed to compare accented and non-Latin
    // words correctly.
    EXPECT_EQ(TheConstants::constants[s.number], QString::fromUtf8(s.text));
  }
}

// Each case is a number from that language's leftInEnglish, e.g. Dutch 0 and 26; after the switch
// the cell must still hold the English word.
TEST_F(WordTable, UntranslatedNumberShowsTheEnglishWord) {
  const struct {
    const char* language;
    Filler overlay;
    int number;
  } cases[] = {
      {"French", TheConstants::SetConstantsFrench, 65},    {"German", TheConstants::SetConstantsGerman, 136},
      {"Italian", TheConstants::SetConstantsItalian, 143}, {"Japanese", TheConstants::SetConstantsJapanese, 150},
      {"Danish", TheConstants::SetConstantsDanish, 135},   {"Dutch", TheConstants::SetConstantsDutch, 141},
      {"Dutch", TheConstants::SetConstantsDutch, 26},      {"Dutch", TheConstants::SetConstantsDutch, 0},
      {"Spanish", TheConstants::SetConstantsSpanish, 149}, {"Norwegian", TheConstants::SetConstantsNorway, 0},
      {"Russian", TheConstants::SetConstantsRussian, 151}, {"Swedish", TheConstants::SetConstantsSwedish, 146},
  };
  // A single English snapshot serves as the reference for every case.
  TheConstants::SetConstantsEnglish();
  const std::vector<QString> english = TheConstants::constants;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << " word " << c.number);
    switchWords(c.overlay);
    // Rules out a false pass where both sides are empty.
    EXPECT_FALSE(english[c.number].isEmpty());
    EXPECT_EQ(TheConstants::constants[c.number], english[c.number]);
  }
}

// Switching Russian then English must give back exactly the English table, with no Cyrillic
// character left in any cell.
TEST_F(WordTable, BackToEnglishLeavesNoRussianWord) {
  TheConstants::SetConstantsEnglish();
  const std::vector<QString> english = TheConstants::constants;
  switchWords(TheConstants::SetConstantsRussian);
  // Confirms the Russian overlay really ran before checking that it is gone.
  ASSERT_EQ(TheConstants::constants[92], QStringLiteral("Где находится"));
  switchWords(TheConstants::SetConstantsEnglish);
  EXPECT_EQ(TheConstants::constants, english);
  for (const QString& word : TheConstants::constants)
    for (QChar c : word) EXPECT_FALSE(c.script() == QChar::Script_Cyrillic) << word.toStdString();
}

// For every target language, the table after "before, then target" must equal the table after
// "target" alone. That is 11 × 11 = 121 pairs, including a language switched to itself.
TEST_F(WordTable, SwitchLeavesNothingOfTheLanguageBefore) {
  for (const Language& target : kLanguages) {
    // Builds the reference on a freshly sized table so nothing from the previous target remains.
    TheConstants::CreateArrays();
    switchWords(target.overlay);
    const std::vector<QString> fresh = TheConstants::constants;
    for (const Language& before : kLanguages) {
      SCOPED_TRACE(testing::Message() << before.name << " then " << target.name);
      // Each pair starts from a fresh table too, so the only history is the one language switched
      // from.
      TheConstants::CreateArrays();
      switchWords(before.overlay);
      switchWords(target.overlay);
      EXPECT_EQ(TheConstants::constants, fresh);
    }
  }
}

// 137 to 139 is 3 numbers and 164 to 200 is 37, so 40 cells that no language may fill.
TEST_F(WordTable, UnusedNumbersStayEmptyInEveryLanguage) {
  const std::set<int> unused = join(range(137, 139), range(164, 200));
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    switchWords(language.overlay);
    for (int n : unused) EXPECT_TRUE(TheConstants::constants[n].isEmpty()) << "word " << n;
  }
}

// An overlay writes a subset of English's numbers and misses only its own exceptions. This subset
// rule is what lets the English pass in switchWords clear any earlier language.
TEST_F(WordTable, EachLanguageWritesEveryEnglishNumberButItsOwnExceptions) {
  // The English set is also the table of numbers that English's own row says it writes (132).
  const std::set<int> english = numbersWrittenBy(TheConstants::SetConstantsEnglish);
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    const std::set<int> written = numbersWrittenBy(language.overlay);
    // Cross-checks the count against the leftInEnglish list: both must agree with the marker scan.
    EXPECT_EQ(static_cast<int>(written.size()), language.wordsWritten);
    std::set<int> notWritten, beyondEnglish;
    for (int n : english)
      if (!written.count(n)) notWritten.insert(n);
    for (int n : written)
      if (!english.count(n)) beyondEnglish.insert(n);
    EXPECT_EQ(notWritten, language.leftInEnglish);
    // A number written by an overlay but not by English would keep the previous language's word
    // after a switch.
    EXPECT_TRUE(beyondEnglish.empty());
  }
}

// Words an overlay writes with exactly the English text: all numbers for the first four
// languages, the words the program reads for the others.
TEST_F(WordTable, WordsWrittenWithTheEnglishText) {
  // With readWordsOnly false every written number is compared; with true only numbers in
  // kReadWords count. Norwegian has no row here.
  const struct {
    const char* language;
    Filler overlay;
    bool readWordsOnly;
    std::set<int> same;
  } cases[] = {
      {"French", TheConstants::SetConstantsFrench, false, {0, 1, 45, 62, 125}},
      {"German", TheConstants::SetConstantsGerman, false, {0, 62, 125}},
      {"Italian", TheConstants::SetConstantsItalian, false, {0, 91, 105, 133, 134}},
      {"Japanese", TheConstants::SetConstantsJapanese, false, {131, 132, 133, 134}},
      {"Danish", TheConstants::SetConstantsDanish, true, {147, 148}},
      {"Dutch", TheConstants::SetConstantsDutch, true, {35}},
      {"Spanish", TheConstants::SetConstantsSpanish, true, {131, 132, 133}},
      {"Russian", TheConstants::SetConstantsRussian, true,
       {25, 26, 27, 37, 77, 78, 79, 80, 83, 84, 85, 86, 87, 88, 89, 93, 94, 123, 124, 136, 143}},
      {"Swedish", TheConstants::SetConstantsSwedish, true, {}},
  };
  TheConstants::SetConstantsEnglish();
  const std::vector<QString> english = TheConstants::constants;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // The marker scan resets the table, so the overlay must be switched to again before its words
    // can be read.
    const std::set<int> written = numbersWrittenBy(c.overlay);
    switchWords(c.overlay);
    std::set<int> same;
    for (int n : written)
      if ((!c.readWordsOnly || kReadWords.count(n)) && TheConstants::constants[n] == english[n]) same.insert(n);
    EXPECT_EQ(same, c.same);
  }
}

// English gives words 12 and 24 one text; these overlays give every word the program reads its own.
TEST_F(WordTable, ReadWordsOfAnOverlayCanBeToldApart) {
  // Only numbers the overlay writes are checked, so a number left in English (such as Danish 135
  // and 136) cannot collide.
  const struct {
    const char* language;
    Filler overlay;
  } cases[] = {
      {"Danish", TheConstants::SetConstantsDanish},   {"Dutch", TheConstants::SetConstantsDutch},
      {"Spanish", TheConstants::SetConstantsSpanish}, {"Russian", TheConstants::SetConstantsRussian},
      {"Swedish", TheConstants::SetConstantsSwedish},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const std::set<int> written = numbersWrittenBy(c.overlay);
    switchWords(c.overlay);
    // Maps each text to the first number seen with it, so a failure names both numbers.
    QHash<QString, int> seen;
    for (int n : kReadWords) {
      if (!written.count(n)) continue;
      const QString& word = TheConstants::constants[n];
      EXPECT_FALSE(seen.contains(word)) << "words " << seen.value(word) << " and " << n;
      seen.insert(word, n);
    }
  }
}

// For every language, checks each of the table's cells against the layout rules that the code
// reading them depends on.
TEST_F(WordTable, WordsKeepTheFormTheirReadersRelyOn) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    switchWords(language.overlay);
    for (int n = 0; n < TheConstants::kWordCount; ++n) {
      const QString& word = TheConstants::constants[n];
      SCOPED_TRACE(testing::Message() << "word " << n);
      // Words 83 to 89 are average labels. "Total Average: " passes, but "Total Average:" or a
      // text ending in two blanks fails.
      if (n >= 83 && n <= 89) {
        // The average follows the word directly: exactly one blank in between.
        EXPECT_TRUE(word.endsWith(u' ') && !word.endsWith(u"  "));
      }
      // Tabs and carriage returns are never allowed in a word.
      EXPECT_FALSE(word.contains(u'\t'));
      EXPECT_FALSE(word.contains(u'\r'));
      // Only word 117 may break lines, and it must have exactly two newlines.
      EXPECT_EQ(word.count(u'\n'), n == 117 ? 2 : 0);
      // Words must be stored precomposed (NFC), e.g. "é" as one code point, so that equality
      // against composed text holds.
      EXPECT_EQ(word.normalized(QString::NormalizationForm_C), word);
    }
    // The two newlines of 117 must sit together, giving exactly one blank line.
    EXPECT_EQ(TheConstants::constants[117].count(QStringLiteral("\n\n")), 1);
  }
}

// The program's messages about failures fill in the file or address and the system's
// reason: every language's word has each placeholder its reader fills, once, and no other.
TEST_F(WordTable, EveryMessageKeepsThePlacesForTheFileAndTheReason) {
  using namespace TheConstants::Message;
  // How many %n places each message number must carry. FileNotRead, for example, needs "%1" and
  // "%2" once each and no other '%'.
  const struct {
    int number;
    int placeholders;
  } messages[] = {{NoWebBrowser, 1},     {NoMailProgram, 1},    {HelpNotOpened, 1},
                  {FileNotRead, 2},      {RunningOnDefaults, 0}, {SettingsNotSaved, 2},
                  {PictureNotSaved, 2},  {ScoresNotSaved, 2},   {MapPictureNotRead, 1},
                  {NotPreferencesFileNow, 0}, {OlderScoresNotRead, 2}};
  // Every language is checked, including those that leave some numbers in English.
  for (const Language& language : kLanguages) {
    switchWords(language.overlay);
    for (const auto& m : messages) {
      const QString& word = TheConstants::constants[m.number];
      SCOPED_TRACE(testing::Message() << language.name << " word " << m.number << ": "
                                      << word.toStdString());
      // An empty word would pass the counts below with zero placeholders, so emptiness is ruled
      // out first.
      EXPECT_FALSE(word.isEmpty());
      // The total '%' count must equal the placeholder count, so a literal percent sign or an
      // extra %3 fails.
      EXPECT_EQ(word.count(u'%'), m.placeholders);
      for (int p = 1; p <= m.placeholders; ++p)
        EXPECT_EQ(word.count(QStringLiteral("%") + QString::number(p)), 1);
    }
  }
}

// A QString copied out of the table is a value of its own: later writes to the table, or
// CreateArrays, do not change it.
TEST_F(WordTable, AWordReadBeforeASwitchKeepsItsText) {
  // A label keeps the words it was given until it is labelled again, whatever the table
  // holds by then.
  switchWords(TheConstants::SetConstantsEnglish);
  // Copied before the French switch; "Where is" is English word 92.
  const QString english = TheConstants::constants[92];
  switchWords(TheConstants::SetConstantsFrench);
  // Proves the table really changed, so the next check means something.
  ASSERT_NE(TheConstants::constants[92], english);
  EXPECT_EQ(english, "Where is");
  // Even resizing and emptying the whole table leaves the copy's text as it was.
  TheConstants::CreateArrays();
  EXPECT_EQ(english, "Where is");
}

}  // namespace

// The preferences file: read at start-up, written at quit, the older layout taken over
// once, and no file, however damaged, stopping the program.

#include <signal.h>
#include <sys/resource.h>

#include <optional>
#include <random>

#include "app/menubar1.h"
#include "framework/window.h"
#include "language/lucy_the_languages.h"
#include "prefs/prefs_file.h"
#include "prefs/the_preferences.h"
#include "program.h"
#include "quiz/tom_the_test.h"

namespace {

// A settings line from its fields, each followed by a comma.
QByteArray SettingsLine(const QList<QByteArray>& fields) {
  QByteArray line;
  for (const auto& f : fields) line += f + ',';
  return line + '\n';
}

// The 22 fields of a current file, with some replaced.
QByteArray Settings(std::map<int, QByteArray> changes = {}) {
  QList<QByteArray> fields = {"3.3.1", "", "", "", "1", "1", "0", "0", "0", "0", "0",
                              "28",    "", "", "1", "1", "1", "1", "0", "0", "0", "0"};
  for (auto& [i, v] : changes) fields[i] = v;
  return SettingsLine(fields);
}

// Score records whose every value is known: countries 10 + m, cities 40 + m, flags 70 + m.
QByteArray Records(int count = 29) {
  QByteArray out;
  for (int m = 0; m < count; ++m)
    out += QByteArray::number(10 + m) + '\n' + QByteArray::number(40 + m) + '\n' +
           QByteArray::number(70 + m) + '\n';
  return out;
}

// What the program holds after reading, in the terms of the file.
struct State {
  bool sound = false, toolbar = false, speech = false, hard = false;
  int chance = 0;
  bool notSticky = false, worldTest = false, until100 = false;
  bool burma = false, israel = false, japanSea = false;
  int language = 0;
  int records = 0;  // leading map numbers read from Records()
  bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& os, const State& s) {
  return os << "sound " << s.sound << " toolbar " << s.toolbar << " speech " << s.speech
            << " hard " << s.hard << " chance " << s.chance << " notSticky " << s.notSticky
            << " world " << s.worldTest << " until100 " << s.until100 << " burma " << s.burma
            << " israel " << s.israel << " japanSea " << s.japanSea << " language " << s.language
            << " records " << s.records;
}

class Prefs : public Program {
 protected:
  State Read() {
    State s;
    s.sound = ThePreferences::likeSound;
    s.toolbar = ThePreferences::likeToolbar;
    s.speech = ThePreferences::likeSpeech;
    EXPECT_EQ(MenuItemNamed("FileSpeakQuestion").Checked(), s.speech) << "the check mark follows";
    const auto& tom = *application->Tom;
    s.hard = tom.HardMode;
    s.chance = tom.ChanceAmount;
    s.notSticky = tom.NotStickyOption;
    s.worldTest = tom.WorldTest;
    s.until100 = tom.TestUntil100;
    s.burma = ThePreferences::preferBurma;
    s.israel = ThePreferences::preferIsrael;
    s.japanSea = ThePreferences::preferJapanSea;
    s.language = application->Lucy->LanguageChoice;
    while (s.records < 29 && sophie().AllCountries[size_t(s.records)] == 10 + s.records &&
           sophie().AllCities[size_t(s.records)] == 40 + s.records &&
           sophie().AllFlags[size_t(s.records)] == 70 + s.records)
      ++s.records;
    for (int m = s.records; m < 29; ++m)
      EXPECT_EQ(sophie().AllCountries[size_t(m)] + sophie().AllCities[size_t(m)] +
                    sophie().AllFlags[size_t(m)],
                0)
          << "map number " << m << " keeps 0";
    EXPECT_TRUE(moris().JustWorld) << "the world map is shown";
    return s;
  }
  // Quits and starts the program again with the same preferences folder.
  void Restart() {
    Quit();
    for (auto& w : fw::AllWindows()) w->Close();
    application.reset();
    application = startup::MakeApplication();
    Start();
  }
};

// The defaults of a first start.
constexpr State kFirstStart{.sound = true, .toolbar = true, .hard = true};
// What the file of Settings() and Records() says.
constexpr State kWritten{.sound = true, .toolbar = true, .hard = true, .records = 29};

TEST_F(Prefs, ReadsWhatTheFileSaysAndDefaultsWhatItLacks) {
  struct Case {
    const char* what;
    std::optional<QByteArray> file;
    int screenHeight;
    State expected;
  };
  const Case cases[] = {
      {"first start", std::nullopt, 900, kFirstStart},
      {"first start on a small screen", std::nullopt, 819,
       {.sound = true, .toolbar = false, .hard = true}},
      {"every setting changed",
       Settings({{4, "0"}, {5, "0"}, {6, "1"}, {7, "2"}, {14, "0"}, {15, "0"}, {16, "0"},
                 {17, "0"}, {18, "5"}, {19, "1"}, {20, "1"}, {21, "1"}}) + Records(),
       900,
       {.speech = true, .chance = 5, .notSticky = true, .worldTest = true, .until100 = true,
        .burma = true, .israel = true, .japanSea = true, .language = 2, .records = 29}},
      {"release 3.3.0 reads 17 records whatever field 11 says",
       Settings({{0, "3.3.0"}}) + Records(20), 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 17}},
      {"release 3.3.0 with field 11 at 2", Settings({{0, "3.3.0"}, {11, "2"}}) + Records(20), 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 17}},
      {"release 3.3.0 reads 17 records even where the file holds 29",
       Settings({{0, "3.3.0"}}) + Records(), 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 17}},
      {"release 3.3.0's lines after its 17 records are not read, whatever they hold",
       Settings({{0, "3.3.0"}}) + Records(17) + "# more\n" + Records(), 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 17}},
      // A file ends with the last record its field 11 names (see DamagedFilesNeverStopTheStart
      // for score lines after it).
      {"field 11 at 5", Settings({{11, "5"}}) + Records(6), 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 6}},
      {"field 11 at 5: lines not read below its records hold anything",
       Settings({{11, "5"}}) + Records(6) + "# more\n", 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 6}},
      {"field 11 at -1", Settings({{11, "-1"}}), 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 0}},
      {"field 11 empty reads map number 0", Settings({{11, ""}}) + Records(1), 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 1}},
      {"a line without its final comma loses field 21",
       Settings({{20, "1"}, {21, "1"}}).replace(",\n", "\n") + Records(), 900,
       {.sound = true, .toolbar = true, .hard = true, .worldTest = true, .records = 29}},
      {"flags 0, 2, a word and nothing are off",
       Settings({{4, "2"}, {5, "yes"}, {6, ""}, {17, "0"}, {19, "11"}}) + Records(), 900,
       {.records = 29}},
      {"disputed names off only with 1; a word or nothing keeps the language's name",
       Settings({{14, "word"}, {15, ""}, {16, "1"}}) + Records(), 900,
       {.sound = true, .toolbar = true, .hard = true, .burma = true, .israel = true,
        .records = 29}},
      {"version 3.3 is the current layout", Settings({{0, "3.3"}}) + Records(), 900, kWritten},
      {"version 3.5.1 is the current layout", Settings({{0, "3.5.1"}}) + Records(), 900,
       kWritten},
      {"a settings line of 60 commas", Settings() .replace(",\n", QByteArray(40, ',') + "\n") +
                                           Records(), 900, kWritten},
      {"field 11 at 10000 reads the 29 records there are",
       Settings({{11, "10000"}}) + Records(40), 900, kWritten},
      {"lines that hold nothing after the last one are no lines more",
       Settings() + Records() + "\n\n \t\n\r\n", 900, kWritten},
      {"nor where score lines are missing at the end",
       Settings() + Records(10) + "\n\n", 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 10}},
      {"Windows line ends", Settings().replace("\n", "\r\n") + Records().replace("\n", "\r\n"), 900,
       kWritten},
      {"old Mac line ends", Settings().replace("\n", "\r") + Records().replace("\n", "\r"), 900,
       kWritten},
      {"score lines missing at the end read 0", Settings() + Records(10), 900,
       {.sound = true, .toolbar = true, .hard = true, .records = 10}},
      {"a language code out of range is English", Settings({{7, "42"}}) + Records(), 900, kWritten},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& w : fw::AllWindows()) w->Close();
    application = startup::MakeApplication();
    QFile::remove(PrefsPath());
    if (c.file) WriteFile(PrefsPath(), *c.file);
    fakes.screen->height = c.screenHeight;
    Start();
    EXPECT_EQ(Read(), c.expected);
  }
}

TEST_F(Prefs, FieldsEightToTenAreNeverRestored) {
  WriteFile(PrefsPath(), Settings({{8, "1"}, {9, "1"}, {10, "1"}}) + Records());
  Start();
  EXPECT_TRUE(moris().CountriesVisible);
  EXPECT_TRUE(moris().CitiesVisible);
  EXPECT_TRUE(moris().OceansVisible);
}

TEST_F(Prefs, QuitRightAfterAFirstStartWritesTheDefaults) {
  Start();
  Quit();
  QByteArray expected = "3.3.1,,,,1,1,0,0,0,0,0,28,,,1,1,1,1,0,0,0,0,\n";
  for (int i = 0; i < 87; ++i) expected += "0\n";
  EXPECT_EQ(ReadFile(PrefsPath()), expected);
}

TEST_F(Prefs, EveryScoreThisProgramWritesComesBack) {
  // The version text it writes must not be the one whose files are cut to 17 records.
  Start();
  for (int m = 0; m < 29; ++m) sophie().AllFlags[size_t(m)] = 100 - m;
  Restart();
  for (int m = 0; m < 29; ++m) EXPECT_EQ(sophie().AllFlags[size_t(m)], 100 - m) << "map number " << m;
}

// A score line holds a percentage and nothing else. Anything else where a score stands
// is what a line more above it (or a line changed by hand) leaves: the file is damaged,
// told once and kept as it is, and the run goes on the defaults.
TEST_F(Prefs, AScoreLineHoldsAPercentageOrTheFileIsDamaged) {
  const QString damaged = "The file \u201c" + PrefsPath() +
                          "\u201d is damaged, or it is not a Geomirra preferences file.\n\n"
                          "Geomirra runs on its default settings and leaves your settings and "
                          "scores files as they are.";
  struct Case {
    QByteArray line;
    std::optional<int> score;  // nothing: the file is damaged
  } cases[] = {{"100", 100},      {"0", 0},         {"57", 57},         {"99.9", 99},
               {"-0", 0},         {" 57\t", 57},    {"-5", {}},         {"2147483647", {}},
               {"101", {}},       {"100.5", {}},    {"1e9", {}},        {"57 points", {}},
               {"", {}},          {"  ", {}},       {"<<<<<<< HEAD", {}}, {"=======", {}},
               {"# best", {}},    {".", {}},        {"-", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.line.toStdString() + "\"");
    for (auto& w : fw::AllWindows()) w->Close();
    application = startup::MakeApplication();
    fakes.dialogs->messageBoxes.clear();
    const QByteArray file = Settings() + "40\n" + c.line + "\n" + c.line + "\n41\n";
    WriteFile(PrefsPath(), file);
    Start();
    EXPECT_EQ(sophie().AllCountries[0], c.score ? 40 : 0);
    EXPECT_EQ(sophie().AllCities[0], c.score.value_or(0));
    EXPECT_EQ(sophie().AllFlags[0], c.score.value_or(0));
    EXPECT_EQ(sophie().AllCountries[1], c.score ? 41 : 0);
    Quit();
    EXPECT_EQ(fakes.dialogs->messageBoxes, c.score ? std::vector<QString>{} : std::vector{damaged});
    EXPECT_EQ(ReadFile(PrefsPath()) == file, !c.score) << "kept exactly when damaged";
  }
}

TEST_F(Prefs, WhatQuitWritesTheNextStartRestores) {
  Start();
  ThePreferences::likeSound = false;
  ThePreferences::likeSpeech = true;
  ThePreferences::preferBurma = true;
  ThePreferences::preferJapanSea = true;
  auto& tom = *application->Tom;
  tom.HardMode = false;
  tom.ChanceAmount = 7;
  tom.NotStickyOption = true;
  tom.TestUntil100 = true;
  fw::Dispatch([&] { application->Lucy->CheckLanguage(5); });
  for (int m = 0; m < 29; ++m) {
    sophie().AllCountries[size_t(m)] = 10 + m;
    sophie().AllCities[size_t(m)] = 40 + m;
    sophie().AllFlags[size_t(m)] = 70 + m;
  }
  moris().CitiesVisible = false;
  Restart();
  EXPECT_EQ(Read(), (State{.toolbar = true, .speech = true, .chance = 7, .notSticky = true,
                           .until100 = true, .burma = true, .japanSea = true, .language = 5,
                           .records = 29}));
  EXPECT_TRUE(application->Lucy->LanguageDanish);
  EXPECT_TRUE(moris().CitiesVisible) << "names shown at every start";
}

TEST_F(Prefs, VersionTextCannotShiftTheFieldsAfterIt) {
  Start();
  application->version = "3.4,beta\n2";
  ThePreferences::likeSound = false;
  Restart();
  EXPECT_FALSE(ThePreferences::likeSound) << "read back in the current layout";
  EXPECT_EQ(ThePreferences::version, "3.4beta2");
  EXPECT_EQ(Read().records, 0);
}

TEST_F(Prefs, OlderLayoutTakesOverTheOlderScoresFileOnce) {
  // Nothing of an older preferences file is read but its first field; it had no
  // settings line of the current layout, and no score lines: its scores are in the older
  // scores file.
  const QByteArray olderPrefs = "3.2.9,1,1,1,2,\n";
  auto oldScores = [](const QList<QByteArray>& settings) {
    QByteArray out;
    for (int m = 0; m < 16; ++m)
      out += QByteArray::number(10 + m) + '\n' + QByteArray::number(40 + m) + '\n' +
             QByteArray::number(70 + m) + '\n';
    for (const auto& s : settings) out += s + '\n';
    return out;
  };
  struct Case {
    const char* what;
    std::optional<QByteArray> prefs;
    std::optional<QByteArray> scores;
    State expected;
    bool scoresFileLeft;
  };
  const Case cases[] = {
      {"complete older files", olderPrefs, oldScores({"2", "1", "0", "1"}),
       {.sound = true, .toolbar = true, .speech = true, .language = 2, .records = 16}, false},
      {"sound and speech off", olderPrefs, oldScores({"2", "1", "1", "0"}),
       {.toolbar = true, .language = 2, .records = 16}, false},
      {"lines holding 2 keep the start values", olderPrefs, oldScores({"0", "2", "2", "2"}),
       {.records = 16}, false},
      {"a word counts as 0", olderPrefs, oldScores({"x", "on", "off", "yes"}),
       {.sound = true, .records = 16}, false},
      {"only the score lines", olderPrefs, oldScores({}), {.sound = true, .records = 16}, false},
      {"extra lines are ignored", olderPrefs, oldScores({"3", "1", "0", "1", "9", "9"}),
       {.sound = true, .toolbar = true, .speech = true, .language = 3, .records = 16}, false},
      {"no older scores file", olderPrefs, std::nullopt, {}, false},
      {"a first line without a comma is older", "3.5\n", std::nullopt, {}, false},
      // An empty file's first line has no comma: the older layout, its scores file taken
      // over. Without one beside it, it starts as no file does, with the defaults.
      {"an empty preferences file is older", QByteArray(), oldScores({"2", "1", "0", "1"}),
       {.sound = true, .toolbar = true, .speech = true, .language = 2, .records = 16}, false},
      {"version 3 is older", "3,1,1,\n", std::nullopt, {}, false},
      {"a version beginning with a letter is older", "v3.4,1,1,\n", std::nullopt, {}, false},
      {"21 fields under an older version are older", Settings({{0, "3.2.9"}}).replace(",\n", "\n"),
       std::nullopt, {}, false},
      {"no preferences file: the older scores file stays unread", std::nullopt,
       oldScores({"2", "1", "0", "1"}), kFirstStart, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& w : fw::AllWindows()) w->Close();
    application = startup::MakeApplication();
    QFile::remove(PrefsPath());
    QFile::remove(PrefsPath("Geomirra Scores"));
    if (c.prefs) WriteFile(PrefsPath(), *c.prefs);
    if (c.scores) WriteFile(PrefsPath("Geomirra Scores"), *c.scores);
    Start();
    EXPECT_EQ(Read(), c.expected);
    EXPECT_EQ(QFile::exists(PrefsPath("Geomirra Scores")), c.scoresFileLeft);
  }
}

TEST_F(Prefs, AfterTheOlderLayoutQuitWritesTheCurrentOne) {
  WriteFile(PrefsPath(), "3.1\n");
  QByteArray scores;
  for (int i = 0; i < 48; ++i) scores += "50\n";
  WriteFile(PrefsPath("Geomirra Scores"), scores + "2\n1\n0\n1\n");
  Start();
  EXPECT_TRUE(application->Lucy->LanguageGerman);
  Quit();
  const QByteArray written = ReadFile(PrefsPath());
  EXPECT_TRUE(written.startsWith("3.3.1,,,,1,1,1,2,0,0,0,28,,,1,1,1,0,0,0,0,0,\n50\n50\n50\n"))
      << written.left(80).toStdString();
  Restart();
  EXPECT_EQ(sophie().AllFlags[15], 50);
  EXPECT_TRUE(application->Lucy->LanguageGerman);
}

TEST_F(Prefs, FailedWriteLeavesTheOldFileWholeAndIsToldOncePerRun) {
  WriteFile(PrefsPath(), Settings() + Records());
  const QByteArray before = ReadFile(PrefsPath());
  Start();
  ThePreferences::likeSound = false;

  // A full disk: no file may grow past 100 bytes while the program quits. The program
  // itself must keep the limit's signal from ending it.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit tight = saved;
  tight.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  Quit();
  Quit();
  setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_EQ(ReadFile(PrefsPath()), before);
  EXPECT_EQ(QDir(QFile::decodeName(fakes.folders->preferences)).entryList(QDir::Files),
            QStringList{"Geomirra Preferences"})
      << "no half-written file is left behind";
  EXPECT_EQ(fakes.dialogs->messageBoxes,
            std::vector<QString>{"Your settings and best scores could not be saved to \u201c" +
                                 PrefsPath() + "\u201d: File too large."})
      << "told once, however often it fails";
  EXPECT_TRUE(fakes.dialogs->dialogs.empty());

  // A preferences folder that cannot exist: its parent is a file.
  WriteFile(PrefsPath("a file"), "x");
  fakes.folders->preferences = QFile::encodeName(PrefsPath("a file") + "/prefs");
  Quit();
  EXPECT_FALSE(QFile::exists(QFile::decodeName(fakes.folders->preferences)));
  EXPECT_EQ(fakes.dialogs->messageBoxes.size(), 1u);
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(Prefs, DamagedFilesNeverStopTheStart) {
  QByteArray garbage;
  for (int i = 0; i < 4096; ++i) garbage += char((i * 7919 + 13) % 256);
  const QByteArray huge = "3.4,,,,0,1," + QByteArray(3 << 20, 'x') + ",\n" + Records();
  const QByteArray hugeNumbers = Settings({{11, QByteArray(5000, '9')}}) + QByteArray(400, '9') +
                                 "\n-" + QByteArray(400, '9') + "\n";
  // Bytes of every value but the zero byte and the line ends.
  QByteArray noZero;
  for (int i = 0; i < 300; ++i)
    if (const char c = char((i * 7919 + 13) % 256); c != '\0' && c != '\n' && c != '\r') noZero += c;
  QByteArray mebibyte = Settings() + Records();
  mebibyte += QByteArray((1 << 20) - mebibyte.size(), '\n');
  // A file not read whole, or of neither layout, is told and kept as it is; the program
  // runs on the defaults of a first start.
  const QString tail =
      "\n\nGeomirra runs on its default settings and leaves your settings and scores files as "
      "they are.";
  const QString tooLarge =
      "The file \u201c" + PrefsPath() + "\u201d could not be read: File too large." + tail;
  const QString neither = "The file \u201c" + PrefsPath() +
                          "\u201d is damaged, or it is not a Geomirra preferences file." + tail;
  struct Case {
    const char* what;
    QByteArray file;
    bool sound;
    int records;
    QString version;
    QString told;  // empty: nothing, and a quit writes the file anew
  };
  const Case cases[] = {
      // Its first line is empty, as an older file's may be, but older files hold no zero
      // byte but where a crash left them, and there is no older scores file beside it.
      {"binary garbage with zero bytes under an empty first line", garbage, true, 0, "", neither},
      {"a first line of zero bytes, as a write lost in a crash leaves it",
       QByteArray(30, '\0') + "\n" + Records(), true, 0, "", neither},
      {"binary garbage after a current version", "3.3.0," + garbage, true, 0, "", neither},
      {"nothing but line ends", "\n\n\r\n\r", false, 0, "", ""},
      {"a huge first line: a file past a mebibyte is not read", huge, true, 0, "", tooLarge},
      {"a file of exactly a mebibyte is read", mebibyte, true, 29, "3.3.1", ""},
      {"bytes that are not MacRoman text", Settings({{0, "3.4\xff\xfe\x80"}, {7, "\xc3\xa9"}}),
       true, 0, QString::fromUtf8("3.4\u02c7\u02db\u00c4"), ""},
      {"a zero byte in the settings line", QByteArray("3.4\0,,,,1,1,1,", 14) + "\n" + Records(),
       true, 0, "", neither},
      {"a zero byte in a score line", Settings() + Records(3) + QByteArray("5\0", 2) + "\n",
       true, 0, "", neither},
      {"the current settings line under an older version", Settings({{0, "3.2.9"}}) + Records(),
       true, 0, "", neither},
      {"the current settings line under a version beginning with a letter",
       Settings({{0, "v3.4"}}) + Records(), true, 0, "", neither},
      // More lines than the layout has: a line more above shifted the last score down, or
      // something was added that this program would drop at its next save.
      {"a score line after the 88th", Settings() + Records() + "5\n", true, 0, "", neither},
      {"a note after the 88th line", Settings() + Records() + "\n# best of 2024\n", true, 0, "",
       neither},
      {"a line after the 88th where field 11 asks for fewer records",
       Settings({{11, "5"}}) + Records() + "5\n", true, 0, "", neither},
      {"a line after the records that field 11 asks for beyond the 29th",
       Settings({{11, "30"}}) + Records(31) + "5\n", true, 0, "", neither},
      // Score lines under a first line that is no whole settings line: no version wrote
      // one, and an older file's scores are in a file of their own. Read as an older file,
      // or as a short settings line, every score but a few was written over as 0.
      {"a version text alone over the scores", "3.5\n" + Records(), true, 0, "", neither},
      {"\"3.\" over the scores", "3.\n" + Records(), true, 0, "", neither},
      {"this program's version alone over the scores", "3.3.1\n" + Records(), true, 0, "",
       neither},
      {"an empty first line over the scores", "\n" + Records(), true, 0, "", neither},
      {"an older version's first line over the scores", "3.2.9,1,1,1,2,\n" + Records(), true, 0,
       "", neither},
      {"version 3's first line over the scores", "3,1,1,\n" + Records(), true, 0, "", neither},
      {"a version beginning with a letter over the scores", "v3.4,1,1,\n" + Records(), true, 0,
       "", neither},
      {"semicolons for commas", Settings().replace(',', ';') + Records(), true, 0, "", neither},
      {"bytes without a zero byte for the settings line", noZero + "\n" + Records(), true, 0, "",
       neither},
      {"a current version's settings line cut short", "3.4,,,,0,1,\n" + Records(), true, 0, "",
       neither},
      {"the settings line's line end lost: the first score joined to it",
       Settings().chopped(1) + Records(), true, 0, "", neither},
      // A file ends with the last record that its field 11 names: a score line after it is a
      // record that a changed field 11 no longer counts.
      {"field 11 at 8 over 29 records: a digit of 28 lost", Settings({{11, "8"}}) + Records(),
       true, 0, "", neither},
      {"field 11 at 5 over 29 records", Settings({{11, "5"}}) + Records(), true, 0, "", neither},
      {"field 11 empty over 29 records", Settings({{11, ""}}) + Records(), true, 0, "", neither},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& w : fw::AllWindows()) w->Close();
    application = startup::MakeApplication();
    fakes.dialogs->messageBoxes.clear();
    WriteFile(PrefsPath(), c.file);
    Start();
    EXPECT_TRUE(unhandled.empty()) << (unhandled.empty() ? "" : unhandled[0]);
    EXPECT_EQ(ThePreferences::likeSound, c.sound);
    EXPECT_EQ(Read().records, c.records);
    EXPECT_EQ(ThePreferences::version, c.version);
    Quit();
    EXPECT_EQ(fakes.dialogs->messageBoxes,
              c.told.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.told});
    EXPECT_EQ(ReadFile(PrefsPath()) == c.file, !c.told.isEmpty()) << "kept exactly when told";
  }
  // Numbers too large for an Integer are no scores either.
  for (auto& w : fw::AllWindows()) w->Close();
  application = startup::MakeApplication();
  WriteFile(PrefsPath(), hugeNumbers);
  Start();
  EXPECT_EQ(sophie().AllCountries[0], 0);
  EXPECT_EQ(sophie().AllCities[0], 0);
  EXPECT_EQ(sophie().AllFlags[28], 0);
}

// A good file of this program's: scores of one, two and three digits, most of them above 0.
ThePreferences::Settings GoodSettings() {
  ThePreferences::Settings good;
  good.version = "3.3.1";
  good.likeSound = good.likeToolbar = true;
  good.language = 3;
  good.chanceAmount = 3;
  for (int m = 0; m < 29; ++m)
    good.scores.push_back({(m * 37) % 101, m % 3 ? 7 : 100, m % 2 ? 0 : 64});
  return good;
}

// What the reader made of a copy of the good file damaged over its lines `first` to `last`
// (the settings line is line 0), each other line still in it as it was: nothing when the
// file was told, or when it read every score of those lines as the good file holds it.
// Taken for an older file, the next save writes 0 over every score line it still holds;
// beside an older version's scores file, an older file may hold three such lines.
std::string ScoresLost(const QByteArray& damaged, int first, int last, bool oldScoresBeside) {
  using ThePreferences::ScoreRecord;
  static const ThePreferences::Settings good = GoodSettings();
  const auto read = ThePreferences::ParsePrefsFile(damaged, oldScoresBeside);
  if (!read.recognised) return {};
  auto kept = [&](int line) { return line < first || line > last; };
  if (read.olderLayout) {
    int scoreLines = 0;
    for (int line = 1; line <= 87; ++line) scoreLines += kept(line);
    if (scoreLines <= (oldScoresBeside ? 3 : 0)) return {};
    return "read as an older file with " + std::to_string(scoreLines) + " score lines in it";
  }
  // Release 3.3.0's files are read for the 17 maps it had: damage that makes this
  // program's version text that release's makes the file one of its files.
  const size_t records = read.version == "3.3.0" ? 17 : 29;
  for (size_t m = 0; m < records; ++m) {
    const int line = 1 + 3 * int(m);
    const ScoreRecord r = m < read.scores.size() ? read.scores[m] : ScoreRecord{-1, -1, -1};
    const ScoreRecord& g = good.scores[m];
    const std::pair<int, int> scores[] = {{r.countries, g.countries}, {r.cities, g.cities},
                                          {r.flags, g.flags}};
    for (int k = 0; k < 3; ++k) {
      if (!kept(line + k) || scores[k].first == scores[k].second) continue;
      if (m >= read.scores.size())
        return "read " + std::to_string(read.scores.size()) + " records, line " +
               std::to_string(line + k + 1) + " not among them";
      return "line " + std::to_string(line + k + 1) + " read as " + std::to_string(scores[k].first);
    }
  }
  return {};
}

// Damaged copies of a file tried on the reader, and those whose scores it lost.
struct Sweep {
  int cases = 0;
  std::vector<std::string> failures;
  void Check(const QByteArray& damaged, int first, int last, bool oldScoresBeside,
             const std::string& what) {
    ++cases;
    if (const std::string why = ScoresLost(damaged, first, last, oldScoresBeside); !why.empty())
      failures.push_back(what + ": " + why);
  }
  std::string FirstTen() const {
    std::string out = std::to_string(failures.size()) + " of " + std::to_string(cases) +
                      " files lost scores, first among them:";
    for (size_t n = 0; n < failures.size() && n < 10; ++n) out += "\n  " + failures[n];
    return out;
  }
};

// The lines of a file that damage to its bytes `first` to `last` reaches, from 0: those
// they are in, and the next one where the last of them is a line end, which joins it to
// them once damaged.
class LinesReached {
 public:
  explicit LinesReached(const QByteArray& file) : file_(file) {
    for (int line = 0; const char c : file) {
      lineOf_.push_back(line);
      if (c == '\n') ++line;
    }
  }
  int First(qsizetype first) const { return lineOf_[size_t(first)]; }
  int Last(qsizetype last) const { return lineOf_[size_t(last)] + (file_[last] == '\n'); }

 private:
  QByteArray file_;
  std::vector<int> lineOf_;
};

// A write lost in a crash leaves a run of zero bytes over a file, and a bad disk or a
// slip of the hand a byte changed. However a good file is damaged so, the reader either
// reads every score it still holds as it was, or tells the file as damaged, and the start
// keeps it as it is: read as an older file, or with fewer records than it holds, the next
// save wrote 0 over the scores. Every run of zero bytes over the file and every single bit
// flipped in it, with and without an older scores file beside it.
TEST(PrefsFile, EveryZeroRunAndFlippedBitReadsEveryScoreOrIsTold) {
  const QByteArray file = ThePreferences::FormatPrefsFile(GoodSettings());
  const LinesReached reached(file);
  for (const bool beside : {false, true}) {
    SCOPED_TRACE(beside ? "an older scores file beside it" : "no older scores file beside it");
    Sweep sweep;
    for (qsizetype start = 0; start < file.size(); ++start) {
      for (qsizetype end = start + 1; end <= file.size(); ++end) {
        QByteArray damaged = file;
        std::fill(damaged.begin() + start, damaged.begin() + end, '\0');
        sweep.Check(damaged, reached.First(start), reached.Last(end - 1), beside,
                    "bytes " + std::to_string(start) + " to " + std::to_string(end - 1) + " zero");
      }
    }
    for (qsizetype at = 0; at < file.size(); ++at) {
      for (int bit = 0; bit < 8; ++bit) {
        QByteArray damaged = file;
        damaged[at] = char(damaged[at] ^ (1 << bit));
        sweep.Check(damaged, reached.First(at), reached.Last(at), beside,
                    "bit " + std::to_string(bit) + " of byte " + std::to_string(at) + " flipped");
      }
    }
    EXPECT_EQ(sweep.cases, int(file.size() * (file.size() + 1) / 2 + file.size() * 8));
    EXPECT_TRUE(sweep.failures.empty()) << sweep.FirstTen();
  }
}

// Damage of other kinds over the start of a good file, at random, with and without an
// older version's scores file beside it: its first bytes written over with other bytes,
// line ends among them (a bad copy, a tool that wrote into the wrong file); its settings
// line replaced by lines of text; and lines added among the scores under a damaged first
// line (blank lines, notes, garbage). A file still holding the current layout's scores is
// no older version's file: taken for one, every score in it was written over with 0.
TEST(PrefsFile, OverwrittenStartsAndAddedLinesReadEveryScoreOrAreTold) {
  const QByteArray file = ThePreferences::FormatPrefsFile(GoodSettings());
  const LinesReached reached(file);
  const qsizetype settingsLength = file.indexOf('\n') + 1;
  std::mt19937 random(20261217);
  auto byteFrom = [&](std::string_view pool) { return pool[random() % pool.size()]; };
  // Any byte; or any byte but the zero byte (which tells a file apart by itself) and the
  // line ends, with line ends put in after.
  auto anyBytes = [&](qsizetype n, bool zeroAndLineEnds) {
    QByteArray bytes;
    while (bytes.size() < n) {
      const char c = char(random() & 0xff);
      if (zeroAndLineEnds || (c != '\0' && c != '\n' && c != '\r')) bytes += c;
    }
    return bytes;
  };
  const char* const lineEnds[] = {"\n", "\r", "\r\n"};
  // Text as a hand or a tool writes it: letters, digits, blanks, commas, full stops.
  const std::string_view textPool = "abcxyz XYZ#<=>0123456789.,,-;:";
  auto textLine = [&] {
    QByteArray line;
    for (int n = int(random() % 40); n > 0; --n) line += byteFrom(textPool);
    return line;
  };
  const char* const strayLines[] = {"", " ", "garbage", "# my settings", "<<<<<<< HEAD",
                                         "=======", "\t", "0x1F", "score: 5"};

  for (const bool beside : {false, true}) {
    SCOPED_TRACE(beside ? "an older scores file beside it" : "no older scores file beside it");
    Sweep overwritten, replaced, added;
    // The first K bytes written over, for every K to the whole file: pure random bytes,
    // and bytes with one or two line ends of each kind among them.
    for (qsizetype k = 1; k <= file.size(); ++k) {
      for (int round = 0; round < 8; ++round) {
        for (int kind = 0; kind < 4; ++kind) {
          QByteArray over = anyBytes(k, kind == 0);
          if (kind > 0) {
            const QByteArray end = lineEnds[kind - 1];
            for (int n = 1 + int(random() % 2); n > 0 && over.size() >= end.size(); --n)
              over.replace(qsizetype(random() % (over.size() - end.size() + 1)), end.size(), end);
          }
          QByteArray damaged = file;
          damaged.replace(0, k, over);
          overwritten.Check(damaged, 0, reached.Last(k - 1), beside,
                            "first " + std::to_string(k) + " bytes written over with " +
                                QByteArray(over).toHex(' ').left(60).toStdString());
        }
      }
    }
    // The settings line replaced by one to three lines of text or of any bytes.
    for (int n = 0; n < 1000; ++n) {
      QByteArray lines;
      const char* end = lineEnds[random() % 3];
      for (int count = 1 + int(random() % 3); count > 0; --count)
        lines += (random() % 2 ? textLine() : anyBytes(random() % 40, false)) + end;
      replaced.Check(lines + file.mid(settingsLength), 0, 0, beside,
                     "settings line replaced by " + lines.toHex(' ').left(90).toStdString());
    }
    // Lines added anywhere below a damaged first line.
    const QByteArray damagedFirstLines[] = {
        "xyz", "3.5", "", "3.2", "3.3.1", QByteArray(file.left(settingsLength - 1)).replace(",", ""),
        QByteArray(file.left(settingsLength - 1)).remove(5, 1),
        file.left(settingsLength - 1).chopped(10)};
    for (int n = 0; n < 1000; ++n) {
      std::vector<QByteArray> lines;
      for (const auto& line : ThePreferences::SplitLines(file)) lines.emplace_back(line.toByteArray());
      lines[0] = damagedFirstLines[random() % std::size(damagedFirstLines)];
      for (int count = 1 + int(random() % 3); count > 0; --count) {
        const QByteArray stray = random() % 4 ? QByteArray(strayLines[random() % std::size(strayLines)])
                                              : anyBytes(random() % 20, false);
        lines.insert(lines.begin() + 1 + qsizetype(random() % lines.size()), stray);
      }
      QByteArray damaged;
      for (const auto& line : lines) damaged += line + '\n';
      added.Check(damaged, 0, 0, beside, "lines added under " + lines[0].toStdString());
    }
    for (const Sweep* sweep : {&overwritten, &replaced, &added})
      EXPECT_TRUE(sweep->failures.empty()) << sweep->FirstTen();
  }
}

}  // namespace

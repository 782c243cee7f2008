// How the overlays lie on the English base: what each leaves English, what a
// switch keeps of the language before it, and which map names are copies.

#include "language_switch.h"

#include <algorithm>

namespace countries_test {
namespace {

using namespace TheCountries;

// One table cell that a language is expected to leave in English: `cells` points at the
// TheCountries vector named by `array`, `index` picks the cell, and `english` is the text it must
// hold after the switch.
struct EnglishCell {
    Language language;
    const char* array;
    std::vector<QString>* cells;
    int index;
    const char16_t* english;
};

// gtest calls this to print a parameter in failure messages; it writes the language name, the
// array name and the index, such as the language followed by OceaniaCountries(8).
void PrintTo(const EnglishCell& cell, std::ostream* out) {
    *out << NameOf(cell.language) << " " << cell.array << "(" << cell.index << ")";
}

// `#array` gives the table's name and `&TheCountries::array` takes the vector of the same name, so
// a misspelt array name fails to compile instead of pointing at another table.
#define LEFT(language, array, index, text) \
    EnglishCell{Language::language, #array, &TheCountries::array, index, text}

// Cells that a language does not translate, so they show the English base.
const EnglishCell kLeftToEnglish[] = {
    LEFT(French, AfricaCountries, 50, u"Seychelles"),
    LEFT(French, OceaniaCountries, 8, u"Palau"),
    LEFT(French, OceaniaCountries, 13, u"Tuvalu"),
    LEFT(French, OceaniaCountries, 14, u"Samoa"),
    LEFT(French, OceaniaCountries, 15, u"Tonga"),
    LEFT(French, OceaniaCountries, 17, u"Vanuatu"),
    LEFT(Italian, OceaniaCountries, 6, u"Singapore"),
    LEFT(Italian, OceaniaCountries, 7, u"Brunei"),
    LEFT(Italian, OceaniaCountries, 8, u"Palau"),
    LEFT(Italian, OceaniaCountries, 13, u"Tuvalu"),
    LEFT(Italian, OceaniaCountries, 14, u"Samoa"),
    LEFT(Italian, OceaniaCountries, 15, u"Tonga"),
    LEFT(Italian, OceaniaCountries, 17, u"Vanuatu"),
    LEFT(Dutch, CaribbeanCountries, 2, u"St. Kitts and Nevis"),
    LEFT(Spanish, MidEastCountries, 25, u"Bahrain"),
    LEFT(Spanish, Continents, 16, u"Spain"),
    LEFT(Russian, Continents, 27, u"Japan"),
    LEFT(Russian, Continents, 28, u"Brazil"),
    LEFT(Swedish, Continents, 27, u"Japan"),
    LEFT(Swedish, Continents, 28, u"Brazil"),
    LEFT(French, CentralCountries, 13, u"Cayman Islands"),
    LEFT(German, CentralCountries, 13, u"Cayman Islands"),
    LEFT(Italian, CentralCountries, 13, u"Cayman Islands"),
    LEFT(Japanese, CentralCountries, 13, u"Cayman Islands"),
    LEFT(Danish, CentralCountries, 13, u"Cayman Islands"),
    LEFT(Dutch, CentralCountries, 13, u"Cayman Islands"),
    LEFT(Spanish, CentralCountries, 13, u"Cayman Islands"),
    LEFT(Norwegian, CentralCountries, 13, u"Cayman Islands"),
    LEFT(Chinese, CentralCountries, 13, u"Cayman Islands"),
    LEFT(Russian, CentralCountries, 13, u"Cayman Islands"),
    LEFT(Swedish, CentralCountries, 13, u"Cayman Islands"),
};

class LeftToEnglish : public CountriesTestWithParam<EnglishCell> {};

TEST_P(LeftToEnglish, ShowsTheEnglishTextEvenAfterALanguageThatTranslatesIt) {
    const EnglishCell& cell = GetParam();
    // Japanese translates every one of these cells; Chinese stands in for it
    // before a switch to Japanese.
    const Language before = cell.language == Language::Japanese ? Language::Chinese : Language::Japanese;
    // The first switch fills the cell with a translation; the second must put the English base
    // back rather than keep what the previous language wrote.
    SwitchTo(before);
    SwitchTo(cell.language);
    // `english` is UTF-16, so the expected text is built with fromUtf16 and compared with the cell
    // as a whole.
    EXPECT_EQ((*cell.cells)[cell.index], QString::fromUtf16(cell.english));
}

INSTANTIATE_TEST_SUITE_P(Overlays, LeftToEnglish, ::testing::ValuesIn(kLeftToEnglish),
                         [](const auto& info) {
                             // Each test name is built from the language name, an underscore, the
                             // array name and the index. gtest needs these names to be distinct,
                             // so each (language, array, index) may appear only once in
                             // kLeftToEnglish.
                             return std::string(NameOf(info.param.language)) + "_" + info.param.array +
                                    std::to_string(info.param.index);
                         });

class EverySwitch : public CountriesTestWithParam<Language> {};

TEST_P(EverySwitch, GivesTheSameTablesWhateverLanguageCameBefore) {
    SwitchTo(GetParam());
    // The tables reached by switching straight to the parameter language are the reference; every
    // other starting language must give the same Snapshot.
    const std::vector<std::string> direct = Snapshot();
    for (Language before : AllLanguages()) {
        // The trace puts the earlier language into any failure, because one loop checks every
        // language.
        SCOPED_TRACE(NameOf(before));
        SwitchTo(before);
        SwitchTo(GetParam());
        EXPECT_EQ(Snapshot(), direct);
    }
}

TEST_P(EverySwitch, LeavesNothingBehindOnTheWayBackToEnglish) {
    // A trip out to any language and back to English must restore every table exactly, including
    // cells that the language left in English.
    SwitchTo(Language::English);
    const std::vector<std::string> english = Snapshot();
    SwitchTo(GetParam());
    SwitchTo(Language::English);
    EXPECT_EQ(Snapshot(), english);
}

// Map names 29 and 30 must stay empty whichever language is chosen.
TEST_P(EverySwitch, KeepsMapNames29And30Empty) {
    SwitchTo(GetParam());
    EXPECT_TRUE(Continents[29].isEmpty());
    EXPECT_TRUE(Continents[30].isEmpty());
}

TEST_P(EverySwitch, KeepsTheSharedJapanAndBrazilProvinces) {
    SwitchTo(Language::English);
    // The copies are taken in English; after the switch both province tables must match them
    // element for element.
    const std::vector<QString> japan = JapanCountries;
    const std::vector<QString> brazil = BrazilCountries;
    SwitchTo(GetParam());
    EXPECT_EQ(JapanCountries, japan);
    EXPECT_EQ(BrazilCountries, brazil);
}

INSTANTIATE_TEST_SUITE_P(Languages, EverySwitch, ::testing::ValuesIn(AllLanguages()),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

class SharedNamesOverlay : public CountriesTestWithParam<Language> {};

// Maps 24 to 28 are named after their countries as this language names them
// on the Asia, Europe and South America maps.
TEST_P(SharedNamesOverlay, NamesCountryMapsAfterTheCountries) {
    SwitchTo(GetParam());
    // Because these are equalities with country-table cells, a language that changes one of these
    // names must change the matching map name as well. Russian and Swedish are not in this suite's
    // list and are checked separately below.
    EXPECT_EQ(Continents[24], AsiaCountries[2]);
    EXPECT_EQ(Continents[25], EuropeCountries[37]);
    EXPECT_EQ(Continents[26], EuropeCountries[11]);
    EXPECT_EQ(Continents[27], AsiaCountries[5]);
    EXPECT_EQ(Continents[28], SouthCountries[0]);
}

// For the ten languages of this suite, the Switzerland and Norway province tables stay identical
// to the English ones.
TEST_P(SharedNamesOverlay, ShowsTheSharedSwitzerlandAndNorwayProvinces) {
    SwitchTo(Language::English);
    const std::vector<QString> switzerland = SwitzerlandCountries;
    const std::vector<QString> norway = NorwayCountries;
    SwitchTo(GetParam());
    EXPECT_EQ(SwitzerlandCountries, switzerland);
    EXPECT_EQ(NorwayCountries, norway);
}

INSTANTIATE_TEST_SUITE_P(Languages, SharedNamesOverlay,
                         ::testing::Values(Language::English, Language::French, Language::German,
                                           Language::Italian, Language::Japanese, Language::Danish,
                                           Language::Dutch, Language::Spanish, Language::Norwegian,
                                           Language::Chinese),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// French writes its own name at OceaniaCountries[6], and Italian leaves that cell in English (see
// kLeftToEnglish). The ASSERT confirms the French text is there first, so the second check proves
// the switch replaced it.
TEST_F(CountriesTest, FrenchThenItalianShowsSingaporeInEnglish) {
    SwitchTo(Language::French);
    ASSERT_EQ(OceaniaCountries[6], QStringLiteral("Singapour"));
    SwitchTo(Language::Italian);
    EXPECT_EQ(OceaniaCountries[6], QStringLiteral("Singapore"));
}

// Returns true if any UTF-16 unit lies in the Cyrillic block 0x0400–0x04FF; an empty string gives
// false.
bool HasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

TEST_F(CountriesTest, SwedishAfterRussianLeavesNoRussianText) {
    SwitchTo(Language::English);
    SwitchTo(Language::Russian);
    // The ASSERT shows that Russian did put Cyrillic into the tables, so finding none after
    // Swedish means Swedish overwrote every Russian cell. Every cell of every TextArray is
    // checked.
    ASSERT_TRUE(HasCyrillic(AsiaCountries[0]));
    SwitchTo(Language::Swedish);
    for (const TextArray& array : TextArrays())
        for (std::size_t i = 0; i < array.cells->size(); ++i)
            EXPECT_FALSE(HasCyrillic((*array.cells)[i])) << array.name << "(" << i << ")";
}

// Russian and Swedish write the Switzerland, China and Norway provinces
// themselves, with the shared names, and never copy map names 27 and 28.
TEST_F(CountriesTest, RussianAndSwedishKeepEnglishJapanAndBrazilMapNames) {
    // Each round starts from French, so a French name copied into map 27 or 28 would show up in
    // place of the English one.
    for (Language language : {Language::Russian, Language::Swedish}) {
        SCOPED_TRACE(NameOf(language));
        SwitchTo(Language::French);
        SwitchTo(language);
        EXPECT_EQ(Continents[27], QStringLiteral("Japan"));
        EXPECT_EQ(Continents[28], QStringLiteral("Brazil"));
        // Map 28 stays "Brazil" while the South America table's first cell differs from it, so
        // these languages do not copy that cell into the map name as the other languages do.
        EXPECT_NE(Continents[28], SouthCountries[0]);
        // Map 24 is still a copy of the Asia name in these languages.
        EXPECT_EQ(Continents[24], AsiaCountries[2]);
    }
}

TEST_F(CountriesTest, ChinaProvincesReturnToTheSharedNamesAfterChinese) {
    SwitchTo(Language::English);
    const std::vector<QString> shared = ChinaCountries;
    // Every round switches to Chinese again. The ASSERT checks that the first China province is in
    // Chinese before moving on, so each following language is tested on restoring the shared
    // names.
    for (Language next : {Language::French, Language::Russian, Language::Swedish, Language::English}) {
        SCOPED_TRACE(NameOf(next));
        SwitchTo(Language::Chinese);
        ASSERT_EQ(ChinaCountries[0], QString::fromUtf16(u"新疆"));
        SwitchTo(next);
        EXPECT_EQ(ChinaCountries, shared);
    }
}

TEST_F(CountriesTest, ChineseTranslatesOnlyTheChinaProvinces) {
    SwitchTo(Language::English);
    const std::vector<QString> china = ChinaCountries;
    const std::vector<QString> switzerland = SwitzerlandCountries;
    const std::vector<QString> norway = NorwayCountries;
    const std::vector<QString> japan = JapanCountries;
    SwitchTo(Language::Chinese);
    // Every China province must differ from English. Comparing by index relies on the table
    // keeping its English size.
    for (std::size_t i = 0; i < china.size(); ++i)
        EXPECT_NE(ChinaCountries[i], china[i]) << i;
    EXPECT_EQ(SwitzerlandCountries, switzerland);
    EXPECT_EQ(NorwayCountries, norway);
    EXPECT_EQ(JapanCountries, japan);
}

// A whole table that a language leaves in English apart from the indices in `translated`; an empty
// list means that every cell stays English.
struct EnglishMap {
    Language language;
    const char* array;
    std::vector<QString>* cells;
    std::vector<int> translated;  // the cells that do not keep the English text
};

void PrintTo(const EnglishMap& map, std::ostream* out) { *out << NameOf(map.language) << " " << map.array; }

#define MAP(language, array, ...) EnglishMap{Language::language, #array, &TheCountries::array, {__VA_ARGS__}}

// Maps that a language writes with the English texts, whole or nearly.
const EnglishMap kEnglishMaps[] = {
    MAP(German, AustraliaCountries),
    MAP(German, CanadaCountries),
    MAP(German, SpainCountries),
    MAP(German, USACountries),
    MAP(Italian, SpainCountries),
    MAP(Danish, FranceCountries, 21),
    MAP(Danish, USACountries, 2),
    MAP(Dutch, USACountries, 2, 7, 11, 12, 34, 35, 39),
    MAP(Dutch, CentralCountries, 11),
    MAP(Norwegian, USACountries),
    MAP(Norwegian, FranceCountries, 21),
    MAP(Russian, CanadaCountries),
    MAP(Russian, CaribbeanCountries, 0),
    MAP(Russian, FranceCountries),
    MAP(Russian, GermanyCountries),
    MAP(Russian, ItalyCountries),
    MAP(Russian, SpainCountries),
    MAP(Swedish, FranceCountries),
    MAP(Swedish, GermanyCountries),
    MAP(Swedish, ItalyCountries),
    MAP(Swedish, USACountries),
    MAP(Swedish, SpainCountries),
};

class EnglishMaps : public CountriesTestWithParam<EnglishMap> {};

TEST_P(EnglishMaps, KeepTheEnglishNamesButTheTranslatedOnes) {
    const EnglishMap& map = GetParam();
    SwitchTo(Language::English);
    // A copy is taken in English before the switch, because `cells` points at the live table that
    // the switch rewrites.
    const std::vector<QString> english = *map.cells;
    SwitchTo(map.language);
    for (std::size_t i = 0; i < english.size(); ++i) {
        const bool translated =
            std::find(map.translated.begin(), map.translated.end(), int(i)) != map.translated.end();
        // Each cell must match English exactly when its index is not listed, and must differ when
        // it is listed. For Dutch USACountries, cell 2 must change and cell 3 must stay the same,
        // so a listed cell that stays English also fails.
        EXPECT_EQ((*map.cells)[i] == english[i], !translated) << i << " " << (*map.cells)[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Overlays, EnglishMaps, ::testing::ValuesIn(kEnglishMaps),
                         [](const auto& info) {
                             return std::string(NameOf(info.param.language)) + "_" + info.param.array;
                         });

TEST_F(CountriesTest, JapaneseTranslatesEveryPlaceButTheCaymanIslands) {
    SwitchTo(Language::English);
    // The English copy of every table, in the order TextArrays() returns them. The loop below
    // relies on that order, so that `english[a]` belongs to `TextArrays()[a]`.
    std::vector<std::vector<QString>> english;
    for (const TextArray& array : TextArrays())
        english.push_back(*array.cells);
    SwitchTo(Language::Japanese);
    for (std::size_t a = 0; a < TextArrays().size(); ++a) {
        const TextArray& array = TextArrays()[a];
        const std::string name = array.name;
        // These tables are left out of the check.
        if (name == "EnglishAsk" || name == "Continents" || name == "ChinaCountries" ||
            name == "NorwayCountries" || name == "SwitzerlandCountries" || name == "JapanCountries" ||
            name == "BrazilCountries")
            continue;
        for (std::size_t i = 0; i < english[a].size(); ++i) {
            // Only CentralCountries cell 13 may keep its English text, which matches the Japanese
            // Cayman Islands row of kLeftToEnglish. Every other cell must differ from English.
            const bool cayman = array.cells == &CentralCountries && i == 13;
            EXPECT_EQ((*array.cells)[i] == english[a][i], cayman) << name << "(" << i << ")";
        }
    }
}

}  // namespace
}  // namespace countries_test

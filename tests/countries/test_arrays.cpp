/*
 * Checks the shape of TheCountries' arrays: CreateArrays leaves each one empty at a fixed size, no
 * language switch resizes any of them, the English base fills every text cell except two, and the
 * fillers throw std::logic_error when an array has been cleared. kTextSizes and kFlagSizes are
 * compared with TextArrays and FlagArrays by position, so their order has to follow those lists.
 */
#include "language_switch.h"

#include <stdexcept>

namespace countries_test {
namespace {

using namespace TheCountries;

struct ArraySize {
    const char* name;
    std::size_t cells;
};

// Upper bound + 1 of every array.
const ArraySize kTextSizes[] = {
    {"EuropeCountries", 45}, {"EnglishAsk", 4}, {"NorthCountries", 4}, {"SouthCountries", 14},
    {"AsiaCountries", 18}, {"AfricaCountries", 55}, {"CaribbeanCountries", 14},
    {"OceaniaCountries", 24}, {"MidEastCountries", 26}, {"CentralCountries", 14},
    {"SolarCountries", 10}, {"USACountries", 50}, {"ItalyCountries", 20},
    {"GermanyCountries", 16}, {"FranceCountries", 22}, {"CanadaCountries", 13},
    {"AustraliaCountries", 8}, {"Continents", 31}, {"SpainCountries", 16},
    {"ChinaCountries", 34}, {"NorwayCountries", 19}, {"SwitzerlandCountries", 26},
    {"JapanCountries", 9}, {"BrazilCountries", 26},
};

// Each flag array has the length of the text array it belongs to, for instance 55 for Africa and
// 14 for both Central and Caribbean.
const ArraySize kFlagSizes[] = {
    {"EuropeGrammarFlag", 45}, {"NorthGrammarFlag", 4}, {"SouthGrammarFlag", 14},
    {"AsiaGrammarFlag", 18}, {"OceaniaGrammarFlag", 24}, {"AfricaGrammarFlag", 55},
    {"MidEastGrammarFlag", 26}, {"CentralGrammarFlag", 14}, {"CaribGrammarFlag", 14},
    {"AustraliaGrammarFlag", 8},
};

TEST_F(CountriesTest, ArraysStartEmptyAtTheirFinalSize) {
    // Asserting the count first lets the loop index TextArrays by a; ASSERT_STREQ below stops at
    // the first entry out of step with kTextSizes.
    ASSERT_EQ(TextArrays().size(), std::size(kTextSizes));
    for (std::size_t a = 0; a < std::size(kTextSizes); ++a) {
        const TextArray& array = TextArrays()[a];
        SCOPED_TRACE(array.name);
        ASSERT_STREQ(array.name, kTextSizes[a].name);
        EXPECT_EQ(array.cells->size(), kTextSizes[a].cells);
        for (const QString& cell : *array.cells)
            EXPECT_TRUE(cell.isEmpty());
    }
    ASSERT_EQ(FlagArrays().size(), std::size(kFlagSizes));
    for (std::size_t a = 0; a < std::size(kFlagSizes); ++a) {
        const FlagArray& array = FlagArrays()[a];
        SCOPED_TRACE(array.name);
        ASSERT_STREQ(array.name, kFlagSizes[a].name);
        EXPECT_EQ(array.cells->size(), kFlagSizes[a].cells);
        for (int flag : *array.cells)
            EXPECT_EQ(flag, 0);
    }
}

TEST_F(CountriesTest, NoLanguageChangesTheSizeOfAnArray) {
    for (Language language : AllLanguages()) {
        SCOPED_TRACE(NameOf(language));
        SwitchTo(language);
        for (std::size_t a = 0; a < std::size(kTextSizes); ++a)
            EXPECT_EQ(TextArrays()[a].cells->size(), kTextSizes[a].cells) << kTextSizes[a].name;
        for (std::size_t a = 0; a < std::size(kFlagSizes); ++a)
            EXPECT_EQ(FlagArrays()[a].cells->size(), kFlagSizes[a].cells) << kFlagSizes[a].name;
    }
}

// After English alone every text cell in every array is filled, EnglishAsk included; only
// Continents cells 29 and 30, the last two of its 31, stay empty.
TEST_F(CountriesTest, EnglishBaseLeavesOnlyMapNames29And30Empty) {
    SwitchTo(Language::English);
    for (const TextArray& array : TextArrays()) {
        for (std::size_t i = 0; i < array.cells->size(); ++i) {
            const bool unused = array.cells == &Continents && i >= 29;
            EXPECT_EQ((*array.cells)[i].isEmpty(), unused) << array.name << "(" << i << ")";
        }
    }
}

// A French switch followed by CreateArrays must leave filled cells empty again and flags back at
// 0, as at program start.
TEST_F(CountriesTest, CreatingTheArraysAgainEmptiesThem) {
    SwitchTo(Language::French);
    CreateArrays();
    EXPECT_TRUE(AsiaCountries[5].isEmpty());
    EXPECT_TRUE(Continents[27].isEmpty());
    EXPECT_EQ(EuropeGrammarFlag[3], 0);
}

// Clearing AfricaCountries makes both the English base and an overlay throw. CreateArrays then
// restores it, so only the cleared flag array is left to make SetGrammarFlags throw.
TEST_F(CountriesTest, FillingBeforeTheArraysExistFails) {
    AfricaCountries.clear();
    EXPECT_THROW(SetAllEnglish(), std::logic_error);
    EXPECT_THROW(SetAllFrench(), std::logic_error);

    CreateArrays();
    NorthGrammarFlag.clear();
    EXPECT_THROW(SetGrammarFlags(), std::logic_error);
}

}  // namespace
}  // namespace countries_test

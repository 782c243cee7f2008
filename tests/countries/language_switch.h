/*
 * Switches TheCountries to any of the twelve languages the way the program does, and gives the
 * tests labelled handles on all of its arrays. SwitchTo always runs the English base and the
 * grammar flags before a language's overlay, so every overlay lands on the English base and flags.
 * TextArrays and FlagArrays list pointers to the module's vectors in a fixed order, which other
 * tests match position by position. Snapshot flattens them into one labelled string per cell. The
 * fixtures call CreateArrays in SetUp, so every test begins with empty arrays.
 */
#pragma once

// What a language switch does to TheCountries: the English base, the grammar
// flags, then the chosen language's overlay (the disputed-name choice that
// follows in the program is not part of these tables).

#include "places/the_countries.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Lets gtest print a QString in a failure message as quoted UTF-8 text instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace countries_test {

enum class Language {
    English, French, German, Italian, Japanese, Danish, Dutch, Spanish, Norwegian, Chinese, Russian, Swedish
};

// Looks the name up by the enumerator's value, so the strings must stay in the order of the enum,
// and the argument must be one of the twelve enumerators.
inline const char* NameOf(Language language) {
    static const char* const names[] = {"English", "French", "German", "Italian", "Japanese", "Danish",
                                        "Dutch", "Spanish", "Norwegian", "Chinese", "Russian", "Swedish"};
    return names[int(language)];
}

// All twelve languages in enum order, English first, built once.
inline const std::vector<Language>& AllLanguages() {
    static const std::vector<Language> all = {
        Language::English, Language::French, Language::German, Language::Italian,
        Language::Japanese, Language::Danish, Language::Dutch, Language::Spanish,
        Language::Norwegian, Language::Chinese, Language::Russian, Language::Swedish};
    return all;
}

// English stops after the base and the flags; every other language also runs its overlay, which
// for Norwegian is SetAllNorway.
inline void SwitchTo(Language language) {
    using namespace TheCountries;
    SetAllEnglish();
    SetGrammarFlags();
    switch (language) {
    case Language::English: break;
    case Language::French: SetAllFrench(); break;
    case Language::German: SetAllGerman(); break;
    case Language::Italian: SetAllItalian(); break;
    case Language::Japanese: SetAllJapanese(); break;
    case Language::Danish: SetAllDanish(); break;
    case Language::Dutch: SetAllDutch(); break;
    case Language::Spanish: SetAllSpanish(); break;
    case Language::Norwegian: SetAllNorway(); break;
    case Language::Chinese: SetAllChinese(); break;
    case Language::Russian: SetAllRussian(); break;
    case Language::Swedish: SetAllSwedish(); break;
    }
}

// Holds a pointer to the module's vector itself, so it sees the current cells after every
// CreateArrays or switch.
struct TextArray {
    const char* name;
    std::vector<QString>* cells;
};

// Built once on first call; the array tests follow this order position by position.
inline const std::vector<TextArray>& TextArrays() {
    using namespace TheCountries;
    static const std::vector<TextArray> arrays = {
        {"EuropeCountries", &EuropeCountries}, {"EnglishAsk", &EnglishAsk},
        {"NorthCountries", &NorthCountries}, {"SouthCountries", &SouthCountries},
        {"AsiaCountries", &AsiaCountries}, {"AfricaCountries", &AfricaCountries},
        {"CaribbeanCountries", &CaribbeanCountries}, {"OceaniaCountries", &OceaniaCountries},
        {"MidEastCountries", &MidEastCountries}, {"CentralCountries", &CentralCountries},
        {"SolarCountries", &SolarCountries}, {"USACountries", &USACountries},
        {"ItalyCountries", &ItalyCountries}, {"GermanyCountries", &GermanyCountries},
        {"FranceCountries", &FranceCountries}, {"CanadaCountries", &CanadaCountries},
        {"AustraliaCountries", &AustraliaCountries}, {"Continents", &Continents},
        {"SpainCountries", &SpainCountries}, {"ChinaCountries", &ChinaCountries},
        {"NorwayCountries", &NorwayCountries}, {"SwitzerlandCountries", &SwitzerlandCountries},
        {"JapanCountries", &JapanCountries}, {"BrazilCountries", &BrazilCountries}};
    return arrays;
}

struct FlagArray {
    const char* name;
    std::vector<int>* cells;
};

inline const std::vector<FlagArray>& FlagArrays() {
    using namespace TheCountries;
    static const std::vector<FlagArray> arrays = {
        {"EuropeGrammarFlag", &EuropeGrammarFlag}, {"NorthGrammarFlag", &NorthGrammarFlag},
        {"SouthGrammarFlag", &SouthGrammarFlag}, {"AsiaGrammarFlag", &AsiaGrammarFlag},
        {"OceaniaGrammarFlag", &OceaniaGrammarFlag}, {"AfricaGrammarFlag", &AfricaGrammarFlag},
        {"MidEastGrammarFlag", &MidEastGrammarFlag}, {"CentralGrammarFlag", &CentralGrammarFlag},
        {"CaribGrammarFlag", &CaribGrammarFlag}, {"AustraliaGrammarFlag", &AustraliaGrammarFlag}};
    return arrays;
}

// Every cell of the module, texts and flags, labelled so that a difference
// names its cell.
inline std::vector<std::string> Snapshot() {
    // Text cells come before flag cells, each as Name(index) followed by the text or the flag
    // number, for example EuropeCountries(0) Iceland after an English switch.
    std::vector<std::string> cells;
    for (const TextArray& array : TextArrays())
        for (std::size_t i = 0; i < array.cells->size(); ++i)
            cells.push_back(std::string(array.name) + "(" + std::to_string(i) + ") " +
                            (*array.cells)[i].toStdString());
    for (const FlagArray& array : FlagArrays())
        for (std::size_t i = 0; i < array.cells->size(); ++i)
            cells.push_back(std::string(array.name) + "(" + std::to_string(i) + ") " +
                            std::to_string((*array.cells)[i]));
    return cells;
}

// A fresh start for every test, as at program start.
class CountriesTest : public ::testing::Test {
protected:
    void SetUp() override { TheCountries::CreateArrays(); }
};

// The same reset for value-parameterized suites.
template <typename Param>
class CountriesTestWithParam : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override { TheCountries::CreateArrays(); }
};

}  // namespace countries_test

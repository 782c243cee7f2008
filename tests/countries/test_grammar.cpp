// The English question openings: "Where is ", "Where is the ", "Where are ",
// "Where are the " by a place's grammar flag, followed directly by its name.

#include "language_switch.h"

#include <algorithm>
#include <iterator>

namespace countries_test {
namespace {

using namespace TheCountries;

// One place with a non-default English opening: the flag array's name for the test name, pointers
// to its flag and name arrays, the index shared by both, and the full expected question.
struct FlaggedPlace {
    const char* array;
    std::vector<int>* flags;
    std::vector<QString>* names;
    int index;
    const char* question;
};

// Shows a failing parameter as its question instead of a dump of the struct's bytes.
void PrintTo(const FlaggedPlace& place, std::ostream* out) { *out << place.question; }

// Stringizes the flag array's name with #flags and takes the addresses of the two TheCountries
// arrays, so each entry names its arrays once.
#define ASKED(flags, names, index, question) \
    FlaggedPlace{#flags, &TheCountries::flags, &TheCountries::names, index, question}

// Every place whose English question is not "Where is <name>?".
const FlaggedPlace kFlaggedPlaces[] = {
    ASKED(NorthGrammarFlag, NorthCountries, 0, "Where is the United States of America?"),
    ASKED(CentralGrammarFlag, CentralCountries, 11, "Where is the Dominican Republic?"),
    ASKED(CentralGrammarFlag, CentralCountries, 12, "Where are the Bahamas?"),
    ASKED(CentralGrammarFlag, CentralCountries, 13, "Where are the Cayman Islands?"),
    ASKED(CaribGrammarFlag, CaribbeanCountries, 1, "Where are the British Virgin Islands?"),
    ASKED(CaribGrammarFlag, CaribbeanCountries, 2, "Where are St. Kitts and Nevis?"),
    ASKED(CaribGrammarFlag, CaribbeanCountries, 4, "Where are Antigua and Barbuda?"),
    ASKED(CaribGrammarFlag, CaribbeanCountries, 9, "Where are St. Vincent and the Grenadines?"),
    ASKED(CaribGrammarFlag, CaribbeanCountries, 12, "Where are Trinidad and Tobago?"),
    ASKED(CaribGrammarFlag, CaribbeanCountries, 13, "Where are the Netherlands Antilles?"),
    ASKED(SouthGrammarFlag, SouthCountries, 13, "Where are the Falkland Islands?"),
    ASKED(EuropeGrammarFlag, EuropeCountries, 2, "Where is the United Kingdom?"),
    ASKED(EuropeGrammarFlag, EuropeCountries, 3, "Where are the Netherlands?"),
    ASKED(EuropeGrammarFlag, EuropeCountries, 14, "Where is the Czech Republic?"),
    ASKED(EuropeGrammarFlag, EuropeCountries, 43, "Where is the Vatican City?"),
    ASKED(AfricaGrammarFlag, AfricaCountries, 4, "Where is the Gambia?"),
    ASKED(AfricaGrammarFlag, AfricaCountries, 29, "Where is the Democratic Republic of the Congo?"),
    ASKED(AfricaGrammarFlag, AfricaCountries, 30, "Where is the Republic of the Congo?"),
    ASKED(AfricaGrammarFlag, AfricaCountries, 48, "Where is the Central African Republic?"),
    ASKED(AfricaGrammarFlag, AfricaCountries, 50, "Where are the Seychelles?"),
    ASKED(AfricaGrammarFlag, AfricaCountries, 53, "Where are the Canary Islands?"),
    ASKED(MidEastGrammarFlag, MidEastCountries, 14, "Where are the United Arab Emirates?"),
    ASKED(AsiaGrammarFlag, AsiaCountries, 17, "Where are the Maldives?"),
    ASKED(OceaniaGrammarFlag, OceaniaCountries, 2, "Where are the Philippines?"),
    ASKED(OceaniaGrammarFlag, OceaniaCountries, 10, "Where are the Federated States of Micronesia?"),
    ASKED(OceaniaGrammarFlag, OceaniaCountries, 11, "Where are the Solomon Islands?"),
    ASKED(OceaniaGrammarFlag, OceaniaCountries, 12, "Where are the Marshall Islands?"),
    ASKED(OceaniaGrammarFlag, OceaniaCountries, 19, "Where are the Northern Mariana Islands?"),
    ASKED(AustraliaGrammarFlag, AustraliaCountries, 2, "Where is the Northern Territory?"),
    ASKED(AustraliaGrammarFlag, AustraliaCountries, 7, "Where is the Australian Capital Territory?"),
};

// The English question as the quiz builds it from a place's flag and label.
QString EnglishQuestion(const std::vector<int>& flags, const std::vector<QString>& names, int index) {
    // The flag selects the opening in EnglishAsk, the name follows directly and a question mark
    // closes it. at() throws std::out_of_range on a flag or index outside its vector, so a bad
    // cell fails the test. Europe 3, with the opening Where are the and the name Netherlands,
    // gives Where are the Netherlands?
    return EnglishAsk.at(std::size_t(flags.at(std::size_t(index)))) + names.at(std::size_t(index)) + u'?';
}

// Inherits the CreateArrays reset, so each parameter starts from empty arrays.
class FlaggedPlaces : public CountriesTestWithParam<FlaggedPlace> {};

TEST_P(FlaggedPlaces, AreAskedWithTheirOwnOpening) {
    const FlaggedPlace& place = GetParam();
    SwitchTo(Language::English);
    EXPECT_EQ(EnglishQuestion(*place.flags, *place.names, place.index), QString::fromUtf8(place.question));
}

// Names each instance by flag array and index, such as EuropeGrammarFlag3; every pair occurs once
// in kFlaggedPlaces, so the names are unique.
INSTANTIATE_TEST_SUITE_P(English, FlaggedPlaces, ::testing::ValuesIn(kFlaggedPlaces),
                         [](const auto& info) {
                             return std::string(info.param.array) + std::to_string(info.param.index);
                         });

TEST_F(CountriesTest, EveryOtherPlaceIsAskedWhereIs) {
    SwitchTo(Language::English);
    int others = 0;
    for (const FlagArray& array : FlagArrays()) {
        for (std::size_t i = 0; i < array.cells->size(); ++i) {
            // A cell counts as flagged when some entry points at this very flag vector and has
            // this index; pointer identity tells apart arrays of equal size.
            const bool flagged = std::any_of(std::begin(kFlaggedPlaces), std::end(kFlaggedPlaces),
                                             [&](const FlaggedPlace& p) {
                                                 return p.flags == array.cells && p.index == int(i);
                                             });
            if (!flagged) {
                EXPECT_EQ((*array.cells)[i], AskWhereIs) << array.name << "(" << i << ")";
                ++others;
            }
        }
    }
    // The flag arrays hold 45+4+14+18+24+55+26+14+14+8 = 222 cells, and 30 of them are flagged,
    // leaving 192. A different count means an array was resized or an entry of kFlaggedPlaces no
    // longer matches a cell.
    EXPECT_EQ(others, 192);
}

TEST_F(CountriesTest, OpeningsEndInOneBlankBeforeTheName) {
    SwitchTo(Language::English);
    // AskWhereIs and the other three constants index EnglishAsk; every opening ends in exactly one
    // blank, so the name can follow without a separator.
    EXPECT_EQ(EnglishAsk[AskWhereIs], QStringLiteral("Where is "));
    EXPECT_EQ(EnglishAsk[AskWhereIsThe], QStringLiteral("Where is the "));
    EXPECT_EQ(EnglishAsk[AskWhereAre], QStringLiteral("Where are "));
    EXPECT_EQ(EnglishAsk[AskWhereAreThe], QStringLiteral("Where are the "));
    // Iceland, Europe 0, takes the default opening.
    EXPECT_EQ(EnglishQuestion(EuropeGrammarFlag, EuropeCountries, 0), QStringLiteral("Where is Iceland?"));
}

// Burma and Myanmar are both asked "Where is ...?".
TEST_F(CountriesTest, TheDisputedAsiaPlaceIsAskedWhereIs) {
    SwitchTo(Language::English);
    // Checked under English only; the next test shows that the flags do not change with the
    // language.
    EXPECT_EQ(AsiaGrammarFlag[11], AskWhereIs);
}

// The English flags and openings are copied before any other switch. After each language, English
// included, every flag array and all four openings must equal those copies.
TEST_F(CountriesTest, FlagsAndOpeningsAreTheSameInEveryLanguage) {
    SwitchTo(Language::English);
    std::vector<std::vector<int>> english;
    for (const FlagArray& array : FlagArrays())
        english.push_back(*array.cells);
    const std::vector<QString> openings = EnglishAsk;
    for (Language language : AllLanguages()) {
        SCOPED_TRACE(NameOf(language));
        SwitchTo(language);
        for (std::size_t a = 0; a < FlagArrays().size(); ++a)
            EXPECT_EQ(*FlagArrays()[a].cells, english[a]) << FlagArrays()[a].name;
        EXPECT_EQ(EnglishAsk, openings);
    }
}

}  // namespace
}  // namespace countries_test

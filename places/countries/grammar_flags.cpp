// The English question openings and the grammar flag of every place that
// English asks about with an article or in the plural; every other place is 0.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

constexpr Text Openings[] = {
    u"Where is ",  // AskWhereIs
    u"Where is the ",  // AskWhereIsThe
    u"Where are ",  // AskWhereAre
    u"Where are the ",  // AskWhereAreThe
};

// 0 United States of America: 1
constexpr int North[] = {
    1, 0, 0, 0,
};

// 13 Falkland Islands: 3
constexpr int South[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 3,
};

// 2 United Kingdom: 1; 3 Netherlands: 3; 14 Czech Republic: 1; 43 Vatican City: 1
constexpr int Europe[] = {
    0, 0, 1, 3, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 1, 0,
};

// 17 Maldives: 3
constexpr int Asia[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 3,
};

// 4 Gambia: 1; 29 Democratic Republic of the Congo: 1; 30 Republic of the Congo: 1; 48 Central African Republic: 1; 50 Seychelles: 3; 53 Canary Islands: 3
constexpr int Africa[] = {
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
    3, 0, 0, 3, 0,
};

// 11 Dominican Republic: 1; 12 Bahamas: 3; 13 Cayman Islands: 3
constexpr int Central[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 3, 3,
};

// 1 British Virgin Islands: 3; 2 St. Kitts and Nevis: 2; 4 Antigua and Barbuda: 2; 9 St. Vincent and the Grenadines: 2; 12 Trinidad and Tobago: 2; 13 Netherland Antilles: 3
constexpr int Carib[] = {
    0, 3, 2, 0, 2, 0, 0, 0, 0, 2,
    0, 0, 2, 3,
};

// 14 United Arab Emirates: 3
constexpr int MidEast[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 3, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0,
};

// 2 Philippines: 3; 10 Federated States of Micronesia: 3; 11 Solomon Islands: 3; 12 Marshall Islands: 3; 19 Northern Mariana Islands: 3
constexpr int Oceania[] = {
    0, 0, 3, 0, 0, 0, 0, 0, 0, 0,
    3, 3, 3, 0, 0, 0, 0, 0, 0, 3,
    0, 0, 0, 0,
};

// 2 Northern Territory: 1; 7 Australian Capital Territory: 1
constexpr int Australia[] = {
    0, 0, 1, 0, 0, 0, 0, 1,
};

}  // namespace

constexpr GrammarTables Grammar{
    Openings,
    {North, South, Europe, Asia, Africa, Central, Carib, MidEast, Oceania, Australia},
};

}  // namespace TheCountries::Names

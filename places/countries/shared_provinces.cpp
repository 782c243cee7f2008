// Province names that most languages share.

#include "places/countries/name_tables.h"

namespace TheCountries::Names {
namespace {

// Switzerland holds 26 names at positions 0 to 25. The trailing numbers are those positions, so
// inserting or removing an entry shifts every later index. The Swedish file defines its own copy
// of this table in the same order.
constexpr Text Switzerland[] = {
    u"Geneva",  // 0
    u"Vaud",  // 1
    u"Neuchâtel",  // 2
    u"Fribourg",  // 3
    u"Valais",  // 4
    u"Berne",  // 5
    u"Jura",  // 6
    u"Basle-City",  // 7
    u"Basle-Country",  // 8
    u"Solothurn",  // 9
    u"Argovia",  // 10
    u"Lucerne",  // 11
    u"Obwald",  // 12
    u"Nidwald",  // 13
    u"Uri",  // 14
    u"Ticino",  // 15
    u"Grisons",  // 16
    u"Glarus",  // 17
    u"Schwyz",  // 18
    u"Zug",  // 19
    u"Zurich",  // 20
    u"Schaffhausen",  // 21
    u"Thurgovia",  // 22
    u"St. Gall",  // 23
    u"Outer Rhodes",  // 24
    u"Inner Rhodes",  // 25
};

// China holds 34 names at positions 0 to 33 and follows the same positional rule. It sits in the
// unnamed namespace, so other translation units can reach it only through Shared below.
constexpr Text China[] = {
    u"Xinjiang",  // 0
    u"Tibet",  // 1
    u"Qinghai",  // 2
    u"Gansu",  // 3
    u"Sichuan",  // 4
    u"Yunnan",  // 5
    u"Guangxi",  // 6
    u"Guizhou",  // 7
    u"Chongqing",  // 8
    u"Shaanxi",  // 9
    u"Ningxia",  // 10
    u"Inner Mongolia",  // 11
    u"Shanxi",  // 12
    u"Henan",  // 13
    u"Hubei",  // 14
    u"Fujian",  // 15
    u"Guangdong",  // 16
    u"Hunan",  // 17
    u"Taiwan",  // 18
    u"Zhejiang",  // 19
    u"Jiangxi",  // 20
    u"Anhui",  // 21
    u"Jiangsu",  // 22
    u"Shanghai",  // 23
    u"Shandong",  // 24
    u"Hebei",  // 25
    u"Beijing",  // 26
    u"Tianjin",  // 27
    u"Liaoning",  // 28
    u"Jilin",  // 29
    u"Heilongjiang",  // 30
    u"Hainan",  // 31
    u"Hong Kong",  // 32
    u"Macau",  // 33
};

// Norway holds 19 names at positions 0 to 18. Its entries are bare literals with no English gloss,
// unlike the per-language tables.
constexpr Text Norway[] = {
    u"Finnmark",  // 0
    u"Troms",  // 1
    u"Nordland",  // 2
    u"Nord-Trøndelag",  // 3
    u"Sør-Trøndelag",  // 4
    u"Hedmark",  // 5
    u"Oslo",  // 6
    u"Østfold",  // 7
    u"Vestfold",  // 8
    u"Oppland",  // 9
    u"Møre og Romsdal",  // 10
    u"Sogn og Fjordane",  // 11
    u"Hordaland",  // 12
    u"Buskerud",  // 13
    u"Telemark",  // 14
    u"Rogaland",  // 15
    u"Vest-Agder",  // 16
    u"Aust-Agder",  // 17
    u"Svalbard",  // 18
};

// Japan holds nine names at positions 0 to 8. It is passed to Shared as its own member rather than
// inside the brace group.
constexpr Text Japan[] = {
    u"Hokkaido",  // 0
    u"Tohoku",  // 1
    u"Kanto",  // 2
    u"Chubu",  // 3
    u"Kansai",  // 4
    u"Chugoku",  // 5
    u"Shikoku",  // 6
    u"Kyushu",  // 7
    u"Okinawa",  // 8
};

// Brazil holds 26 names at positions 0 to 25 and is also passed to Shared as its own member.
constexpr Text Brazil[] = {
    u"Roraima",  // 0
    u"Amazonas",  // 1
    u"Pará",  // 2
    u"Amapá",  // 3
    u"Acre",  // 4
    u"Rondônia",  // 5
    u"Mato Grosso",  // 6
    u"Mato Grosso do Sul",  // 7
    u"Rio Grande do Sul",  // 8
    u"Goiás",  // 9
    u"Tocantins",  // 10
    u"Maranhão",  // 11
    u"Piauí",  // 12
    u"Ceará",  // 13
    u"Rio Grande do Norte",  // 14
    u"Paraíba",  // 15
    u"Pernambuco",  // 16
    u"Alagoas",  // 17
    u"Sergipe",  // 18
    u"Bahia",  // 19
    u"Minas Gerais",  // 20
    u"Espírito Santo",  // 21
    u"Rio de Janeiro",  // 22
    u"São Paulo",  // 23
    u"Paraná",  // 24
    u"Santa Catarina",  // 25
};

}  // namespace

// Aggregate initialization is positional. The brace group takes Switzerland, China and Norway in
// that order, then Japan and Brazil fill the next two members, so reordering any argument binds a
// table to a different member.
constexpr SharedNames Shared{
    {Switzerland, China, Norway},
    Japan,
    Brazil,
};

}  // namespace TheCountries::Names

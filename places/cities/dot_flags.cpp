// Side of the bullet on each capital label, by place index: 0 none, 1 before the name,
// 2 after it. The same in every language.
#include "places/cities/capital_texts.h"

namespace TheCities::Data {
namespace {

// Holds one plain int array per map region, each indexed by the same place numbers as that
// region's capital-name tables, and gathers all of them into the single constant Dots. Callers
// look up a region's array in Dots, then index it by place to pick the bullet side. For example,
// AsiaDots[2] is 2, so Asia place 2, Pekín in the Spanish capitals, takes its bullet after the
// name.
constexpr int AsiaDots[] = {
    1, 1, 2, 2, 2, 1, 1, 1, 1, 2,
    2, 2, 2, 1, 2, 2, 1, 1,
};

// Rows of ten keep indexes countable. AfricaDots[25] is row three, column six, and holds 0, so
// that place's label gets no bullet.
constexpr int AfricaDots[] = {
    2, 0, 1, 2, 1, 1, 2, 1, 2, 0,
    2, 2, 1, 2, 2, 2, 1, 1, 1, 2,
    1, 1, 2, 2, 1, 0, 1, 1, 1, 1,
    2, 2, 2, 2, 2, 2, 2, 1, 2, 2,
    1, 2, 1, 1, 1, 1, 2, 2, 2, 1,
    2, 2, 2, 2, 2,
};

constexpr int AustraliaDots[] = {
    1, 1, 1, 2, 2, 1, 1, 1,
};

constexpr int CanadaDots[] = {
    1, 1, 2, 2, 2, 2, 2, 2, 2, 1,
    1, 1, 1,
};

constexpr int CentralDots[] = {
    2, 2, 1, 1, 1, 2, 2, 1, 2, 1,
    2, 1, 1, 0,
};

constexpr int EuropeDots[] = {
    1, 2, 2, 1, 2, 0, 2, 1, 2, 1,
    2, 2, 2, 2, 1, 2, 1, 1, 2, 1,
    2, 1, 2, 1, 1, 1, 1, 1, 1, 1,
    1, 2, 2, 1, 1, 1, 2, 2, 1, 0,
    2, 1, 1, 0, 2,
};

constexpr int FranceDots[] = {
    2, 2, 2, 2, 1, 1, 1, 2, 1, 1,
    2, 2, 1, 2, 1, 1, 1, 2, 2, 2,
    2, 2,
};

constexpr int GermanyDots[] = {
    2, 1, 1, 1, 1, 1, 1, 2, 1, 2,
    1, 2, 2, 2, 2, 2,
};

constexpr int ItalyDots[] = {
    1, 1, 2, 1, 2, 1, 2, 1, 1, 1,
    2, 2, 1, 1, 2, 2, 1, 1, 1, 1,
};

constexpr int NorthDots[] = {
    1, 1, 1, 1,
};

constexpr int OceaniaDots[] = {
    1, 1, 2, 2, 1, 1, 0, 1, 1, 1,
    2, 2, 2, 1, 2, 2, 2, 2, 1, 1,
    1, 2, 1, 2,
};

constexpr int SouthDots[] = {
    1, 1, 1, 1, 2, 2, 2, 2, 2, 2,
    1, 1, 2, 1,
};

constexpr int MidEastDots[] = {
    1, 2, 2, 1, 1, 2, 1, 2, 2, 1,
    2, 1, 2, 1, 1, 1, 2, 2, 1, 2,
    1, 1, 2, 2, 1, 2,
};

constexpr int USADots[] = {
    1, 2, 2, 1, 1, 1, 2, 2, 2, 2,
    1, 2, 2, 2, 2, 2, 2, 1, 1, 2,
    2, 2, 2, 2, 2, 2, 2, 1, 1, 2,
    2, 2, 2, 1, 1, 1, 2, 1, 1, 2,
    2, 2, 2, 2, 1, 1, 2, 1, 2, 1,
};

constexpr int SpainDots[] = {
    1, 1, 2, 1, 2, 1, 2, 2, 2, 2,
    1, 2, 2, 2, 1, 1,
};

constexpr int ChinaDots[] = {
    2, 2, 2, 2, 2, 2, 2, 1, 2, 2,
    2, 2, 2, 1, 2, 1, 2, 2, 1, 1,
    1, 2, 1, 1, 1, 1, 1, 1, 1, 2,
    1, 2, 0, 0,
};

constexpr int NorwayDots[] = {
    1, 2, 2, 2, 2, 1, 1, 1, 1, 1,
    2, 2, 2, 2, 2, 1, 2, 1, 1,
};

constexpr int SwitzerlandDots[] = {
    2, 2, 2, 1, 1, 1, 2, 2, 1, 2,
    1, 2, 1, 1, 1, 2, 2, 1, 1, 1,
    1, 2, 1, 2, 2, 1,
};

// Naha, place 8, carries its bullet before the name, as the Japan map's own caption does.
constexpr int JapanDots[] = {
    2, 1, 1, 1, 1, 2, 1, 2, 1,
};

}  // namespace

// Dots takes the nineteen arrays by position, so each must sit in its region's slot; swapping two
// would put one region's flags on another's places. constinit makes the compiler build it before
// any code runs.
constinit const DotFlags Dots{
    AsiaDots,
    AfricaDots,
    AustraliaDots,
    CanadaDots,
    CentralDots,
    EuropeDots,
    FranceDots,
    GermanyDots,
    ItalyDots,
    NorthDots,
    OceaniaDots,
    SouthDots,
    MidEastDots,
    USADots,
    SpainDots,
    ChinaDots,
    NorwayDots,
    SwitzerlandDots,
    JapanDots,
};

}  // namespace TheCities::Data

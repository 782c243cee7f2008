#pragma once
// Numbers that describe the maps: the highest place index of each map, the weight of
// each scored map in the averages, and a few constants. Set once at start-up.

#include <vector>

#include "framework/color.h"

namespace TheValues {

extern int WorldNumber, PhysicalWorldNumber, NorthNumber, CentralNumber, CaribbeanNumber,
    SouthNumber, EuropeNumber, AfricaNumber, MidEastNumber, AsiaNumber, OceaniaNumber,
    SolarNumber, CanadaNumber, USANumber, FranceNumber, GermanyNumber, ItalyNumber,
    AustraliaNumber, SpainNumber, PhysicalNorthNumber, PhysicalSouthNumber,
    PhysicalEuropeNumber, PhysicalAfricaNumber, PhysicalMidEastNumber, PhysicalAsiaNumber,
    PhysicalOceaniaNumber, ChinaNumber, NorwayNumber, SwitzerlandNumber, JapanNumber,
    BrazilNumber;

// Weight of each scored map in the averages, by map number.
extern std::vector<int> ValueArray;
// Pixels a map window stands below the screen's vertical centre.
extern int TwelveInchScreen;
// Grey of the place labels during a flags test.
extern int GreyNumber;
// The colour argument of ShowFlag when the place is given by its index; never assigned.
extern fw::Color VoidUselessClick;

void CreateArrays();
void Assign();

}  // namespace TheValues

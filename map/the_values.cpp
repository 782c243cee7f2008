/*
 * Holds each map's place count and a few display numbers as globals, all set by Assign.
 * CreateArrays empties ValueArray and Assign refills it from the counts, so Assign must run after
 * CreateArrays or ValueArray stays empty. Calling Assign again replaces the entries rather than
 * adding to them. Assign also sets TheColors::IncorrectColor, so that colour is unset until this
 * call.
 */
#include "map/the_values.h"

#include "keys/the_colors.h"

namespace TheValues {

int WorldNumber, PhysicalWorldNumber, NorthNumber, CentralNumber, CaribbeanNumber, SouthNumber,
    EuropeNumber, AfricaNumber, MidEastNumber, AsiaNumber, OceaniaNumber, SolarNumber,
    CanadaNumber, USANumber, FranceNumber, GermanyNumber, ItalyNumber, AustraliaNumber,
    SpainNumber, PhysicalNorthNumber, PhysicalSouthNumber, PhysicalEuropeNumber,
    PhysicalAfricaNumber, PhysicalMidEastNumber, PhysicalAsiaNumber, PhysicalOceaniaNumber,
    ChinaNumber, NorwayNumber, SwitzerlandNumber, JapanNumber, BrazilNumber;

// Holds 29 counts with North first. WorldNumber and PhysicalWorldNumber are not among them.
std::vector<int> ValueArray;
int TwelveInchScreen;
int GreyNumber;
fw::Color VoidUselessClick;

// Reserves room for exactly the 29 counts that Assign pushes.
void CreateArrays() {
  ValueArray.clear();
  ValueArray.reserve(29);
}

void Assign() {
  TwelveInchScreen = 20;
  TheColors::IncorrectColor = fw::Color(255, 1, 27);
  GreyNumber = 110;

  WorldNumber = 10;
  PhysicalWorldNumber = 9;
  NorthNumber = 3;
  CentralNumber = 13;
  CaribbeanNumber = 13;
  SouthNumber = 13;
  EuropeNumber = 44;
  AfricaNumber = 54;
  MidEastNumber = 25;
  AsiaNumber = 17;
  OceaniaNumber = 23;
  SolarNumber = 9;
  CanadaNumber = 12;
  USANumber = 49;
  FranceNumber = 21;
  GermanyNumber = 15;
  ItalyNumber = 19;
  AustraliaNumber = 7;
  SpainNumber = 15;
  PhysicalNorthNumber = 19;
  PhysicalSouthNumber = 21;
  PhysicalEuropeNumber = 23;
  PhysicalAfricaNumber = 20;
  PhysicalMidEastNumber = 32;
  PhysicalAsiaNumber = 17;
  PhysicalOceaniaNumber = 33;
  ChinaNumber = 33;
  NorwayNumber = 18;
  SwitzerlandNumber = 25;
  JapanNumber = 8;
  BrazilNumber = 25;

  // Each map's weight is its count, in map-number order.
  ValueArray.clear();
  // The list copies the values assigned just above, so this loop must come after them. For
  // example, ValueArray[0] is NorthNumber's 3 and ValueArray[4] is EuropeNumber's 44.
  for (int count : {NorthNumber, CentralNumber, CaribbeanNumber, SouthNumber, EuropeNumber,
                    AfricaNumber, MidEastNumber, AsiaNumber, OceaniaNumber, SolarNumber,
                    CanadaNumber, USANumber, FranceNumber, GermanyNumber, ItalyNumber,
                    AustraliaNumber, SpainNumber, PhysicalNorthNumber, PhysicalSouthNumber,
                    PhysicalEuropeNumber, PhysicalAfricaNumber, PhysicalMidEastNumber,
                    PhysicalAsiaNumber, PhysicalOceaniaNumber, ChinaNumber, NorwayNumber,
                    SwitzerlandNumber, JapanNumber, BrazilNumber})
    ValueArray.push_back(count);
}

}  // namespace TheValues

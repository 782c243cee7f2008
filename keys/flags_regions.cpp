// The flag picture of every place of the political region maps, and the pictures
// of the bodies of the Solar System, in place order. Generated data.

#include "keys/flag_files.h"

namespace TheFlags {
namespace {

// Asia, places 0 to 17.
constexpr const char* kAsia[] = {
    "Russia.gif", "Mongolia.gif", "China.gif", "NorthKorea.gif", "SouthKorea.gif", "Japan.gif",
    "SriLanka.gif", "Vietnam.gif", "Laos.gif", "Cambodia.gif", "Thailande.gif", "Burma.gif",
    "Bangladesh.gif", "Bhutan.gif", "Nepal.gif", "India.gif", "Taiwan.gif", "Maldives.gif",
};

// Africa, places 0 to 54.
constexpr const char* kAfrica[] = {
    "Morocco.gif", "WestSahara.gif", "Mauritania.gif", "Senegal.gif", "TheGambia.gif",
    "GuineaBissau.gif", "Guinna.gif", "SierraLeone.gif", "Liberia.gif", "CotedIvoire.gif",
    "Ghana.gif", "Togo.gif", "Benin.gif", "BurkinaFaso.gif", "Mali.gif", "Algeria.gif",
    "Tunisia.gif", "Libya.gif", "Niger.gif", "Nigeria.gif", "Cameroon.gif", "Chad.gif",
    "Egypt.gif", "Sudan.gif", "Erythree.gif", "Djibouti.gif", "Ethipopia.gif", "Somalia.gif",
    "Kenya.gif", "DemocraticRepublicOfTheCongo.gif", "RepublicOfTheCongo.gif",
    "EquatorialGuinea.gif", "Gabon.gif", "Angola.gif", "Namibia.gif", "Zambia.gif",
    "Botswana.gif", "SouthAfrica.gif", "Lesotho.gif", "Zimbabwe.gif", "Mozambique.gif",
    "Madagascar.gif", "Malawi.gif", "Tanzania.gif", "Burundi.gif", "Rwanda.gif", "Uganda.gif",
    "Swaziland.gif", "CentralAfricanRepublic.gif", "Comoros.gif", "Seychelles.gif",
    "Reunion.gif", "Maurice.gif", "CanaryIslands.gif", "CapeVerde.gif",
};

// Central America, places 0 to 13.
constexpr const char* kCentralAmerica[] = {
    "Mexico.gif", "Guatemala.gif", "Belize.gif", "ElSalvador.gif", "Honduras.gif",
    "Nicaragua.gif", "CostaRica.gif", "Panama.gif", "Cuba.gif", "Jamacia.gif", "Haiti.gif",
    "DominicanRepublic.gif", "Bahamas.gif", "Caymans.gif",
};

// Caribbean, places 0 to 13.
constexpr const char* kCaribbean[] = {
    "PortoRico.gif", "BritishVirginIslands.gif", "SaintChristopheetNevis.gif", "Anguilla.gif",
    "AntiguaandBarbuda.gif", "France.gif", "Dominique.gif", "Martinique.gif", "SaintLucia.gif",
    "SaintVincentAndTheGrenadines.gif", "Barbados.gif", "Grenade.gif", "TrinidadAndTobago.gif",
    "NetherlandAntilles.gif",
};

// Europe, places 0 to 44.
constexpr const char* kEurope[] = {
    "Iceland.gif", "Ireland.gif", "UnitedKingdom.gif", "Netherlands.gif", "Belgium.gif",
    "Luxembourg.gif", "France.gif", "Spain.gif", "Portugal.gif", "Denmark.gif", "Germany.gif",
    "Switzerland.gif", "Italy.gif", "Austria.gif", "CzechRepublic.gif", "Poland.gif",
    "Slovakia.gif", "Hungry.gif", "Slovenia.gif", "Croatia.gif", "bosniaHerzegovina.gif",
    "SerbiaMontenegro.gif", "Albania.gif", "Macedonia.gif", "Greece.gif", "Turkey.gif",
    "Bulgaria.gif", "Romania.gif", "Moldavia.gif", "Ukraine.gif", "Belarus.gif",
    "Lithuania.gif", "Latvia.gif", "Estonia.gif", "Russia.gif", "Finland.gif", "Sweden.gif",
    "Norway.gif", "Malta.gif", "SaintMarino.gif", "Monaco.gif", "Andorra.gif",
    "Liechtenstein.gif", "VaticanCity.gif", "Montenegro.png",
};

// North America, places 0 to 3.
constexpr const char* kNorthAmerica[] = {
    "UnitedStates.gif", "Canada.gif", "Greenland.gif", "Bermuda.gif",
};

// Oceania, places 0 to 23.
constexpr const char* kOceania[] = {
    "Malaysia.gif", "Indonesia.gif", "Philippines.gif", "PapuaNewGuinea.gif", "Australia.gif",
    "NewZealand.gif", "Singapore.gif", "Brunei.gif", "Palau.gif", "TimorOriental.gif",
    "Micronesia.gif", "SolomanIslands.gif", "MarshallIslands.gif", "Tuvalu.gif", "Samoa.gif",
    "Tonga.gif", "Fiji.gif", "Vanuatu.gif", "France.gif", "NorthernMarinaIslands.gif",
    "Guam.gif", "Nauru.gif", "Kiribati.gif", "FrenchPolynesia.gif",
};

// South America, places 0 to 13.
constexpr const char* kSouthAmerica[] = {
    "Brazil.gif", "Bolivia.gif", "Paraguay.gif", "Uruguay.gif", "Argentina.gif", "Chili.gif",
    "Equateur.gif", "Colombia.gif", "Venezuela.gif", "Guyana.gif", "Surinam.gif", "France.gif",
    "Peru.gif", "FalklandIslands.gif",
};

// Middle East, places 0 to 25.
constexpr const char* kMiddleEast[] = {
    "Russia.gif", "Georgia.gif", "Armenia.gif", "Azerbaijan.gif", "Turkey.gif", "Cyprus.gif",
    "Syria.gif", "Lebanon.gif", "Israel.gif", "Jordan.gif", "Iraq.gif", "Kuwait.gif",
    "SaudiArabia.gif", "Qatar.gif", "ArabUnitedEmirates.gif", "Oman.gif", "Yemen.gif",
    "Iran.gif", "Turkmenistan.gif", "Uzbekistan.gif", "Kazakhstan.gif", "Kirghizstan.gif",
    "Tajikistan.gif", "Afghanistan.gif", "Pakistan.gif", "Bahrain.gif",
};

// Solar System, places 0 to 9.
constexpr const char* kSolarSystem[] = {
    "Sun.png", "Mercury.png", "Venus.png", "Earth.png", "Mars.png", "Jupiter.png", "Saturn.png",
    "Uranus.png", "Neptune.png", "Pluto.png",
};

}  // namespace

// The same pairing as the provincial table: each map's span has its array's length, from 4 names
// for North America to 55 for Africa, so a place index must stay below files.size(). One file can
// serve places of several maps, so a name is no key back to a single place. "France.gif" is place
// 5 of the Caribbean, 11 of South America and 18 of Oceania, and "Russia.gif" opens both Asia and
// the Middle East. constinit fills the table before any code reads it, and the count of 10 must
// match the header's declaration.
constinit const std::array<MapFlags, 10> kRegionFlags = {{
    {MapId::Asia, kAsia},
    {MapId::Africa, kAfrica},
    {MapId::Centralamerica, kCentralAmerica},
    {MapId::Caribbean, kCaribbean},
    {MapId::Europe, kEurope},
    {MapId::Northamerica, kNorthAmerica},
    {MapId::Oceania, kOceania},
    {MapId::SouthAmerica, kSouthAmerica},
    {MapId::Mideast, kMiddleEast},
    {MapId::Solar, kSolarSystem},
}};

}  // namespace TheFlags

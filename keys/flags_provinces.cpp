// The flag picture of every province of the nine provincial maps that have flags of
// their own, in place order. Generated data.

#include "keys/flag_files.h"

namespace TheFlags {
namespace {

// USA, places 0 to 49.
constexpr const char* kUSA[] = {
    "Washington.gif", "Oregon.gif", "Californie.gif", "Nevada.gif", "Idaho.gif", "Utah.gif",
    "Arizona.gif", "NewMexico.gif", "Colorado.gif", "Wyoming.gif", "Montana.gif",
    "NorthDakota.gif", "SouthDakota.gif", "Nebraska.gif", "Kansas.gif", "Oklahoma.gif",
    "Minnesota.gif", "Iowa.gif", "Missouri.gif", "Arkansas.gif", "Louisiane.gif",
    "Mississippi.gif", "Tennessee.gif", "Illinois.gif", "Wisconsin.gif", "Michigan.gif",
    "Indiana.gif", "Kentucky.gif", "Alabama.gif", "Floride.gif", "Georgie2.gif", "Ohio.gif",
    "WestVirginia.gif", "Virginia.gif", "NorthCarolina.gif", "SouthCarolina.gif",
    "Maryland.gif", "Delaware.gif", "NewJersey.gif", "Pennsylvania.gif", "NewYork.gif",
    "Connecticut.gif", "Massachussetts.gif", "Vermont.gif", "NewHampshire.gif", "Maine.gif",
    "Alaska.gif", "Hawaii.gif", "Texas.gif", "RhodeIsland.gif",
};

// Australia, places 0 to 7.
constexpr const char* kAustralia[] = {
    "WestAustralia.gif", "SouthAustralia.gif", "NorthernTerritory.gif", "Queensland.gif",
    "NewSouthWales.gif", "Victoria.gif", "Tasmania.gif", "ACT.gif",
};

// Canada, places 0 to 12.
constexpr const char* kCanada[] = {
    "Yukon.gif", "NorthWestTerritories.gif", "Nunavut.gif", "BritishColumbia.gif",
    "Alberta.gif", "Saskatchewan.gif", "Manitoba.gif", "Ontario.gif", "Quebec.gif",
    "NewFoundland.gif", "NewBrunswick.gif", "NovaScotia.gif", "PrinceEdwardIsland.gif",
};

// France, places 0 to 21.
constexpr const char* kFrance[] = {
    "Bretagne.gif", "BasseNormandie.gif", "HauteNormandie.gif", "NordPasdeCalais.gif",
    "Picardie.gif", "IledeFrance.gif", "ChampagneArdenne.gif", "Lorraine.gif", "Alsace.gif",
    "FrancheComte.gif", "Bourgogne.gif", "CentreValdeLoire.gif", "PaysdelaLoire.gif",
    "PoitouCharentes.gif", "Limousin.gif", "Auvergne.gif", "RhoneAlpes.gif",
    "ProvenceAlpesCotedAzur.gif", "LanguedocRoussillon.gif", "MidiPyrenees.gif",
    "Aquitaine.gif", "Corse.gif",
};

// Italy, places 0 to 19.
constexpr const char* kItaly[] = {
    "ValdAoste.gif", "Piemont.gif", "Ligurie.gif", "Lombardie.gif", "TrentinHauteAdige.gif",
    "Frioul.gif", "Venetie.gif", "EmilieRomagne.gif", "Toscane.gif", "Marches.gif",
    "Ombrie.gif", "Latium.gif", "Abruzzes.gif", "Molise.gif", "Campanie.gif", "Pouilles.gif",
    "Basilicate.gif", "Calabre.gif", "Sicile.gif", "Sardaigne.gif",
};

// Germany, places 0 to 15.
constexpr const char* kGermany[] = {
    "SchleswigHolstein.gif", "MecklenburgPomerania.gif", "LowerSaxony.gif", "Brandenburg.gif",
    "SaxonyAnhalt.gif", "Westphalia.gif", "Hesse.gif", "Thuringen.gif", "Saxony.gif",
    "RheinlandPfalz.gif", "Saarland.gif", "BadenWurttemberg.gif", "Bayern.gif", "Hamburg.gif",
    "Bremen.gif", "Berlin.gif",
};

// Spain, places 0 to 15.
constexpr const char* kSpain[] = {
    "Galicia.gif", "Asturias.gif", "CastillaLeon.gif", "Cantabria.gif", "Euskadi.gif",
    "Navarra.gif", "LaRioja.gif", "Aragon.gif", "Catalonia.gif", "Baleares.gif", "Valencia.gif",
    "Murcia.gif", "Andalusia.gif", "CastillaLaMancha.gif", "Madrid.gif", "Extremadura.gif",
};

// Norway, places 0 to 18.
constexpr const char* kNorway[] = {
    "Finnmark.png", "Troms.png", "Nordland.png", "Nord-Trøndelag.png", "Sør-Trøndelag.png",
    "Hedmark.png", "Oslo.png", "Sør-Trøndelag.png", "Vestfold.png", "Oppland.png",
    "Møre og Romsdal.png", "Sogn og Fjordane.png", "Hordaland.png", "Buskerud.png",
    "Telemark.png", "Rogaland.png", "Vest-Agder.png", "Aust-Agder.png", "Svalbard.png",
};

// Switzerland, places 0 to 25.
constexpr const char* kSwitzerland[] = {
    "GE.jpg", "VD.jpg", "NE.jpg", "FR.jpg", "VS.jpg", "BE.jpg", "JU.jpg", "BS.jpg", "BL.jpg",
    "SO.jpg", "AG.jpg", "LU.jpg", "OW.jpg", "NW.jpg", "UR.jpg", "TI.jpg", "GR.jpg", "GL.jpg",
    "SZ.jpg", "ZG.jpg", "ZH.jpg", "SH.jpg", "TG.jpg", "SG.jpg", "AR.jpg", "AI.jpg",
};

}  // namespace

// Each entry pairs a provincial map with a span over one of the arrays above, and the span takes
// its length from that array: Canada's span has 13 names, so place 2 reads files[2],
// "Nunavut.gif", and the last valid index is 12. The arrays have static storage, so the spans stay
// valid for the whole run. constinit makes the table ready at compile time, before any dynamic
// initialisation elsewhere can read it. Adding a map means raising the 9 both here and in the
// header, whose declaration must match this one or the build fails.
constinit const std::array<MapFlags, 9> kProvinceFlags = {{
    {MapId::USA, kUSA},
    {MapId::AustraliaWindow, kAustralia},
    {MapId::Canada, kCanada},
    {MapId::FranceWindow, kFrance},
    {MapId::ItalyWindow, kItaly},
    {MapId::GermanyWindow, kGermany},
    {MapId::SpainWindow, kSpain},
    {MapId::NorwayWindow, kNorway},
    {MapId::SwitzerlandWindow, kSwitzerland},
}};

}  // namespace TheFlags

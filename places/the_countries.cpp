/*
 * Holds the place, province and map-name tables of TheCountries and the fillers that write them.
 * CreateArrays sizes every table once, and each filler then assigns cells from the compiled tables
 * of Names. Write skips source entries with no data, so the English cell underneath stays;
 * WriteFlags copies every flag. A language overlay builds on the English base that SetAllEnglish
 * left in the same tables, and the order of steps inside each overlay decides which pass wins for
 * the copied map names 24 to 28. Every write checks the table first, so a filler run before
 * CreateArrays throws instead of writing past the end.
 */
#include "places/the_countries.h"

#include "places/countries/name_tables.h"

#include <algorithm>
#include <stdexcept>

namespace TheCountries {

// The tables stay empty until CreateArrays gives them their final sizes; every filler below writes
// cells in place and none changes a size.
std::vector<QString> EuropeCountries;
std::vector<int> EuropeGrammarFlag;
std::vector<QString> EnglishAsk;
std::vector<int> NorthGrammarFlag;
std::vector<int> SouthGrammarFlag;
std::vector<int> AsiaGrammarFlag;
std::vector<int> OceaniaGrammarFlag;
std::vector<int> AfricaGrammarFlag;
std::vector<int> MidEastGrammarFlag;
std::vector<int> CentralGrammarFlag;
std::vector<int> CaribGrammarFlag;
std::vector<QString> NorthCountries;
std::vector<QString> SouthCountries;
std::vector<QString> AsiaCountries;
std::vector<QString> AfricaCountries;
std::vector<QString> CaribbeanCountries;
std::vector<QString> OceaniaCountries;
std::vector<QString> MidEastCountries;
std::vector<QString> CentralCountries;
std::vector<QString> SolarCountries;
std::vector<QString> USACountries;
std::vector<QString> ItalyCountries;
std::vector<QString> GermanyCountries;
std::vector<QString> FranceCountries;
std::vector<QString> CanadaCountries;
std::vector<QString> AustraliaCountries;
std::vector<QString> Continents;
std::vector<QString> SpainCountries;
std::vector<int> AustraliaGrammarFlag;
std::vector<QString> ChinaCountries;
std::vector<QString> NorwayCountries;
std::vector<QString> SwitzerlandCountries;
std::vector<QString> JapanCountries;
std::vector<QString> BrazilCountries;

namespace {

// upperBound is the last index, not the count: Create(EuropeCountries, 44) makes 45 cells, 0..44.
// assign discards what was there, so a second CreateArrays empties every table and the fillers
// must run again.
template <typename T>
void Create(std::vector<T>& cells, int upperBound) {
    cells.assign(std::size_t(upperBound) + 1, T());
}

// Only a table shorter than its source fails. Before CreateArrays every size is 0, so any
// non-empty source throws. A longer table is allowed, and its cells past the source keep their old
// values.
void RequireCells(std::size_t have, std::size_t written) {
    if (have < written)
        throw std::logic_error("TheCountries: a name table was written before CreateArrays()");
}

// The cells share the compiled-in texts instead of copying them, which keeps
// a language switch free of allocations.
QString FromTable(Names::Text text) {
    // The length is passed explicitly, so the texts need no terminator.
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// N comes from the source table's type, so cells N and beyond are never touched by this call.
template <std::size_t N>
void Write(std::vector<QString>& cells, Names::Table<N> texts) {
    RequireCells(cells.size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        if (texts[i].data() != nullptr)  // Unwritten keeps the English base
            cells[i] = FromTable(texts[i]);
    }
}

// Unlike Write there is nothing to skip: every one of the N flags overwrites its cell, starting at
// cell 0.
template <std::size_t N>
void WriteFlags(std::vector<int>& cells, std::span<const int, N> flags) {
    RequireCells(cells.size(), N);
    std::copy(flags.begin(), flags.end(), cells.begin());
}

// Seventeen place tables; Japan, China, Norway, Switzerland and Brazil are left to WriteProvinces
// and SetSharedNames.
void WritePlaces(const Names::PlaceNames& places) {
    Write(AsiaCountries, places.Asia);
    Write(AfricaCountries, places.Africa);
    Write(AustraliaCountries, places.Australia);
    Write(CanadaCountries, places.Canada);
    Write(CaribbeanCountries, places.Caribbean);
    Write(CentralCountries, places.Central);
    Write(EuropeCountries, places.Europe);
    Write(FranceCountries, places.France);
    Write(GermanyCountries, places.Germany);
    Write(ItalyCountries, places.Italy);
    Write(NorthCountries, places.North);
    Write(OceaniaCountries, places.Oceania);
    Write(SouthCountries, places.South);
    Write(MidEastCountries, places.MidEast);
    Write(SolarCountries, places.Solar);
    Write(USACountries, places.USA);
    Write(SpainCountries, places.Spain);
}

void WriteProvinces(const Names::ProvinceNames& provinces) {
    Write(SwitzerlandCountries, provinces.Switzerland);
    Write(ChinaCountries, provinces.China);
    Write(NorwayCountries, provinces.Norway);
}

// The China, Norway and Switzerland maps carry the names that the Asia and
// Europe maps give those countries, so they must follow the place names.
void CopyCountryMapNames() {
    // at() checks the index; before CreateArrays it throws std::out_of_range, itself a
    // std::logic_error, like the size checks.
    Continents.at(24) = AsiaCountries.at(2);
    Continents.at(25) = EuropeCountries.at(37);
    Continents.at(26) = EuropeCountries.at(11);
}

// French to Chinese. SetSharedNames runs after the places so that map names
// 27 and 28 copy this language's Japan and Brazil.
void LayOver(const Names::Overlay& overlay) {
    // CopyCountryMapNames comes last, so map names 24..26 follow this language's place names even
    // where MapNames also writes those cells. MapNames is written after SetSharedNames, so any
    // entry it has for 27 or 28 replaces the copies made there.
    WritePlaces(overlay.Places);
    SetSharedNames();
    Write(Continents, overlay.MapNames);
    CopyCountryMapNames();
}

// Russian and Swedish never call SetSharedNames, so map names 27 and 28 keep
// the English base's "Japan" and "Brazil", and the Japan provinces the shared
// names.
void LayOverInOwnOrder(const Names::OwnOrderOverlay& overlay) {
    // No CopyCountryMapNames here: map names 24..26 keep whatever this MapNames or the English
    // base holds. WriteProvinces overwrites the shared China, Norway and Switzerland names that
    // SetAllEnglish wrote, wherever the overlay has an entry.
    Write(Continents, overlay.MapNames);
    WritePlaces(overlay.Places);
    WriteProvinces(overlay.Provinces);
}

}  // namespace

// The numbers are last indices (see Create). Each grammar flag table has the same last index as
// its name table (Europe 44, Africa 54, Australia 7 and so on). EnglishAsk holds the four
// openings, 0..3.
void CreateArrays() {
    Create(EuropeCountries, 44);
    Create(EuropeGrammarFlag, 44);
    Create(EnglishAsk, 3);
    Create(NorthGrammarFlag, 3);
    Create(SouthGrammarFlag, 13);
    Create(AsiaGrammarFlag, 17);
    Create(OceaniaGrammarFlag, 23);
    Create(AfricaGrammarFlag, 54);
    Create(MidEastGrammarFlag, 25);
    Create(CentralGrammarFlag, 13);
    Create(CaribGrammarFlag, 13);
    Create(NorthCountries, 3);
    Create(SouthCountries, 13);
    Create(AsiaCountries, 17);
    Create(AfricaCountries, 54);
    Create(CaribbeanCountries, 13);
    Create(OceaniaCountries, 23);
    Create(MidEastCountries, 25);
    Create(CentralCountries, 13);
    Create(SolarCountries, 9);
    Create(USACountries, 49);
    Create(ItalyCountries, 19);
    Create(GermanyCountries, 15);
    Create(FranceCountries, 21);
    Create(CanadaCountries, 12);
    Create(AustraliaCountries, 7);
    Create(Continents, 30);
    Create(SpainCountries, 15);
    Create(AustraliaGrammarFlag, 7);
    Create(ChinaCountries, 33);
    Create(NorwayCountries, 18);
    Create(SwitzerlandCountries, 25);
    Create(JapanCountries, 8);
    Create(BrazilCountries, 25);
}

// Map names go first, then places. SetSharedNames must follow the places because it copies map
// names 27 and 28 from AsiaCountries 5 and SouthCountries 0.
void SetAllEnglish() {
    Write(Continents, Names::English.MapNames);
    WritePlaces(Names::English.Places);
    SetSharedNames();
}

// Reads place cells written earlier in the same switch; if no places have been written yet, the
// copies are the empty texts that CreateArrays left.
void SetSharedNames() {
    WriteProvinces(Names::Shared.Provinces);
    Write(JapanCountries, Names::Shared.Japan);
    Write(BrazilCountries, Names::Shared.Brazil);
    Continents.at(27) = AsiaCountries.at(5);
    Continents.at(28) = SouthCountries.at(0);
}

// The same in every language. Only the openings pass through Write, so an opening with null data
// keeps its previous text, while every flag is overwritten.
void SetGrammarFlags() {
    Write(EnglishAsk, Names::Grammar.Openings);
    const Names::GrammarFlagTables& flags = Names::Grammar.Flags;
    WriteFlags(NorthGrammarFlag, flags.North);
    WriteFlags(SouthGrammarFlag, flags.South);
    WriteFlags(EuropeGrammarFlag, flags.Europe);
    WriteFlags(AsiaGrammarFlag, flags.Asia);
    WriteFlags(AfricaGrammarFlag, flags.Africa);
    WriteFlags(CentralGrammarFlag, flags.Central);
    WriteFlags(CaribGrammarFlag, flags.Carib);
    WriteFlags(MidEastGrammarFlag, flags.MidEast);
    WriteFlags(OceaniaGrammarFlag, flags.Oceania);
    WriteFlags(AustraliaGrammarFlag, flags.Australia);
}

// French, Italian, Japanese, Danish, Dutch, Spanish, Norwegian and Chinese all use LayOver's order
// of steps.
void SetAllFrench() { LayOver(Names::French); }

// German names its maps before the shared provinces, and copies map name 27
// itself as well; SetSharedNames then copies the same cell again.
void SetAllGerman() {
    // Because SetSharedNames runs after the German MapNames here, cells 27 and 28 end as copies of
    // German AsiaCountries 5 and SouthCountries 0, whatever MapNames holds for them. This is the
    // reverse of LayOver's order.
    WritePlaces(Names::German.Places);
    Write(Continents, Names::German.MapNames);
    CopyCountryMapNames();
    Continents.at(27) = AsiaCountries.at(5);
    SetSharedNames();
}

void SetAllItalian() { LayOver(Names::Italian); }
void SetAllJapanese() { LayOver(Names::Japanese); }
void SetAllDanish() { LayOver(Names::Danish); }
void SetAllDutch() { LayOver(Names::Dutch); }
void SetAllSpanish() { LayOver(Names::Spanish); }
void SetAllNorway() { LayOver(Names::Norwegian); }

// Chinese alone gives the China map's provinces names of its own, over the
// shared ones.
void SetAllChinese() {
    // The Chinese provinces go after LayOver because its SetSharedNames has just written the
    // shared names into ChinaCountries; cells the Chinese table leaves null keep those.
    LayOver(Names::Chinese);
    Write(ChinaCountries, Names::ChineseProvinces);
}

// Both take the own-order path; see LayOverInOwnOrder for the map names it leaves alone.
void SetAllRussian() { LayOverInOwnOrder(Names::Russian); }
void SetAllSwedish() { LayOverInOwnOrder(Names::Swedish); }

}  // namespace TheCountries

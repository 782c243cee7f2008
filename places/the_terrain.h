#pragma once

// TheTerrain: the names of the features of the seven physical continent maps in the
// current language, the English grammar flag of every feature, and the colour of each
// feature label.
//
// CreateArrays() makes every table once at start-up, empty and at its final size. A
// language switch runs SetGrammarFlags and SetAllEnglish, then at most one overlay
// (SetAllFrench ... SetAllNorway); Chinese, Russian and Swedish keep the English names.
// An overlay only assigns cells, so whatever it leaves alone shows in English.

#include <QString>
#include <vector>

namespace TheTerrain {

// Feature names by place index. AsiaTerrain 11, the Sea of Japan, is a disputed name
// that the language switch may rewrite after the overlay.
extern std::vector<QString> NorthAmericaTerrain;  // 0..19
extern std::vector<QString> SouthAmericaTerrain;  // 0..50; 22..50 are never written
extern std::vector<QString> EuropeTerrain;        // 0..23
extern std::vector<QString> AfricaTerrain;        // 0..20
extern std::vector<QString> MidEastTerrain;       // 0..32
extern std::vector<QString> AsiaTerrain;          // 0..17
extern std::vector<QString> OceaniaTerrain;       // 0..33

// English grammar flags by place index (an index into TheCountries::EnglishAsk), 51
// cells each; the cells past the map's last feature stay 0.
extern std::vector<int> GeoNorthGrammarFlag;
extern std::vector<int> GeoSouthGrammarFlag;
extern std::vector<int> GeoEuropeGrammarFlag;
extern std::vector<int> GeoAsiaGrammarFlag;
extern std::vector<int> GeoAfricaGrammarFlag;
extern std::vector<int> GeoMidEastGrammarFlag;
extern std::vector<int> GeoOceaniaGrammarFlag;

// Creates every table above, empty (texts "", flags 0), at its final size.
void CreateArrays();

// The English names of every feature.
void SetAllEnglish();
// The grammar flag of every feature, the same in every language. The four question
// openings they index are TheCountries::EnglishAsk, which TheCountries::SetGrammarFlags
// writes just before this in every switch.
void SetGrammarFlags();

// The overlays. Each expects SetAllEnglish to have run in the same switch. Every filler
// throws std::logic_error when the tables have not been created.
void SetAllFrench();
void SetAllItalian();
void SetAllGerman();
void SetAllDutch();
void SetAllJapanese();
void SetAllSpanish();
void SetAllDanish();
void SetAllNorway();

// The tables of a physical map by its map number (North America 17 ... Oceania 23), or
// nullptr for any other map.
std::vector<QString>* FeaturesOfMap(int mapNumber);
std::vector<int>* GrammarFlagsOfMap(int mapNumber);

// Feature label colours, as 0xAARRGGBB values (a QRgb).
inline constexpr unsigned WhiteLabel = 0xffffffffu;
inline constexpr unsigned BlackLabel = 0xff000000u;

// The normal text colour of feature labels 0..currentNumber of the physical map being
// brought up: white, except the features that stand on light ground of the Africa map
// (isGeoAfrica) and the Middle East map (isGeoMidEast), which are black. The map
// controller copies entry i into ThePointers::CurrentTerrainColor(i) and leaves the
// entries past currentNumber as they are.
std::vector<unsigned> LabelColors(bool isGeoAfrica, bool isGeoMidEast, int currentNumber);

}  // namespace TheTerrain

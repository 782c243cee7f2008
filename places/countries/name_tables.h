#pragma once

// The shapes of the compiled-in name tables that TheCountries' fillers lay
// into its arrays. Each language's texts live in their own source file here;
// a table has exactly one entry per place, so a place index is a position.

#include <cstddef>
#include <span>
#include <string_view>

namespace TheCountries::Names {

using Text = std::u16string_view;

// A cell that the language leaves alone, so it keeps the English base's text.
inline constexpr Text Unwritten{};

template <std::size_t N>
using Table = std::span<const Text, N>;

// The 17 maps that the English base and every overlay name, in the order in
// which the fillers write them.
struct PlaceNames {
    Table<18> Asia;
    Table<55> Africa;
    Table<8> Australia;
    Table<13> Canada;
    Table<14> Caribbean;
    Table<14> Central;
    Table<45> Europe;
    Table<22> France;
    Table<16> Germany;
    Table<20> Italy;
    Table<4> North;
    Table<24> Oceania;
    Table<14> South;
    Table<26> MidEast;
    Table<10> Solar;
    Table<50> USA;
    Table<16> Spain;
};

struct ProvinceNames {
    Table<26> Switzerland;
    Table<34> China;
    Table<19> Norway;
};

struct EnglishNames {
    Table<27> MapNames;  // maps 0 to 26
    PlaceNames Places;
};

struct SharedNames {
    ProvinceNames Provinces;
    Table<9> Japan;
    Table<26> Brazil;
};

// French to Chinese: the places first, then maps 0 to 23 (24 to 28 are copies
// of place names).
struct Overlay {
    PlaceNames Places;
    Table<24> MapNames;
};

// Russian and Swedish write maps 0 to 26 as texts of their own, and the
// Switzerland, China and Norway provinces themselves.
struct OwnOrderOverlay {
    Table<27> MapNames;
    PlaceNames Places;
    ProvinceNames Provinces;
};

struct GrammarFlagTables {
    std::span<const int, 4> North;
    std::span<const int, 14> South;
    std::span<const int, 45> Europe;
    std::span<const int, 18> Asia;
    std::span<const int, 55> Africa;
    std::span<const int, 14> Central;
    std::span<const int, 14> Carib;
    std::span<const int, 26> MidEast;
    std::span<const int, 24> Oceania;
    std::span<const int, 8> Australia;
};

struct GrammarTables {
    Table<4> Openings;  // by grammar flag
    GrammarFlagTables Flags;
};

extern const EnglishNames English;
extern const SharedNames Shared;
extern const GrammarTables Grammar;

extern const Overlay French;
extern const Overlay German;
extern const Overlay Italian;
extern const Overlay Japanese;
extern const Overlay Danish;
extern const Overlay Dutch;
extern const Overlay Spanish;
extern const Overlay Norwegian;
extern const Overlay Chinese;
extern const Table<34> ChineseProvinces;  // laid over the shared China names

extern const OwnOrderOverlay Russian;
extern const OwnOrderOverlay Swedish;

}  // namespace TheCountries::Names

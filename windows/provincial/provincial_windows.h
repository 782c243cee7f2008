#pragma once
// The twelve provincial maps. Each is its design (windows/layouts) and the class below;
// Back leads to the continent map it is reached from.

#include "windows/provincial/provincial_window.h"

class FranceWindow : public ProvincialMapOf<MapId::FranceWindow, FranceWindow> {};

// Hot-spots over Hamburg, Bremen and Berlin, whose capital labels lie out of view.
class GermanyWindow
    : public ProvincialMapWithHotSpots<MapId::GermanyWindow, GermanyWindow, KingTinyCountry> {};

// A hot-spot over the Australian Capital Territory.
class AustraliaWindow
    : public ProvincialMapWithHotSpots<MapId::AustraliaWindow, AustraliaWindow, TinyCountry> {};

class ItalyWindow : public ProvincialMapOf<MapId::ItalyWindow, ItalyWindow> {
 public:
  // "Corsica (France)": names a neighbour's island; no place of this map.
  fw::Ref<fw::StaticText> StaticText6() const { return Find<fw::StaticText>("StaticText6"); }
};

// A hot-spot over Prince Edward Island.
class Canada : public ProvincialMapWithHotSpots<MapId::Canada, Canada, TinyCountry> {};

// A hot-spot over Hawaii.
class USA : public ProvincialMapWithHotSpots<MapId::USA, USA, TinyCountry> {};

class SpainWindow : public ProvincialMapOf<MapId::SpainWindow, SpainWindow> {};

// Hot-spots over Shanghai, Hong Kong and Macau; five capital labels lie out of view.
class ChinaWindow
    : public ProvincialMapWithHotSpots<MapId::ChinaWindow, ChinaWindow, KingTinyCountry> {};

// A hot-spot over Svalbard in the top-left corner; Oslo's capital label lies out of view.
class NorwayWindow
    : public ProvincialMapWithHotSpots<MapId::NorwayWindow, NorwayWindow, TinyCountry> {};

class SwitzerlandWindow : public ProvincialMapOf<MapId::SwitzerlandWindow, SwitzerlandWindow> {};

// A hot-spot over Okinawa, under Okinawa's two labels.
class JapanWindow
    : public ProvincialMapWithHotSpots<MapId::JapanWindow, JapanWindow, TinyCountry> {};

// Its labels keep the texts of their design in every language.
class BrazilWindow : public ProvincialMapOf<MapId::BrazilWindow, BrazilWindow> {};

/*
 * Declares, in namespace layouts, one constant fw::WindowLayout for each map window, 31 in all.
 * Being extern, each design is defined once and shared by every file that includes this header,
 * rather than copied into each.
 */
#pragma once
// The designs of the 31 map windows: each window's record and its controls' records,
// in creation order. Generated data; one file per window in this folder.

#include "framework/layout.h"

namespace layouts {

// The order of this list has no effect in the language. It is also not the order of kAccessors in
// map_windows.cpp, where WorldPhysical comes second rather than twenty-fourth. The two names are
// distinct: WorldPhysical there is a window class, and here it is a layout in namespace layouts.
extern const fw::WindowLayout World;
extern const fw::WindowLayout Northamerica;
extern const fw::WindowLayout Centralamerica;
extern const fw::WindowLayout Caribbean;
extern const fw::WindowLayout SouthAmerica;
extern const fw::WindowLayout Europe;
extern const fw::WindowLayout Africa;
extern const fw::WindowLayout Mideast;
extern const fw::WindowLayout Asia;
extern const fw::WindowLayout Oceania;
extern const fw::WindowLayout Solar;
extern const fw::WindowLayout Canada;
extern const fw::WindowLayout USA;
extern const fw::WindowLayout FranceWindow;
extern const fw::WindowLayout GermanyWindow;
extern const fw::WindowLayout ItalyWindow;
extern const fw::WindowLayout AustraliaWindow;
extern const fw::WindowLayout SpainWindow;
extern const fw::WindowLayout ChinaWindow;
extern const fw::WindowLayout NorwayWindow;
extern const fw::WindowLayout SwitzerlandWindow;
extern const fw::WindowLayout JapanWindow;
extern const fw::WindowLayout BrazilWindow;
extern const fw::WindowLayout WorldPhysical;
extern const fw::WindowLayout NorthAmericaGeoWindow;
extern const fw::WindowLayout SouthGeoWindow;
extern const fw::WindowLayout EuropeGeoWindow;
extern const fw::WindowLayout AfricaGeoWindow;
extern const fw::WindowLayout MidEastGeoWindow;
extern const fw::WindowLayout AsiaGeoWindow;
extern const fw::WindowLayout OceaniaGeoWindow;

}  // namespace layouts

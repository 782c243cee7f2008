#pragma once
// The political map of Europe. Its six bold labels open the provincial maps of France,
// Spain, Germany, Switzerland, Italy and Norway; it has no link labels.

#include "windows/political/region_window.h"

class Europe : public RegionMapOf<MapId::Europe, Europe> {};

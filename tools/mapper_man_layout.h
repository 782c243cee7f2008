#pragma once
// The design of the map-position capture window: its record and its controls' records,
// in creation order.

#include "framework/layout.h"

namespace layouts {

extern const fw::WindowLayout MapperMan;

}  // namespace layouts

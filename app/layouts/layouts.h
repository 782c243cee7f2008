#pragma once
// The design of the About window. Generated data.

#include "framework/layout.h"

namespace layouts {

extern const fw::WindowLayout About;

}  // namespace layouts

#pragma once
// The designs of the quiz windows: each window's record and its controls' records, in
// creation order. Generated data; one file per window in this folder.

#include "framework/layout.h"

namespace quiz_layouts {

extern const fw::WindowLayout Test;
extern const fw::WindowLayout FlagsWindow;
extern const fw::WindowLayout HintWindow;
extern const fw::WindowLayout CustomiseTest;

}  // namespace quiz_layouts

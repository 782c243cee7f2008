#pragma once
// The flag picture of each place of the current political or provincial map.

#include "framework/picture.h"
#include "framework/ref.h"

namespace TheFlags {

// Fills ThePointers.CurrentFlags with the flags of the current map's places; a map without
// flags of its own leaves it empty.
void SetFlagsOnMorisConditioning();

// The flag a place of the current map is shown by, in the viewer and as the question of a
// flags test: its own, or the blank flag where it has none (a physical map) or its file
// could not be read, or a plain white one where not even the blank flag can be.
fw::Ref<fw::Picture> FlagShown(int place);

}  // namespace TheFlags

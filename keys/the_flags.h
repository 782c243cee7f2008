#pragma once
// The flag picture of each place of the current political or provincial map.

namespace TheFlags {

// Fills ThePointers.CurrentFlags with the flags of the current map's places; a map without
// flags of its own leaves it empty.
void SetFlagsOnMorisConditioning();

}  // namespace TheFlags

#include "keys/the_flags.h"

namespace TheFlags {

void SetFlagsOnMorisConditioning() {}

}  // namespace TheFlags

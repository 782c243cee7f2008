#pragma once
// The five sound effects, loaded at start-up and played by kind when the sound
// preference is on.

#include "framework/ref.h"
#include "framework/sound.h"

namespace TheSounds {

// Sound kinds, as the program plays them.
enum Kind { Correct = 1, Finished = 2, Into = 3, Skipped = 4, Wrong = 5 };

void Initialize();
void PlaySound(int kind);

}  // namespace TheSounds

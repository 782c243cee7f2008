#pragma once
// The key colour of each place of the current map, sampled from its picture at fixed
// probe points, and the colours of right and wrong answers.

#include <array>

#include "framework/color.h"

namespace TheColors {

inline constexpr int kSlots = 101;

extern std::array<fw::Color, kSlots> Country;
extern fw::Color CorrectColor;
extern fw::Color IncorrectColor;

void CreateArrays();
// Sets Country(0..CurrentNumber) black, then samples the key colours of a colour-keyed
// current map from its picture.
void SetColorsOnMorisConditioning();

}  // namespace TheColors

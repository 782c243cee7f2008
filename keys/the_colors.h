#pragma once
// The key colour of each place of the current map, sampled from its picture at fixed
// probe points, and the colours of right and wrong answers.

#include <array>

#include "framework/color.h"
#include "framework/picture.h"
#include "keys/probe_points.h"

namespace TheColors {

inline constexpr int kSlots = 101;

extern std::array<fw::Color, kSlots> Country;
extern fw::Color CorrectColor;
extern fw::Color IncorrectColor;

void CreateArrays();
// Sets Country(0..CurrentNumber) black, then samples the key colours of a colour-keyed
// current map from its picture.
void SetColorsOnMorisConditioning();

// Reads the probes of the picture, as it shows over white, into Country. A picture
// that failed to load leaves every place black.
void SampleKeyColors(fw::Ref<fw::Picture> picture, std::span<const Probe> probes);

}  // namespace TheColors

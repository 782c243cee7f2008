#include "keys/the_colors.h"

#include "app/app.h"
#include "map/moris_the_map.h"

namespace TheColors {

std::array<fw::Color, kSlots> Country;
fw::Color CorrectColor;
fw::Color IncorrectColor;

void CreateArrays() { Country.fill(fw::kBlack); }

void SetColorsOnMorisConditioning() {
  const int n = app().Moris->CurrentNumber;
  for (int i = 0; i <= n && i < kSlots; ++i) Country[size_t(i)] = fw::kBlack;
}

}  // namespace TheColors

#include "keys/the_colors.h"

#include <optional>

#include "app/app.h"
#include "map/moris_the_map.h"

namespace TheColors {

std::array<fw::Color, kSlots> Country;
fw::Color CorrectColor;
fw::Color IncorrectColor;

void CreateArrays() { Country.fill(fw::kBlack); }

void SampleKeyColors(fw::Ref<fw::Picture> picture, std::span<const Probe> probes) {
  // A missing map picture is an install fault: the places stay black, so no click on
  // the picture finds one, and the program goes on.
  if (!picture) return;
  // An opaque picture is read as it is; one with transparency as it shows over white,
  // from a copy drawn so.
  std::optional<fw::Picture> overWhite;
  if (picture->HasMask() || picture->HasAlpha()) {
    overWhite.emplace(picture->Width(), picture->Height());
    overWhite->DrawPicture(*picture, 0, 0);
  }
  const fw::Picture& sampling = overWhite ? *overWhite : *picture;
  for (const Probe& p : probes)
    if (p.place >= 0 && p.place < kSlots) Country[size_t(p.place)] = sampling.Pixel(p.x, p.y);
}

void SetColorsOnMorisConditioning() {
  auto& moris = *app().Moris;
  const int n = moris.CurrentNumber;
  for (int i = 0; i <= n && i < kSlots; ++i) Country[size_t(i)] = fw::kBlack;
  auto sample = [&moris](const MapProbes& m) {
    if (moris.Flag(m.map)) SampleKeyColors(fw::Picture::Named(maps::Info(m.map).picture), m.probes);
  };
  for (const auto& m : kRegionProbes) sample(m);
  for (const auto& m : kProvinceProbes) sample(m);
}

}  // namespace TheColors

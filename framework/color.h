#pragma once
#include <cstdint>

namespace fw {

// A 24-bit RGB colour. Two colours are equal when all 24 bits are.
struct Color {
  uint8_t r = 0, g = 0, b = 0;

  constexpr Color() = default;
  constexpr Color(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
  static constexpr Color FromRgb(uint32_t rgb) {
    return Color(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
  }
  constexpr uint32_t Rgb() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

}  // namespace fw

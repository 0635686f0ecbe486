#pragma once
// Colours are 0x00BBGGRR values: blue in the high byte, red in the low one.

#include <cstdint>

using Color = std::uint32_t;

inline constexpr Color clNavy = 0x800000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clBlack = 0x000000;

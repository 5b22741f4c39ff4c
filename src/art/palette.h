// The colours that the whole game shares. Good is blue, danger is red.
#pragma once

#include "engine/core/math.h"

namespace throng::palette {

// Holds the shared colours as compile-time constants, so that headers can use them as default
// arguments, as the props do. A change here recolours each model that names the colour.
inline constexpr Color kInk = Color::Hex(0x22264B);
inline constexpr Color kGreen = Color::Hex(0x35B52E);
inline constexpr Color kGold = Color::Hex(0xFFA91F);
inline constexpr Color kBlue = Color::Hex(0x2488F2);
inline constexpr Color kViolet = Color::Hex(0x8250F0);
inline constexpr Color kRed = Color::Hex(0xF03E54);
inline constexpr Color kYellow = Color::Hex(0xFFDE4D);
inline constexpr Color kGrey = Color::Hex(0x9AA0B8);
inline constexpr Color kPaper = Color::Hex(0xF7F5FF);
inline constexpr Color kLilac = Color::Hex(0xE4E0F7);

// Props take several of these as default or fixed paints and derive darker tones with Shaded, so
// one constant serves a whole object.
inline constexpr Color kSteel = Color::Hex(0xB9C3D9);
inline constexpr Color kDarkSteel = Color::Hex(0x59628C);
inline constexpr Color kWood = Color::Hex(0xC68A4E);
inline constexpr Color kDarkWood = Color::Hex(0x8A5632);
inline constexpr Color kStone = Color::Hex(0xC9C6D8);
inline constexpr Color kGrass = Color::Hex(0x8BE266);
inline constexpr Color kSand = Color::Hex(0xF2D39B);
inline constexpr Color kOrange = Color::Hex(0xFF9A48);

}  // namespace throng::palette

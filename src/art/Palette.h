// The game's colours: every picture draws from this one palette so the art reads as one style.
#pragma once

#include <array>

#include "engine/Geometry.h"

namespace art::palette {

// The four player colours.
inline constexpr engine::Color kRed = engine::Color::Rgb(0xEF4B55);
inline constexpr engine::Color kGreen = engine::Color::Rgb(0x2FBF71);
inline constexpr engine::Color kYellow = engine::Color::Rgb(0xFFC533);
inline constexpr engine::Color kBlue = engine::Color::Rgb(0x3A86F0);
// Seat N plays kSeatColours[N - 1] in every match: yellow, green, red, blue.
inline constexpr std::array kSeatColours = {kYellow, kGreen, kRed, kBlue};
// Trim on crowns, bands and markers: paler than the seat yellow, to show on a yellow pawn.
inline constexpr engine::Color kGold = engine::Color::Rgb(0xFFD84A);

// Text and outlines: a soft navy reads friendlier than black.
inline constexpr engine::Color kInk = engine::Color::Rgb(0x2A2E52);
inline constexpr engine::Color kWhite = engine::Color::Rgb(0xFFFFFF);
// Neutral greys for pictures tinted at run time: tinting multiplies, so they darken the tint
// evenly without shifting its hue.
inline constexpr engine::Color kMist = engine::Color::Rgb(0xEDEDED);
inline constexpr engine::Color kSilver = engine::Color::Rgb(0xC6C6C6);
inline constexpr engine::Color kShadow = engine::Color::Rgb(0x000000, 56);

}  // namespace art::palette

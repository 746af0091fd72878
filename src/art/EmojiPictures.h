// The chat's fifty emoji as pictures, drawn with the colour emoji font through the engine's text
// rasteriser, so a bubble can show one as an image.
#pragma once

#include <array>
#include <string_view>

#include "engine/Sprite.h"

namespace art {

inline constexpr int kEmojiCount = 50;

// The emoji's text (UTF-8), 0..kEmojiCount-1.
std::string_view EmojiText(int emoji);
engine::SpritePtr MakeEmojiSprite(int emoji);

}  // namespace art

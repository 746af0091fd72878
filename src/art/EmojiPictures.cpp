// Emoji pictures: the emoji's glyph rendered by the text rasteriser and centred in a square.
#include "art/EmojiPictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/BitmapOps.h"
#include "engine/TextRasterizer.h"

namespace art {

namespace {

// Turns an emoji index into a sprite that draws itself on request. The index is looked up in a
// fixed table, and the sprite's callback renders the text found there in white, shrinks the glyph
// if it is too large and centres it in a bitmap of the size asked for. An index outside the table
// gives empty text, and then no sprite is made.
constexpr engine::Vec2 kEmojiSize{128, 128};

constexpr std::array<std::string_view, kEmojiCount> kEmoji = {
    "😀",    "😃", "😄",    "😁", "😆",    "😅",    "😂",    "🤣", "😊",    "😇", "🙂", "😉", "😍",
    "🥰", "😘", "😋",    "😛", "😜",    "🤪", "😎",    "🤩", "🥳", "😏", "😒",    "😞", "😔",
    "😟",    "😕", "🙁", "😣", "😖",    "😫",    "😩",    "🥺", "😢",    "😭", "😤",    "😠", "😡",
    "🤯", "😳", "😱",    "😨", "🤔", "🤗", "🤭", "😴",    "👍",    "👏", "🔥"};

engine::Bitmap RenderEmoji(std::string_view text, int width, int height) {
  engine::Bitmap square(width, height);
  engine::TextStyle style;
  style.text = std::string(text);
  // Three quarters of the shorter side, so 128 x 128 asks for 96 pixels; the floor of 1 keeps a
  // tiny area from asking for size 0.
  style.pixelSize = std::max(1, std::min(width, height) * 3 / 4);
  style.color = engine::Color::Rgb(0xffffff);
  engine::Bitmap glyph = engine::TextRasterizer::Render(style);
  if (glyph.Empty()) return square;
  const float fit =
      std::min(static_cast<float>(width) / glyph.width, static_cast<float>(height) / glyph.height);
  // Shrinks but never enlarges: a 160 x 120 glyph in 128 x 128 gets fit 0.8 and becomes 128 x 96.
  if (fit < 1)
    glyph = engine::ScaleBox(glyph, std::max(1, static_cast<int>(glyph.width * fit)),
                             std::max(1, static_cast<int>(glyph.height * fit)));
  engine::BlendOver(square, glyph, (width - glyph.width) / 2, (height - glyph.height) / 2);
  return square;
}

}  // namespace

std::string_view EmojiText(int emoji) {
  return emoji >= 0 && emoji < kEmojiCount ? kEmoji[emoji] : std::string_view{};
}

engine::SpritePtr MakeEmojiSprite(int emoji) {
  const std::string_view text = EmojiText(emoji);
  if (text.empty()) return nullptr;
  // The callback may keep the view, because the table's string literals live as long as the
  // program.
  return std::make_shared<const engine::Sprite>(
      fmt::format("chat/emoji/{}", emoji), kEmojiSize,
      [text](int width, int height) { return RenderEmoji(text, width, height); });
}

}  // namespace art

// Canvas-to-pixel drawing with SDL: axis-aligned quads as copies and fills, everything else as
// geometry; textures cached by picture and pixel size, and by text style.
#include "engine/Painter.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Scene.h"
#include "engine/TextRasterizer.h"

namespace engine {

namespace {

// A texture unused for this many frames is released (about three seconds at 60 frames a second).
constexpr uint64_t kKeepFrames = 180;
constexpr int kMaxTextureSide = 4096;
// A frame that changes in more separate places than this is painted whole.
constexpr size_t kMostChangedAreas = 4;
// Textures kept per picture and size, one per tint in use.
constexpr size_t kMaxTints = 4;

// Rounds to the nearest pixel and keeps the result within 1 and kMaxTextureSide, so a sliver still
// gets a texture: 0.2 units at scale 1 round to 0 and become 1.
int PixelLength(float canvasLength, float scale) {
  return std::clamp(static_cast<int>(std::lround(canvasLength * scale)), 1, kMaxTextureSide);
}

// Canvas y grows upwards while texture rows run downwards, hence the flip: in a rectangle at y 10
// with height 40, a point at y 50 gets 0, the first row, and one at y 10 gets 1. A rectangle
// without area would divide by zero, so it maps to the corner.
SDL_FPoint TextureCoordinate(const Rect& textureRect, Vec2 p) {
  if (textureRect.width <= 0 || textureRect.height <= 0) return {0, 0};
  return {(p.x - textureRect.x) / textureRect.width,
          1 - (p.y - textureRect.y) / textureRect.height};
}

// The band of fully opaque pixels around the middle of a picture, or all of it when it is opaque.
// Drawing that band without blending is much faster in software, and rounded panels and buttons
// are mostly such a band. Empty when a band would not pay for the extra draws it takes.
SDL_Rect OpaqueCore(const Bitmap& bitmap) {
  constexpr int kWorthwhileArea = 64 * 64;
  const auto opaque = [&bitmap](int x, int y) { return bitmap.At(x, y) >> 24 == 255; };
  const int midX = bitmap.width / 2, midY = bitmap.height / 2;
  // The empty test has to come first, as there is no middle pixel to read in an empty bitmap.
  if (bitmap.Empty() || !opaque(midX, midY)) return {};
  // The bounds are half open and start as the single middle pixel. The middle row is widened
  // first, then whole rows of that width are added upwards and downwards, so the result is one
  // opaque rectangle around the middle but not necessarily the largest in the picture.
  int x0 = midX, x1 = midX + 1, y0 = midY, y1 = midY + 1;
  while (x0 > 0 && opaque(x0 - 1, midY)) --x0;
  while (x1 < bitmap.width && opaque(x1, midY)) ++x1;
  const auto rowOpaque = [&](int y) {
    for (int x = x0; x < x1; ++x) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  while (y0 > 0 && rowOpaque(y0 - 1)) --y0;
  while (y1 < bitmap.height && rowOpaque(y1)) ++y1;
  const SDL_Rect core{x0, y0, x1 - x0, y1 - y0};
  const bool whole = core.w == bitmap.width && core.h == bitmap.height;
  // A partial band needs at least 4096 pixels and half of the picture: in a 200x100 picture, a
  // 200x60 band passes with 12000 pixels, while a 200x40 one fails the second test. A picture that
  // is opaque throughout is kept at any size.
  const bool worthwhile =
      core.w * core.h >= kWorthwhileArea && 2 * core.w * core.h >= bitmap.width * bitmap.height;
  return whole || worthwhile ? core : SDL_Rect{};
}

// The four bands of an area around a rectangle inside it: above, below, left and right.
std::array<SDL_Rect, 4> Around(const SDL_Rect& inner, int width, int height) {
  // The upper and lower bands take the full width and the side bands only the inner height, so no
  // pixel is covered twice. Where the inner rectangle touches an edge the band has no width or
  // height, and callers skip it.
  return {SDL_Rect{0, 0, width, inner.y},
          SDL_Rect{0, inner.y + inner.h, width, height - inner.y - inner.h},
          SDL_Rect{0, inner.y, inner.x, inner.h},
          SDL_Rect{inner.x + inner.w, inner.y, width - inner.x - inner.w, inner.h}};
}

// What two pixel rectangles share; an empty rectangle when they do not meet.
SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect shared{};
  return SDL_IntersectRect(&a, &b, &shared) ? shared : SDL_Rect{};
}

bool SameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// What is left to modulate a texture by to draw it in `color`: a tint already in its pixels is not
// applied twice.
Color Modulation(const Painter::Texture* texture, Color color) {
  // A texture with red in its pixels, drawn in red at alpha 128, is modulated by white at alpha
  // 128. Without a texture the colour comes back unchanged, to serve as the shape's own colour.
  return texture && SameRgb(texture->tint, color) ? Color{255, 255, 255, color.a} : color;
}

Bitmap Multiplied(const Bitmap& bitmap, Color tint) {
  Bitmap out = bitmap;
  for (uint32_t& p : out.pixels) {
    // Each channel is scaled by tint / 255 and rounded down, so 200 under a tint of 128 becomes
    // 100. Alpha is carried over untouched, which keeps an opaque core found in the source valid
    // for the tinted copy.
    const uint32_t r = ((p >> 16) & 0xFF) * tint.r / 255, g = ((p >> 8) & 0xFF) * tint.g / 255,
                   b = (p & 0xFF) * tint.b / 255;
    p = (p & 0xFF000000u) | r << 16 | g << 8 | b;
  }
  return out;
}

// Snaps a span to whole pixels; a texture made for this size then lands pixel for pixel, where
// rounding each edge on its own could stretch it by one.
void SnapLength(float& length, int textureLength) {
  // A span from 10.3 to 110.7 is 100.4 long, so its texture has 100 pixels, but its rounded edges,
  // 10 and 111, lie 101 apart; it is set back to 100. Larger differences are real scaling and
  // stay.
  if (std::abs(length - static_cast<float>(textureLength)) <= 1)
    length = static_cast<float>(textureLength);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // A failed query counts as hardware. The flag decides whether tints are multiplied into the
  // pixels, whether opaque cores are copied separately and whether a frame may be repainted in
  // parts.
  software_ =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Painter::~Painter() = default;

Vec2 Painter::PixelFromCanvas(Vec2 canvas) const {
  // Canvas y points up and pixel y down, so heights are measured from the canvas top: on a canvas
  // 600 high at scale 2 with offset (10, 0), the point (5, 600) lands on pixel (20, 0).
  return {offset_.x + canvas.x * scale_, offset_.y + (canvasSize_.y - canvas.y) * scale_};
}

// Marks the entry as used in this frame, which keeps ReleaseStaleTextures from dropping it. An
// entry whose upload failed or had no pixels has no owner and yields null.
const Painter::Texture* Painter::Use(Cached& entry) {
  entry.lastUsed = frame_;
  return entry.owner ? &entry.texture : nullptr;
}

Painter::Cached Painter::Upload(const Bitmap& bitmap, Color tint, const SDL_Rect& opaqueCore) {
  Cached cached;
  if (bitmap.Empty()) return cached;
  TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  if (!texture ||
      SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    spdlog::error("a {}x{} texture was not made: {}", bitmap.width, bitmap.height, SDL_GetError());
    return cached;
  }
  // Bitmaps carry straight alpha, which is what the plain blend mode expects.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // Each upload gets a new serial. Commands record it beside the texture pointer, so new pixels
  // behind an old pointer still count as a change when frames are compared.
  cached.texture = {texture.get(), bitmap.width, bitmap.height, opaqueCore, tint, NextSerial()};
  cached.owner = std::move(texture);
  return cached;
}

const Painter::Texture* Painter::SpriteTexture(const Sprite& sprite, Vec2 canvasSize, Color tint) {
  // A fixed bitmap keeps size 0x0 in its key, so one raster serves every drawn size and the copy
  // does the scaling. Other sprites are rasterized once per pixel size, and a size that is not
  // positive has nothing to rasterize.
  SpriteKey key{sprite.Id(), 0, 0};
  if (!sprite.IsFixedBitmap()) {
    if (canvasSize.x <= 0 || canvasSize.y <= 0) return nullptr;
    key.width = PixelLength(canvasSize.x, scale_);
    key.height = PixelLength(canvasSize.y, scale_);
  }
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    ++stats_.spriteRasters;
    Raster raster;
    raster.bitmap = sprite.Rasterize(key.width, key.height);
    raster.opaqueCore = OpaqueCore(raster.bitmap);
    it = sprites_.emplace(key, std::move(raster)).first;
  }
  it->second.lastUsed = frame_;
  // The software renderer gets a texture with the tint in its pixels, while hardware always asks
  // for the white one and tints during the draw. Alpha is left out of the tint because it is
  // applied at drawing time, so a fade reuses the same texture.
  return Tinted(it->second, software_ ? tint.WithAlpha(255) : Color{255, 255, 255, 255});
}

const Painter::Texture* Painter::Tinted(Raster& raster, Color tint) {
  for (Cached& entry : raster.tinted) {
    if (SameRgb(entry.texture.tint, tint)) return Use(entry);
  }
  if (raster.bitmap.Empty()) return nullptr;
  // White changes nothing, so the raster's own pixels are uploaded without a copy; other tints
  // need a multiplied bitmap, which must outlive the upload below.
  const bool white = SameRgb(tint, {255, 255, 255, 255});
  const Bitmap tinted = white ? Bitmap{} : Multiplied(raster.bitmap, tint);
  const Bitmap& pixels = white ? raster.bitmap : tinted;
  // A tint that changes every frame (a colour animation) keeps rewriting the stalest texture,
  // unless this frame still draws it.
  Cached* entry = raster.tinted.empty()
                      ? nullptr
                      : &*std::min_element(raster.tinted.begin(), raster.tinted.end(),
                                           [](const Cached& a, const Cached& b) {
                                             return a.lastUsed < b.lastUsed;
                                           });
  // Drawing only records commands, and painting waits for EndFrame, so rewriting a texture already
  // used in this frame would alter an earlier drawing. If even the stalest entry is in use, all
  // are, and the list grows past kMaxTints instead. The size test also guards the null entry of an
  // empty list.
  if (raster.tinted.size() < kMaxTints || entry->lastUsed == frame_) {
    raster.tinted.push_back(Upload(pixels, tint, raster.opaqueCore));
    entry = &raster.tinted.back();
  } else if (entry->owner && SDL_UpdateTexture(entry->owner.get(), nullptr, pixels.pixels.data(),
                                               pixels.width * 4) == 0) {
    // Only the colour channels changed, so the handle, size and opaque core still hold; the new
    // serial tells the frame comparison that the pixels differ.
    entry->texture.tint = tint;
    entry->texture.serial = NextSerial();
  } else {
    *entry = Upload(pixels, tint, raster.opaqueCore);
  }
  // Hardware modulates colour for free: one white texture is all it needs, so the pixels can go.
  if (!software_) raster.bitmap = {};
  return Use(*entry);
}

void Painter::ChooseBlend(SDL_Texture* texture, bool opaque, uint8_t alpha) {
  // Blending is skipped only when neither the pixels nor the requested alpha let anything show
  // through. With no texture the mode goes to the renderer's plain fills instead.
  const SDL_BlendMode mode = opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
}

const Painter::Texture* Painter::TextTexture(const TextStyle& style) {
  auto it = texts_.find(style);
  if (it == texts_.end()) {
    // The style is the whole key, so a change in any part of it that is compared renders the text
    // anew. A result without a texture is cached too, which avoids rendering the same style again
    // every frame while it is in use.
    ++stats_.textRenders;
    it = texts_.emplace(style, Upload(TextRasterizer::Render(style), {255, 255, 255, 255}, {}))
             .first;
  }
  return Use(it->second);
}

void Painter::DrawQuad(const Texture* texture, const Affine& toCanvas, const Rect& textureRect,
                       const Rect& drawRect, Color color) {
  // Nothing is drawn yet: EndFrame compares the recorded commands with the last painted frame and
  // only then paints. The serial is taken now because the texture may be rewritten in a later
  // frame.
  recording_.commands.push_back({.kind = Command::Kind::Quad,
                                 .texture = texture,
                                 .textureSerial = texture ? texture->serial : 0,
                                 .toCanvas = toCanvas,
                                 .textureRect = textureRect,
                                 .drawRect = drawRect,
                                 .color = color});
}

void Painter::DrawFan(const Texture* texture, const Affine& toCanvas, const Rect& textureRect,
                      std::span<const Vec2> points, Color color) {
  // The points are copied into one list shared by all fans, so the caller's span need not outlive
  // the call. firstPoint is read before they are added: after a first fan of four points, the next
  // one starts at 4.
  recording_.commands.push_back({.kind = Command::Kind::Fan,
                                 .texture = texture,
                                 .textureSerial = texture ? texture->serial : 0,
                                 .toCanvas = toCanvas,
                                 .textureRect = textureRect,
                                 .drawRect = {},
                                 .color = color,
                                 .firstPoint = static_cast<uint32_t>(recording_.points.size()),
                                 .pointCount = static_cast<uint32_t>(points.size())});
  recording_.points.insert(recording_.points.end(), points.begin(), points.end());
}

void Painter::PaintQuad(const Texture* texture, const Affine& toCanvas, const Rect& textureRect,
                        const Rect& drawRect, Color color) {
  if (color.a == 0 || drawRect.width <= 0 || drawRect.height <= 0) return;
  // SDL copies and fills cover upright rectangles only, so a turned or slanted quad is painted as
  // a fan of its four corners, listed in order around the outline.
  if (!toCanvas.IsAxisAligned()) {
    const Vec2 corners[] = {drawRect.Min(),
                            {drawRect.x + drawRect.width, drawRect.y},
                            drawRect.Max(),
                            {drawRect.x, drawRect.y + drawRect.height}};
    PaintFan(texture, toCanvas, textureRect, corners, color);
    return;
  }
  const Vec2 topLeft = PixelFromCanvas(toCanvas.Apply({drawRect.x, drawRect.y + drawRect.height}));
  const Vec2 bottomRight =
      PixelFromCanvas(toCanvas.Apply({drawRect.x + drawRect.width, drawRect.y}));
  // Both edges are rounded and the length is taken between them, so two plain fills that share an
  // edge round it to the same pixel and leave no gap or overlap.
  SDL_FRect dst{std::round(topLeft.x), std::round(topLeft.y), 0, 0};
  dst.w = std::round(bottomRight.x) - dst.x;
  dst.h = std::round(bottomRight.y) - dst.y;
  if (!texture) {
    if (dst.w <= 0 || dst.h <= 0) return;
    // Only a fully opaque fill can stand in for the canvas colour; a translucent one needs that
    // colour beneath it to blend with.
    PaintCanvasUnder(color.a == 255 ? &dst : nullptr);
    ChooseBlend(nullptr, true, color.a);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  const SDL_FPoint uvLow =
      TextureCoordinate(textureRect, {drawRect.x, drawRect.y + drawRect.height});
  const SDL_FPoint uvHigh =
      TextureCoordinate(textureRect, {drawRect.x + drawRect.width, drawRect.y});
  // drawRect may be just a part of textureRect, and this picks the matching texture pixels: with a
  // picture 200 pixels wide over 100 units, drawing units 25 to 75 copies 100 pixels from column
  // 50. A part that rounds to no pixels is skipped.
  SDL_Rect src{static_cast<int>(std::lround(uvLow.x * texture->width)),
               static_cast<int>(std::lround(uvLow.y * texture->height)), 0, 0};
  src.w = static_cast<int>(std::lround(uvHigh.x * texture->width)) - src.x;
  src.h = static_cast<int>(std::lround(uvHigh.y * texture->height)) - src.y;
  if (src.w <= 0 || src.h <= 0) return;
  SnapLength(dst.w, src.w);
  SnapLength(dst.h, src.h);
  if (dst.w <= 0 || dst.h <= 0) return;
  PaintCanvasUnder(texture->Opaque() && color.a == 255 ? &dst : nullptr);
  Modulate(*texture, color);
  const bool whole = src.w == texture->width && src.h == texture->height;
  // The core is copied without blending, so the colour must have full alpha. The whole picture
  // must also land pixel for pixel, because CopyAroundCore places its parts by their texture
  // coordinates without scaling them.
  if (software_ && !texture->Opaque() && texture->opaqueCore.w > 0 && color.a == 255 && whole &&
      dst.w == src.w && dst.h == src.h) {
    CopyAroundCore(*texture, dst);
    return;
  }
  SDL_RenderCopyF(renderer_, texture->handle, &src, &dst);
}

void Painter::PaintFan(const Texture* texture, const Affine& toCanvas, const Rect& textureRect,
                       std::span<const Vec2> points, Color color) {
  if (color.a == 0 || points.size() < 3) return;
  // A fan is never taken as covering the canvas, even an opaque one, so the canvas colour goes
  // down first.
  PaintCanvasUnder(nullptr);
  const Color modulation = Modulation(texture, color);
  ChooseBlend(texture ? texture->handle : nullptr, !texture || texture->Opaque(), color.a);
  // SDL_RenderGeometry ignores a texture's colour and alpha modulation, so tint and alpha travel
  // in the vertices.
  const SDL_Color vertexColor{modulation.r, modulation.g, modulation.b, modulation.a};
  vertices_.clear();
  indices_.clear();
  for (const Vec2 p : points) {
    const Vec2 pixel = PixelFromCanvas(toCanvas.Apply(p));
    // The texture coordinate comes from the local point, before the transform, so the picture
    // turns and stretches with the shape.
    vertices_.push_back({{pixel.x, pixel.y}, vertexColor, TextureCoordinate(textureRect, p)});
  }
  // Every triangle starts at point 0: five points give (0,1,2), (0,2,3) and (0,3,4). This fills
  // the outline properly when it is convex.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
    indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, texture ? texture->handle : nullptr, vertices_.data(),
                     static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

// SDL keeps modulation and blend mode on the texture between draws, so all three are set anew
// before each copy.
void Painter::Modulate(const Texture& texture, Color color) {
  const Color modulation = Modulation(&texture, color);
  SDL_SetTextureColorMod(texture.handle, modulation.r, modulation.g, modulation.b);
  SDL_SetTextureAlphaMod(texture.handle, modulation.a);
  ChooseBlend(texture.handle, texture.Opaque(), modulation.a);
}

void Painter::CopyAroundCore(const Texture& texture, const SDL_FRect& dst) {
  const auto copy = [&](const SDL_Rect& part) {
    const SDL_FRect to{dst.x + static_cast<float>(part.x), dst.y + static_cast<float>(part.y),
                       static_cast<float>(part.w), static_cast<float>(part.h)};
    SDL_RenderCopyF(renderer_, texture.handle, &part, &to);
  };
  // The edge bands may hold translucent pixels and need blending; the core does not. The texture
  // is left in the mode without blending, which does no harm because each paint chooses its mode
  // again.
  SDL_SetTextureBlendMode(texture.handle, SDL_BLENDMODE_BLEND);
  for (const SDL_Rect& band : Around(texture.opaqueCore, texture.width, texture.height)) {
    if (band.w > 0 && band.h > 0) copy(band);
  }
  SDL_SetTextureBlendMode(texture.handle, SDL_BLENDMODE_NONE);
  copy(texture.opaqueCore);
}

// Rounds the edges rather than the size, as PaintQuad does, and turns a negative width or height
// into 0.
SDL_Rect Painter::PixelRect(const Rect& canvasRect) const {
  const Vec2 topLeft = PixelFromCanvas({canvasRect.x, canvasRect.y + canvasRect.height});
  const Vec2 bottomRight = PixelFromCanvas({canvasRect.x + canvasRect.width, canvasRect.y});
  const int left = static_cast<int>(std::lround(topLeft.x)),
            top = static_cast<int>(std::lround(topLeft.y));
  return {left, top, std::max(0, static_cast<int>(std::lround(bottomRight.x)) - left),
          std::max(0, static_cast<int>(std::lround(bottomRight.y)) - top)};
}

void Painter::BeginFrame(float scale, Vec2 offset, Vec2 canvasSize, Color canvasColor,
                         Color barColor) {
  scale_ = scale;
  offset_ = offset;
  canvasSize_ = canvasSize;
  // The frame number and the scale must be set before textures are requested, since they stamp
  // cache entries and choose raster sizes. The output size is recorded as well, so that a resized
  // window makes the frame differ.
  ++frame_;
  recording_.commands.clear();
  recording_.points.clear();
  recording_.scale = scale;
  recording_.offset = offset;
  recording_.canvasSize = canvasSize;
  recording_.canvasColor = canvasColor;
  recording_.barColor = barColor;
  SDL_GetRendererOutputSize(renderer_, &recording_.outputWidth, &recording_.outputHeight);
}

void Painter::SetClip(const std::optional<Rect>& canvasClip) {
  // A clip is a command like the drawings and holds for those after it until the next one. The
  // clipped flag tells an empty clip, which hides everything, from no clip at all.
  recording_.commands.push_back({.kind = Command::Kind::Clip,
                                 .toCanvas = {},
                                 .textureRect = {},
                                 .drawRect = canvasClip.value_or(Rect{}),
                                 .clipped = canvasClip.has_value(),
                                 .color = {}});
}

bool Painter::EndFrame(bool onlyIfChanged) {
  // Without onlyIfChanged the frame is painted whole even if nothing differs. The return value
  // tells whether painting took place.
  const bool unchanged = onlyIfChanged && painted_ && *painted_ == recording_;
  if (!unchanged) {
    if (onlyIfChanged && FindChangedAreas(recording_)) {
      for (const SDL_Rect& area : changedAreas_) Paint(recording_, area);
    } else {
      Paint(recording_, std::nullopt);
    }
    // The painted frame's buffers become the next recording's, so a frame allocates nothing.
    if (!painted_) painted_.emplace();
    std::swap(*painted_, recording_);
  }
  // This has to follow painting, as the commands point at cached textures. Commands kept in
  // painted_ may outlast their textures, but they are only compared and measured, never painted
  // again.
  ReleaseStaleTextures();
  return !unchanged;
}

bool Painter::SameDrawing(const Frame& frameA, const Command& a, const Frame& frameB,
                          const Command& b) {
  Command aElsewhere = a;
  // If an earlier fan gained a point, all later fans start one place further on without looking
  // different; the points themselves are compared separately.
  aElsewhere.firstPoint = b.firstPoint;  // a fan's points may sit elsewhere in the list
  const auto points = [](const Frame& frame, const Command& c) {
    return std::span(frame.points).subspan(c.firstPoint, c.pointCount);
  };
  return aElsewhere == b && std::ranges::equal(points(frameA, a), points(frameB, b));
}

bool Painter::FindChangedAreas(const Frame& frame) {
  changedAreas_.clear();
  if (!software_ || !painted_) return false;
  const Frame& last = *painted_;
  // Equal scale, offset and canvas size also let PixelBounds measure the old commands with the
  // current mapping. Commands are paired by position, so a different count leaves no sound pairing
  // and the frame is painted whole.
  const bool sameSetting =
      last.scale == frame.scale && last.offset == frame.offset &&
      last.canvasSize == frame.canvasSize && last.canvasColor == frame.canvasColor &&
      last.barColor == frame.barColor && last.outputWidth == frame.outputWidth &&
      last.outputHeight == frame.outputHeight && last.commands.size() == frame.commands.size();
  if (!sameSetting) return false;
  const SDL_Rect canvas = PixelRect({0, 0, frame.canvasSize.x, frame.canvasSize.y});
  SDL_Rect clip = canvas;
  for (size_t i = 0; i < frame.commands.size(); ++i) {
    const Command& before = last.commands[i];
    const Command& now = frame.commands[i];
    if (before.kind != now.kind) return false;
    if (now.kind == Command::Kind::Clip) {
      // A clip that moves changes what every later drawing shows.
      if (!(before == now)) return false;
      // Follows the clip as ApplyClip would set it, so that changes hidden by it add no area.
      clip = now.clipped ? Overlap(canvas, PixelRect(now.drawRect)) : canvas;
      continue;
    }
    if (SameDrawing(last, before, frame, now)) continue;
    // Both places need repainting: the old one to bring back what lay beneath, the new one to show
    // the drawing.
    for (const SDL_Rect touched :
         {PixelBounds(last, before, clip), PixelBounds(frame, now, clip)}) {
      if (touched.w > 0 && touched.h > 0) AddChangedArea(touched);
    }
  }
  // Repainting parts pays only while they are few and small: each is a pass over the frame.
  int64_t changed = 0;
  for (const SDL_Rect& area : changedAreas_) changed += static_cast<int64_t>(area.w) * area.h;
  // On a 1280x720 canvas, a 400x300 change is painted as a part, but 640x480 is exactly a third
  // and already repaints everything. Changes wholly outside the clip leave an empty list, and then
  // nothing is painted.
  return changedAreas_.size() <= kMostChangedAreas &&
         3 * changed < static_cast<int64_t>(canvas.w) * canvas.h;
}

void Painter::AddChangedArea(SDL_Rect area) {
  // Areas that touch are painted as one; a merged area can reach one passed over before.
  for (auto it = changedAreas_.begin(); it != changedAreas_.end();) {
    // Suppose the new area meets the second entry but not the first: their union may now reach the
    // first, so the search restarts. Each merge removes an entry, so this ends, and the stored
    // areas stay free of overlap.
    if (SDL_HasIntersection(&*it, &area)) {
      SDL_UnionRect(&*it, &area, &area);
      changedAreas_.erase(it);
      it = changedAreas_.begin();
    } else {
      ++it;
    }
  }
  changedAreas_.push_back(area);
}

SDL_Rect Painter::PixelBounds(const Frame& frame, const Command& command,
                              const SDL_Rect& clip) const {
  // Linear filtering and rounding reach a little beyond the drawn shape.
  constexpr int kBleed = 2;
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  const auto extend = [&](Vec2 local) {
    const Vec2 pixel = PixelFromCanvas(command.toCanvas.Apply(local));
    left = std::min(left, pixel.x);
    right = std::max(right, pixel.x);
    top = std::min(top, pixel.y);
    bottom = std::max(bottom, pixel.y);
  };
  if (command.kind == Command::Kind::Fan) {
    for (uint32_t i = 0; i < command.pointCount; ++i) extend(frame.points[command.firstPoint + i]);
  } else {
    const Rect& r = command.drawRect;
    for (const Vec2 corner :
         {r.Min(), r.Max(), Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}})
      extend(corner);
  }
  // A fan without points leaves the infinities in place, left above right, and so touches nothing;
  // converting them to int would be undefined.
  if (!(left <= right && top <= bottom)) return {};
  // For edges at 10.3 and 20.2 the area starts at 10 - 2 = 8 and is 11 + 4 + 1 = 16 wide, which
  // covers pixels 8 to 23.
  const SDL_Rect touched{static_cast<int>(std::floor(left)) - kBleed,
                         static_cast<int>(std::floor(top)) - kBleed,
                         static_cast<int>(std::ceil(right - std::floor(left))) + 2 * kBleed + 1,
                         static_cast<int>(std::ceil(bottom - std::floor(top))) + 2 * kBleed + 1};
  return Overlap(touched, clip);
}

// Replays the whole command list even for a partial area; the clip rectangle is what confines the
// drawing to it.
void Painter::Paint(const Frame& frame, const std::optional<SDL_Rect>& area) {
  area_ = area;
  PaintBars(frame);
  for (const Command& command : frame.commands) {
    switch (command.kind) {
      case Command::Kind::Clip:
        ApplyClip(command.clipped ? std::optional(command.drawRect) : std::nullopt);
        break;
      case Command::Kind::Quad:
        PaintQuad(command.texture, command.toCanvas, command.textureRect, command.drawRect,
                  command.color);
        break;
      case Command::Kind::Fan:
        PaintFan(command.texture, command.toCanvas, command.textureRect,
                 std::span(frame.points).subspan(command.firstPoint, command.pointCount),
                 command.color);
        break;
    }
  }
  // If no drawing has put the canvas colour down, as in an empty frame, it is painted here.
  PaintCanvasUnder(nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::PaintBars(const Frame& frame) {
  canvasPixels_ = PixelRect({0, 0, frame.canvasSize.x, frame.canvasSize.y});
  canvasColor_ = frame.canvasColor;
  // Filling the canvas is put off until the first drawing, because an opaque background that
  // covers it would make the fill wasted work.
  canvasPending_ = true;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, frame.barColor.r, frame.barColor.g, frame.barColor.b, 255);
  // The bars change only with the output's size, which repaints the whole frame.
  if (!area_) {
    for (const SDL_Rect& bar : Around(canvasPixels_, frame.outputWidth, frame.outputHeight)) {
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    }
  }
  // Confines drawing to the canvas, or to the part being repainted, before the first Clip command.
  ApplyClip(std::nullopt);
}

void Painter::ApplyClip(const std::optional<Rect>& canvasClip) {
  // Nothing draws outside the canvas, so the bars stay clean.
  clip_ = Painted(canvasPixels_);
  // Only a clip asked for by a command counts here. The limit of a partial repaint does not, so a
  // full background can still replace the canvas fill there.
  clipped_ = canvasClip.has_value();
  if (canvasClip) clip_ = Overlap(clip_, PixelRect(*canvasClip));
  SDL_RenderSetClipRect(renderer_, &clip_);
}

// Every paint calls this before it draws, and only the first call after PaintBars does anything. A
// cover is accepted when it reaches all four canvas edges and no clip cuts it short.
void Painter::PaintCanvasUnder(const SDL_FRect* opaqueCover) {
  if (!canvasPending_) return;
  canvasPending_ = false;
  const SDL_Rect& c = canvasPixels_;
  if (opaqueCover && !clipped_ && opaqueCover->x <= c.x && opaqueCover->y <= c.y &&
      opaqueCover->x + opaqueCover->w >= c.x + c.w &&
      opaqueCover->y + opaqueCover->h >= c.y + c.h) {
    return;
  }
  const SDL_Rect canvasPainted = Painted(canvasPixels_);
  // The first drawing may come after a Clip command, so the clip is widened to all of the canvas
  // being painted for the fill and put back afterwards.
  SDL_RenderSetClipRect(renderer_, &canvasPainted);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, canvasColor_.r, canvasColor_.g, canvasColor_.b, 255);
  SDL_RenderFillRect(renderer_, &canvasPainted);
  SDL_RenderSetClipRect(renderer_, &clip_);
}

SDL_Rect Painter::Painted(const SDL_Rect& pixels) const {
  return area_ ? Overlap(pixels, *area_) : pixels;
}

void Painter::ReleaseStaleTextures() {
  // An entry last used in frame 20 survives frame 200 and goes in frame 201. Stamps never run
  // ahead of frame_, so the unsigned difference cannot wrap.
  const auto stale = [this](uint64_t lastUsed) { return frame_ - lastUsed > kKeepFrames; };
  std::erase_if(sprites_, [&stale](const auto& entry) { return stale(entry.second.lastUsed); });
  std::erase_if(texts_, [&stale](const auto& entry) { return stale(entry.second.lastUsed); });
  stats_.cachedTextures = texts_.size();
  for (auto& [key, raster] : sprites_) {
    // A raster still in use can lose single tints. In software its bitmap stays, so a dropped tint
    // can be made again without rasterizing the sprite.
    std::erase_if(raster.tinted, [&stale](const Cached& c) { return stale(c.lastUsed); });
    stats_.cachedTextures += raster.tinted.size();
  }
}

}  // namespace engine

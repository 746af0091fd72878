// What graphics draw with: quads and triangle fans on the canvas, plain or textured, mapped to the
// renderer's pixels, plus the texture caches for pictures and texts. The renderer owns one and
// hands it to every graphic's Draw. Canvas space is y-up; the painter flips it to pixels.
// A frame is recorded first and painted at its end, so a frame just like the one painted last
// (the same drawings of the same texture contents at the same output size) can be skipped, and
// on a software target, which keeps its pixels between frames, a frame that differs from the
// last in a few drawings repaints only the pixels those drawings cover.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/SdlDeleter.h"
#include "engine/Sprite.h"
#include "engine/TextStyle.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

class Painter {
 public:
  // A texture kept by the painter's caches; valid until the end of the frame it was asked for in.
  struct Texture {
    SDL_Texture* handle = nullptr;
    int width = 0;
    int height = 0;
    SDL_Rect opaqueCore{};           // a band of fully opaque pixels, the whole texture if opaque
    Color tint{255, 255, 255, 255};  // already multiplied into the pixels
    uint64_t serial = 0;             // new for every content the texture was given

    bool Opaque() const { return opaqueCore.w == width && opaqueCore.h == height; }
  };
  struct Stats {
    uint64_t spriteRasters = 0;  // pictures rasterised (cache misses)
    uint64_t textRenders = 0;    // texts rendered (cache misses)
    size_t cachedTextures = 0;
  };

  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Pixels per canvas unit in the frame being drawn.
  float PixelScale() const { return scale_; }
  Vec2 PixelFromCanvas(Vec2 canvas) const;

  // The picture rasterised for showing at `canvasSize` at the current pixel scale. Vector pictures
  // are rasterised at exactly that pixel size (so they stay crisp), fixed bitmaps once.
  // `tint` is the colour it will be drawn with: software rendering multiplies it into the pixels
  // once, since SDL's software blitter is several times slower when it modulates colour.
  // nullptr when the picture gives no pixels.
  const Texture* SpriteTexture(const Sprite& sprite, Vec2 canvasSize, Color tint);
  // The text rendered in this style; nullptr for empty text or missing fonts.
  const Texture* TextTexture(const TextStyle& style);

  // Draws the part `drawRect` of a texture spread over `textureRect` (both in the local space that
  // `toCanvas` maps to the canvas), modulated by `color`; a null texture fills with `color`.
  // A sprite texture is drawn in the colour it was asked for.
  void DrawQuad(const Texture* texture, const Affine& toCanvas, const Rect& textureRect,
                const Rect& drawRect, Color color);
  // A triangle fan around points[0] (local space), textured the same way as DrawQuad.
  void DrawFan(const Texture* texture, const Affine& toCanvas, const Rect& textureRect,
               std::span<const Vec2> points, Color color);

  const Stats& stats() const { return stats_; }

  // Frame bracket for the renderer. BeginFrame sets the canvas → pixel mapping, the canvas's size
  // and the bars around it; the canvas colour goes down under the first drawing, unless that
  // drawing covers the whole canvas opaquely (a full-screen background), which saves a pass over
  // every pixel in software. SetClip limits what follows (canvas space; nullopt for the whole
  // canvas). EndFrame paints the frame, unless `onlyIfChanged` and it is the frame painted last; it
  // returns whether it painted, and releases textures left unused.
  void BeginFrame(float scale, Vec2 offset, Vec2 canvasSize, Color canvasColor, Color barColor);
  void SetClip(const std::optional<Rect>& canvasClip);
  bool EndFrame(bool onlyIfChanged);
  // The output lost what was painted (a window exposed anew): the next frame paints.
  void ForgetPaintedFrame() { painted_.reset(); }

 private:
  struct SpriteKey {
    uint64_t id;
    int width;
    int height;
    friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
  };
  struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const {
      return std::hash<uint64_t>{}(k.id) ^ (static_cast<size_t>(k.width) << 20) ^
             static_cast<size_t>(k.height);
    }
  };
  struct Cached {
    TextureHandle owner;
    Texture texture;
    uint64_t lastUsed = 0;
  };
  // A picture at one pixel size: its pixels (kept while tints are baked) and its textures, one
  // per tint in use.
  // A deque, so a texture handed out stays put while the frame asks for more tints.
  struct Raster {
    Bitmap bitmap;
    SDL_Rect opaqueCore{};
    std::deque<Cached> tinted;
    uint64_t lastUsed = 0;
  };
  struct Command {
    enum class Kind : uint8_t { Clip, Quad, Fan };
    Kind kind = Kind::Quad;
    const Texture* texture = nullptr;
    uint64_t textureSerial = 0;  // tells contents apart where an address could come back
    Affine toCanvas;
    Rect textureRect;
    Rect drawRect;  // a clip's rectangle for Kind::Clip
    bool clipped = false;
    Color color;
    uint32_t firstPoint = 0;
    uint32_t pointCount = 0;
    friend bool operator==(const Command&, const Command&) = default;
  };
  struct Frame {
    float scale = 1;
    Vec2 offset;
    Vec2 canvasSize;
    Color canvasColor;
    Color barColor;
    int outputWidth = 0;
    int outputHeight = 0;
    std::vector<Command> commands;
    std::vector<Vec2> points;  // the fans' points, in order
    friend bool operator==(const Frame&, const Frame&) = default;
  };

  // Paints the frame, all of it or only the pixels inside `area`.
  void Paint(const Frame& frame, const std::optional<SDL_Rect>& area);
  // Finds the pixels in which `frame` can differ from the frame painted last (changedAreas_);
  // false when the whole frame has to be painted: the target is not a software one, or too much
  // changed.
  bool FindChangedAreas(const Frame& frame);
  void AddChangedArea(SDL_Rect area);
  static bool SameDrawing(const Frame& frameA, const Command& a, const Frame& frameB,
                          const Command& b);
  // The pixels a drawing can touch, within the clip in force.
  SDL_Rect PixelBounds(const Frame& frame, const Command& command, const SDL_Rect& clip) const;
  void PaintBars(const Frame& frame);
  void ApplyClip(const std::optional<Rect>& canvasClip);
  void PaintQuad(const Texture* texture, const Affine& toCanvas, const Rect& textureRect,
                 const Rect& drawRect, Color color);
  void PaintFan(const Texture* texture, const Affine& toCanvas, const Rect& textureRect,
                std::span<const Vec2> points, Color color);
  void ReleaseStaleTextures();
  uint64_t NextSerial() { return ++lastSerial_; }

  SDL_Rect PixelRect(const Rect& canvasRect) const;
  // The part of `pixels` that the frame being painted may change.
  SDL_Rect Painted(const SDL_Rect& pixels) const;
  // Paints the canvas colour if nothing has been drawn yet, unless `opaqueCover` (the pixels an
  // opaque drawing is about to fill) covers the whole canvas.
  void PaintCanvasUnder(const SDL_FRect* opaqueCover);
  const Texture* Use(Cached& entry);
  Cached Upload(const Bitmap& bitmap, Color tint, const SDL_Rect& opaqueCore);
  const Texture* Tinted(Raster& raster, Color tint);
  // Sets the blend for a draw: none where it would change nothing, which is much faster in
  // software.
  void ChooseBlend(SDL_Texture* texture, bool opaque, uint8_t alpha);
  // Colour and alpha modulation for drawing `texture` in `color`, less the tint already in it.
  void Modulate(const Texture& texture, Color color);
  // Copies a texture pixel for pixel: its opaque core unblended, the bands around it blended.
  void CopyAroundCore(const Texture& texture, const SDL_FRect& dst);

  SDL_Renderer* renderer_;
  // SDL's software renderer: slow to blend and to modulate colour, so it is spared both.
  bool software_ = false;
  float scale_ = 1;
  Vec2 offset_;
  Vec2 canvasSize_;  // of the frame being drawn
  SDL_Rect canvasPixels_{};
  SDL_Rect clip_{};
  bool clipped_ = false;
  // The part of the target being painted; the whole output unless a frame repaints only a part.
  std::optional<SDL_Rect> area_;
  std::vector<SDL_Rect> changedAreas_;
  Color canvasColor_;
  bool canvasPending_ = false;
  uint64_t frame_ = 0;
  uint64_t lastSerial_ = 0;
  Frame recording_;
  // The frame painted last, while the output still shows it.
  std::optional<Frame> painted_;
  Stats stats_;
  std::unordered_map<SpriteKey, Raster, SpriteKeyHash> sprites_;
  std::unordered_map<TextStyle, Cached, TextStyleHash> texts_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine

// The frame: clear, letterbox, draw the list of graphics with their clips; and reading it back.
#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), painter_(renderer) {}

Vec2 Renderer::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// The smaller ratio fits the whole canvas, and the offset centres it. A 1080 × 1920 canvas on a
// 1920 × 1080 output gets scale 0.5625, so it is 607.5 wide with 656.25 left on each side.
Renderer::Mapping Renderer::CurrentMapping() const {
  const Vec2 output = OutputSize();
  const Vec2 canvas = canvasSize_;
  Mapping m;
  // The floor keeps the scale above zero when the output has no size, because CanvasFromWindow
  // divides by it.
  m.scale = std::max(1e-6f, std::min(output.x / canvas.x, output.y / canvas.y));
  m.offset = {(output.x - canvas.x * m.scale) / 2, (output.y - canvas.y * m.scale) / 2};
  return m;
}

// The scenes settle the canvas size first; copying it here lets conversions made before the next
// frame use it.
void Renderer::FitScenes(SceneManager& scenes) {
  scenes.FitCanvasTo(OutputSize());
  canvasSize_ = scenes.canvasSize();
}

float Renderer::Scale() const { return CurrentMapping().scale; }

// Undoes the offset and scale, then flips y, since window y grows downwards. With the mapping
// above, window (960, 0) becomes canvas (540, 1920), the middle of the top edge.
Vec2 Renderer::CanvasFromWindow(float x, float y) const {
  const Mapping m = CurrentMapping();
  return {(x - m.offset.x) / m.scale, canvasSize_.y - (y - m.offset.y) / m.scale};
}

Vec2 Renderer::WindowFromCanvas(Vec2 canvas) const {
  const Mapping m = CurrentMapping();
  return {m.offset.x + canvas.x * m.scale, m.offset.y + (canvasSize_.y - canvas.y) * m.scale};
}

void Renderer::Render(const SceneManager& scenes) { DrawFrame(scenes, false); }

bool Renderer::RenderIfChanged(const SceneManager& scenes) { return DrawFrame(scenes, true); }

// The canvas size is refreshed before the mapping is computed, as CurrentMapping reads the member.
bool Renderer::DrawFrame(const SceneManager& scenes, bool onlyIfChanged) {
  canvasSize_ = scenes.canvasSize();
  const Mapping m = CurrentMapping();
  painter_.BeginFrame(m.scale, m.offset, canvasSize_, kCanvasColor, kLetterboxColor);
  drawList_.Build(scenes);
  std::optional<Rect> clip;  // the clip in force: the whole canvas so far
  // Two absent clips count as equal; the has_value comparison comes first, so b is dereferenced
  // only when both are present.
  const auto sameClip = [](const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || (a->Min() == b->Min() && a->Max() == b->Max()));
  };
  for (const DrawItem& item : drawList_.Items()) {
    // Skipped before the clip is compared, so an invisible item causes no clip change.
    if (item.alpha <= 0) continue;
    if (!sameClip(clip, item.clip)) {
      clip = item.clip;
      painter_.SetClip(clip);
    }
    item.graphic->Draw(painter_, item.toCanvas, item.localRect, item.alpha);
  }
  // Drawn last, above every graphic, with the last item's clip lifted so it cannot cut the
  // overlay.
  if (overlay_) {
    if (clip) painter_.SetClip(std::nullopt);
    overlay_(painter_);
  }
  return painter_.EndFrame(onlyIfChanged);
}

// Returns an empty bitmap on failure, which Screenshot tests for. Rows are packed at four bytes
// per pixel.
Bitmap Renderer::ReadPixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Bitmap bitmap(width, height);
  if (bitmap.Empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                             bitmap.pixels.data(), width * 4) != 0) {
    spdlog::error("reading the frame back failed: {}", SDL_GetError());
    return {};
  }
  // The frame is opaque; blending can leave the target's own alpha a little short of full.
  for (uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000u;
  return bitmap;
}

bool Renderer::Screenshot(const std::string& path) const {
  Bitmap bitmap = ReadPixels();
  if (bitmap.Empty()) return false;
  // The surface borrows the bitmap's pixels without copying them, so the bitmap has to outlive it.
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width,
                                                           bitmap.height, 32, bitmap.width * 4,
                                                           SDL_PIXELFORMAT_ARGB8888));
  const auto notWritten = [&] {
    spdlog::error("screenshot {} not written: {}", path, SDL_GetError());
    return false;
  };
  if (!surface) return notWritten();
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
  if (!file) return notWritten();
  // A full disk often fails only when the buffered bytes are flushed, at close.
  const bool encoded = IMG_SavePNG_RW(surface.get(), file, 0) == 0;
  // Passing 0 above left the file open, so it is closed here even after a failed encode, and the
  // result of closing can be checked.
  const bool closed = SDL_RWclose(file) == 0;
  if (!encoded || !closed) return notWritten();
  return true;
}

}  // namespace engine

// Draws the loaded scenes into an SDL renderer at its output size: the scenes' canvas (1080 × 1920,
// or wider for a scene that widens with the window) scaled uniformly to fit, centred, with dark
// bars on the sides left over. The canvas → pixel mapping is
// done here rather than with SDL's logical size, which garbles reading pixels back.
#pragma once

#include <functional>
#include <string>

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/Geometry.h"
#include "engine/Painter.h"
#include "engine/Scene.h"

struct SDL_Renderer;

namespace engine {

class SceneManager;

class Renderer {
 public:
  inline static constexpr Color kLetterboxColor = Color::Rgb(0x16161a);
  inline static constexpr Color kCanvasColor = Color::Rgb(0x000000);

  // Draws with `renderer`, which must outlive this object (textures made here belong to it).
  explicit Renderer(SDL_Renderer* renderer);

  // Clears the output and draws every active graphic of the loaded scenes. Call SDL_RenderPresent
  // after.
  void Render(const SceneManager& scenes);
  // Gives the scenes the current output size, so their canvas takes its shape.
  void FitScenes(SceneManager& scenes);
  // Render, unless the frame would be the very one drawn last (nothing moved, changed colour,
  // text, picture or fill, at the same output size): then the output is left alone and there is
  // nothing to present. Returns whether it drew.
  bool RenderIfChanged(const SceneManager& scenes);
  // The output no longer shows the frame drawn last (an exposed window, a frame read back and
  // never presented): the next RenderIfChanged draws.
  void ForgetDrawnFrame() { painter_.ForgetPaintedFrame(); }

  // Output pixel (the window's pixels, origin top-left) → canvas point, by the current output size.
  Vec2 CanvasFromWindow(float x, float y) const;
  Vec2 WindowFromCanvas(Vec2 canvas) const;
  // Pixels per canvas unit at the current output size.
  float Scale() const;

  // The frame drawn last, read back from the output (call before presenting it).
  Bitmap ReadPixels() const;
  // Writes ReadPixels() as a PNG; false (and a log line) when it could not.
  bool Screenshot(const std::string& path) const;

  Painter& painter() { return painter_; }
  // Drawn after the scenes, above everything, with no clip (the keyboard's focus ring).
  void SetOverlay(std::function<void(Painter&)> overlay) { overlay_ = std::move(overlay); }

 private:
  struct Mapping {
    float scale = 1;
    Vec2 offset;  // pixel position of the canvas's top-left corner
  };
  Mapping CurrentMapping() const;
  Vec2 OutputSize() const;
  // Records the frame in the painter and paints it unless `onlyIfChanged` and it is unchanged.
  bool DrawFrame(const SceneManager& scenes, bool onlyIfChanged);

  SDL_Renderer* renderer_;
  // The canvas of the scenes drawn or fitted last; pointer positions are read on it.
  Vec2 canvasSize_{kCanvasWidth, kCanvasHeight};
  Painter painter_;
  DrawList drawList_;
  std::function<void(Painter&)> overlay_;
};

}  // namespace engine

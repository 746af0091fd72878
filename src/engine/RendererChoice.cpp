// The renderer choice: the display server's extensions first, GL_RENDERER where that is not enough.
#include "engine/RendererChoice.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <spdlog/spdlog.h>

#include <array>
#include <string>

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;
using GlGetString = const unsigned char* (*)(unsigned);

// Mesa's direct rendering goes through DRI3 or DRI2; NVIDIA's driver brings its own extension.
// An X server with none of them leaves OpenGL to a software rasteriser.
bool OffersDirectRendering(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  constexpr std::array kDirectRendering = {"DRI3", "DRI2", "NV-GLX"};
  for (const char* extension : kDirectRendering) {
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
  }
  return false;
}

// GL_RENDERER of an OpenGL renderer's context; empty for other renderers.
std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0)
    return "";
  const auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name =
      getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* AcceleratedRenderer(SDL_Window* window) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  constexpr std::array kRasterisers = {"llvmpipe", "softpipe", "swrast"};
  for (std::string_view rasteriser : kRasterisers) {
    if (glRenderer.find(rasteriser) != std::string_view::npos) return true;
  }
  return false;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, RendererChoice choice) {
  if (choice == RendererChoice::Auto && !OffersDirectRendering(window)) {
    spdlog::info("no direct rendering on this display: drawing in software");
    choice = RendererChoice::Software;
  }
  if (choice == RendererChoice::Software) return SoftwareRenderer(window);
  SDL_Renderer* accelerated = AcceleratedRenderer(window);
  if (!accelerated) return SoftwareRenderer(window);
  if (choice == RendererChoice::Auto) {
    if (const std::string gl = GlRendererOf(accelerated); IsSoftwareRasteriser(gl)) {
      spdlog::info("OpenGL runs on the software rasteriser {}: drawing in software", gl);
      SDL_DestroyRenderer(accelerated);
      return SoftwareRenderer(window);
    }
  }
  return accelerated;
}

}  // namespace engine

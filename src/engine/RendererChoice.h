// Which SDL renderer draws a window. OpenGL on a software rasteriser (a virtual machine, a remote
// desktop, a virtual X server) costs about a core and ~80 MB more than SDL's own software
// renderer for the same pictures, so the automatic choice takes OpenGL only where it is backed by
// a graphics device.
#pragma once

#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

enum class RendererChoice { Auto, Software, Accelerated };

// An OpenGL renderer string (GL_RENDERER) naming one of Mesa's software rasterisers.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// A renderer for `window` as chosen, or nullptr with SDL's error set. Auto skips OpenGL without
// loading it when the display server offers no direct rendering (then only a software rasteriser
// could serve it), and otherwise drops an OpenGL renderer whose GL_RENDERER is a software one.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, RendererChoice choice);

}  // namespace engine

// The automatic renderer choice tells Mesa's software rasterisers from graphics devices by the
// renderer string OpenGL reports.
#include <gtest/gtest.h>

#include "engine/RendererChoice.h"

namespace engine {
namespace {

TEST(RendererChoiceTest, MesasSoftwareRasterisersAreToldFromGraphicsDevices) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"virgl (Mesa 22.3)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
  }
}

}  // namespace
}  // namespace engine

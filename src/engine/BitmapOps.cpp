// Straight-alpha "over" and an area-averaging resampler, done in premultiplied space so
// transparent pixels never bleed their colour into the result.
#include "engine/BitmapOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

using Premultiplied = std::array<float, 4>;  // a, r, g, b with colour multiplied by alpha

// Alpha becomes 0..1 while colours stay on the 0..255 scale, multiplied by alpha: 0x80FF0000 gives
// alpha 0.502 and red 128.
Premultiplied Unpack(uint32_t p) {
  const float a = static_cast<float>(p >> 24) / 255.0f;
  return {a, a * static_cast<float>((p >> 16) & 0xFF), a * static_cast<float>((p >> 8) & 0xFF),
          a * static_cast<float>(p & 0xFF)};
}

uint32_t Pack(const Premultiplied& c) {
  // Without alpha there is no colour to recover, and the division below would be by zero.
  if (c[0] <= 0) return 0;
  const auto channel = [a = c[0]](float v) {
    // Dividing by alpha makes the colour straight again (128 / 0.502 is 255); the clamp keeps
    // float error from spilling into the neighbouring byte.
    return static_cast<uint32_t>(std::clamp(std::lround(v / a), 0L, 255L));
  };
  const auto alpha = static_cast<uint32_t>(std::clamp(std::lround(c[0] * 255.0f), 0L, 255L));
  return alpha << 24 | channel(c[1]) << 16 | channel(c[2]) << 8 | channel(c[3]);
}

// For each destination pixel, the source pixels it covers and by how much.
struct Taps {
  std::vector<int> first;
  std::vector<std::vector<float>> weights;
};

// Each destination pixel spans `ratio` source pixels, and a source pixel weighs as much as the
// share of that span it fills, so the weights of one span add up to 1. Shrinking 5 to 2 gives a
// ratio of 2.5: pixel 0 takes sources 0 to 2 at 0.4, 0.4, 0.2 and pixel 1 takes sources 2 to 4 at
// 0.2, 0.4, 0.4. `dstSize` must be positive, which ScaleBox checks.
Taps BoxTaps(int srcSize, int dstSize) {
  Taps taps;
  const double ratio = static_cast<double>(srcSize) / dstSize;
  for (int d = 0; d < dstSize; ++d) {
    const double lo = d * ratio, hi = (d + 1) * ratio;
    const int begin = static_cast<int>(std::floor(lo));
    // The cap matters when rounding puts `hi` just above srcSize, where the ceiling would name a
    // pixel past the end.
    const int end = std::min(srcSize, static_cast<int>(std::ceil(hi)));
    std::vector<float> w;
    for (int s = begin; s < end; ++s) {
      w.push_back(static_cast<float>(
          (std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s))) / (hi - lo)));
    }
    taps.first.push_back(begin);
    taps.weights.push_back(std::move(w));
  }
  return taps;
}

}  // namespace

void BlendOver(Bitmap& dst, const Bitmap& src, int x, int y) {
  // The loop covers only the overlap of both pictures, so neither index can leave its bitmap; with
  // no overlap the range is empty.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst.width, x + src.width), y1 = std::min(dst.height, y + src.height);
  for (int dy = y0; dy < y1; ++dy) {
    for (int dx = x0; dx < x1; ++dx) {
      const uint32_t s = src.At(dx - x, dy - y);
      uint32_t& d = dst.pixels[static_cast<size_t>(dy) * dst.width + dx];
      const uint32_t sa = s >> 24;
      if (sa == 0) continue;
      // In both cases the source pixel is the exact answer, so it is copied without a lossy trip
      // through floats.
      if (sa == 255 || (d >> 24) == 0) {
        d = s;
        continue;
      }
      const Premultiplied sp = Unpack(s), dp = Unpack(d);
      // The destination shows through by what the source leaves uncovered. 0x80FF0000 over
      // 0xFF0000FF keeps 0.498 of the blue: alpha 1, red 128, blue 127, so 0xFF80007F.
      const float keep = 1 - sp[0];
      d = Pack(
          {sp[0] + dp[0] * keep, sp[1] + dp[1] * keep, sp[2] + dp[2] * keep, sp[3] + dp[3] * keep});
    }
  }
}

Bitmap ScaleBox(const Bitmap& src, int width, int height) {
  if (src.Empty() || width <= 0 || height <= 0) return {};
  const Taps across = BoxTaps(src.width, width), down = BoxTaps(src.height, height);
  // Horizontal pass into premultiplied rows, then the vertical pass.
  std::vector<Premultiplied> rows(static_cast<size_t>(width) * src.height);
  for (int sy = 0; sy < src.height; ++sy) {
    for (int dx = 0; dx < width; ++dx) {
      Premultiplied sum{};
      const auto& w = across.weights[dx];
      for (size_t i = 0; i < w.size(); ++i) {
        const Premultiplied p = Unpack(src.At(across.first[dx] + static_cast<int>(i), sy));
        for (int c = 0; c < 4; ++c) sum[c] += p[c] * w[i];
      }
      // Stays unrounded and premultiplied, so the only rounding is in the final Pack. Averaging
      // opaque white with a clear pixel gives alpha 0.5 and colour 127.5, which packs to
      // 0x80FFFFFF, still white.
      rows[static_cast<size_t>(sy) * width + dx] = sum;
    }
  }
  Bitmap out(width, height);
  for (int dy = 0; dy < height; ++dy) {
    const auto& w = down.weights[dy];
    for (int dx = 0; dx < width; ++dx) {
      Premultiplied sum{};
      for (size_t i = 0; i < w.size(); ++i) {
        const Premultiplied& p =
            rows[static_cast<size_t>(down.first[dy] + static_cast<int>(i)) * width + dx];
        for (int c = 0; c < 4; ++c) sum[c] += p[c] * w[i];
      }
      out.pixels[static_cast<size_t>(dy) * width + dx] = Pack(sum);
    }
  }
  return out;
}

}  // namespace engine

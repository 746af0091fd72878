// The window's size, as the command line and driver scripts give it.
#pragma once

#include <string>
#include <string_view>

namespace app {

// The window's size in pixels (headless: the drawn frame's and the screenshots').
struct WindowSize {
  int width = 540;
  int height = 960;
};
// Smaller shows nothing one could read; larger than an 8K screen is a typing slip, and a headless
// frame of it would take a gigabyte.
inline constexpr int kSmallestWindowSide = 100;
inline constexpr int kLargestWindowSide = 8192;

// Reads "WIDTHxHEIGHT" into `size`; returns why it is refused (and leaves `size`), else "".
std::string ReadWindowSize(std::string_view text, WindowSize& size);

}  // namespace app

// Acts on the running game as a player would, through the same input path as the mouse, and
// reads what the screen shows. The script runner and the component-test harness both use it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ObjectPath.h"

namespace app {

class Game;

class Driver {
 public:
  explicit Driver(Game& game) : game_(game) {}

  engine::PathLookup Find(std::string_view path) const;
  // Presses and releases the pointer on the centre of the object; an error when it is not
  // active or something else would catch the pointer there. Takes effect on the next frame.
  std::string Tap(std::string_view path);
  void Back();
  void Type(std::string_view text);
  // Presses the named key (Escape, Return, space, a, F11, ...) through the keyboard's path; an
  // error when the name is no key. Takes effect on the next frame.
  std::string PressKey(std::string_view name);
  // The running match's next throws show `faces` in order; an error when no match is running or
  // a face is outside 1..6.
  std::string ForceNextThrows(const std::vector<int>& faces);
  // The text of the object's label, or of the first active label below it.
  std::optional<std::string> Text(std::string_view path, std::string& error) const;
  // Runs frames of 1/60 s until `seconds` of game-clock time have been stepped.
  void Advance(double seconds);
  void Frame();
  bool Screenshot(const std::filesystem::path& file);
  // Resizes the window; an error when the display refused.
  std::string ResizeWindow(int width, int height);

  static constexpr double kFrameSeconds = 1.0 / 60;

 private:
  Game& game_;
};

}  // namespace app

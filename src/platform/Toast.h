// Short messages over everything: an in-game toast (a text for a few seconds at a point of the
// canvas, by default at the bottom centre) and the phone's native toast (higher up, and longer).
// They run on real time, so a paused game still sees them go, and one shows at a time: a new one
// replaces the old. The label objects are "Toast" and "NativeToast" in the toast layer.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace platform {

class Toast : public engine::Component {
 public:
  static constexpr double kShortSeconds = 2;
  static constexpr double kNativeSeconds = 3.5;
  // Canvas points (y up from the bottom left) where a toast's centre sits.
  static constexpr engine::Vec2 kBottomCentre{540, 240};
  static constexpr engine::Vec2 kMiddleCentre{540, 960};
  static constexpr engine::Vec2 kNativePosition{540, 420};

  static void Show(std::string text, double seconds = kShortSeconds,
                   engine::Vec2 position = kBottomCentre);
  static void ShowNative(std::string text);

 protected:
  void Update() override;

 private:
  static void Put(std::string_view name, std::string text, double seconds, engine::Vec2 position);
  void Restart(std::string text, double seconds, engine::Vec2 position);

  double remaining_ = 0;
};

}  // namespace platform

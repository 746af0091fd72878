// Fits its panel's anchors to the screen's safe area when created and on every change while shown.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/RectTransform.h"
#include "menu/SafeAreaDetection.h"

class SafeAreaPanel : public engine::Component {
 public:
  struct Anchors {
    engine::Vec2 min;
    engine::Vec2 max;
  };

  engine::RectTransform* _rectTransform = nullptr;

  void RefreshPanel(const engine::Rect& safeArea);
  // The anchors that fit `safeArea` on a screen of `screen`, each within 0..1; none while the
  // screen has no size (a minimised window).
  static std::optional<Anchors> FitAnchors(const engine::Rect& safeArea, engine::Vec2 screen);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<SafeAreaDetection::Subscription> subscription_;
};

/*
 * Anchors a panel to the safe area by turning the area's corners into fractions of the screen.
 * Awake applies the current area itself, because the subscription made in OnEnable reports only
 * changes. OnDisable ends that subscription, whose listener captures `this`.
 */
#include "menu/SafeAreaPanel.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace {

engine::Vec2 Fraction(engine::Vec2 point, engine::Vec2 screen) {
  // On a 1080 by 2400 screen, a safe area ending at y 2310 gives an upper anchor of 0.9625;
  // corners outside the screen are held at its edge.
  return {std::clamp(point.x / screen.x, 0.0f, 1.0f), std::clamp(point.y / screen.y, 0.0f, 1.0f)};
}

}  // namespace

std::optional<SafeAreaPanel::Anchors> SafeAreaPanel::FitAnchors(const engine::Rect& safeArea,
                                                                engine::Vec2 screen) {
  // Guards the divisions in Fraction; the negated form also turns away NaN sizes.
  if (!(screen.x > 0 && screen.y > 0)) return std::nullopt;
  return Anchors{Fraction(safeArea.Min(), screen), Fraction(safeArea.Max(), screen)};
}

void SafeAreaPanel::Awake() {
  _rectTransform = &gameObject().rect();
  RefreshPanel(engine::App().safeArea());
}

void SafeAreaPanel::OnEnable() {
  subscription_ =
      SafeAreaDetection::Subscribe([this](const engine::Rect& area) { RefreshPanel(area); });
}

void SafeAreaPanel::OnDisable() {
  if (subscription_) SafeAreaDetection::Unsubscribe(*subscription_);
  subscription_.reset();
}

void SafeAreaPanel::RefreshPanel(const engine::Rect& safeArea) {
  const auto anchors = FitAnchors(safeArea, engine::App().screenSize());
  if (!anchors || !_rectTransform) return;
  _rectTransform->anchorMin = anchors->min;
  _rectTransform->anchorMax = anchors->max;
}

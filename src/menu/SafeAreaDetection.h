// Watches the screen's safe area while active: every 0.2 s it compares it with the last one seen
// and tells every subscriber of OnSafeAreaChanged about a change.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Geometry.h"

using SafeAreaChanged = std::function<void(const engine::Rect&)>;

class SafeAreaDetection : public engine::Component {
 public:
  static constexpr double kCheckSeconds = 0.2;
  using Subscription = int;

  // The process-wide change event.
  static Subscription Subscribe(SafeAreaChanged listener);
  static void Unsubscribe(Subscription subscription);

  engine::Rect _safeArea;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Watch();
  void Check();
};

// The news ticker: a long line in a horizontal scroll area that creeps from its start to its end,
// rests there for `refreshdelay` seconds and starts over.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Label.h"
#include "engine/ScrollArea.h"

class Marquee : public engine::Component {
 public:
  static constexpr int kRepeats = 13;
  static constexpr std::string_view kNews = " Coming Soon !!! ";

  engine::ScrollArea* myScrollRect = nullptr;
  float speed = 0.001f;  // normalised position per frame
  float refreshdelay = 2;
  engine::Label* MarqueText = nullptr;

  // The ticker's line: the news written kRepeats times without separator.
  static std::string TickerText();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ResetScroll();
};

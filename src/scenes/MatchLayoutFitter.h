// Fits the match screen to the window: the portrait arrangement as built, or in a window wide
// enough that it shows a larger board, the board as high as the banner strips leave and the seat
// panels in two columns beside it, each seat on the side and at the height of its yard.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Geometry.h"

class StickerFlight;
class ThrowHistoryPanel;

namespace scenes {

// Where the parts of the match screen sit (centres, origin at the canvas's centre).
struct MatchArrangement {
  bool wide = false;
  float boardSide = 0;
  std::array<engine::Vec2, 4> seats;  // by seat - 1
  engine::Vec2 pause, prize, autoPlay, textChat, emojiChat, myBubble, otherBubble;
  engine::Vec2 myStickerFrom, myStickerTo, otherStickerFrom, otherStickerTo;
  engine::Vec2 historyBelowPause, historyBesidePause;
};

// The arrangement for a canvas of `canvas` units: the wide one where it shows a larger board.
MatchArrangement ArrangeMatch(engine::Vec2 canvas);

class MatchLayoutFitter : public engine::Component {
 public:
  // Set in the scene; any left null stays where it was built.
  engine::GameObject* board = nullptr;
  std::array<engine::GameObject*, 4> seats{};
  engine::GameObject *pause = nullptr, *prize = nullptr, *autoPlay = nullptr;
  engine::GameObject *textChat = nullptr, *emojiChat = nullptr;
  engine::GameObject *myBubble = nullptr, *otherBubble = nullptr;
  StickerFlight *mySticker = nullptr, *otherSticker = nullptr;
  ThrowHistoryPanel* history = nullptr;  // its button's two places, and the button

  const MatchArrangement& arrangement() const { return arrangement_; }

 protected:
  void Awake() override;
  // A window resized during the match moves the parts; the match itself is untouched.
  void Update() override;

 private:
  void Apply(engine::Vec2 canvas);

  engine::Vec2 fittedTo_;
  MatchArrangement arrangement_;
};

// Adds the fitter to the match's canvas, with the parts it moves found there by name.
void FitMatchToWindow(engine::GameObject& canvas);

}  // namespace scenes

// What the player's and the opponent's stickers share: a picture that flies from one point to
// another in 1.5 s, then plays its sticker's animation for 3 s and goes away.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Geometry.h"

class StickerFlight : public engine::Component {
 public:
  static constexpr int kStickers = 14;
  static constexpr double kFlightSeconds = 1.5;
  static constexpr double kShowSeconds = 3;
  // The animator state of each sticker number.
  static constexpr std::array<std::string_view, kStickers> kAnimations = {
      "Ball",   "Beer",     "Egg",   "Fire", "Heart",   "Kiss 1",   "Kiss 2",
      "Kiss 3", "Laughing", "Music", "Rose", "Smiling", "Thinking", "Tomato"};

  // Set in the scene; the flight's two anchored positions.
  engine::Vec2 StartingPosition;
  engine::Vec2 FinalPosition;
  engine::Ease easeType = engine::Ease::OutQuad;
  std::array<std::string, kStickers> FirstImages;  // picture paths
  engine::Animator* animator = nullptr;            // taken from the picture at start

  bool IsPlayingGif = false;

  virtual void disableImage() = 0;
  static bool ValidSticker(int num) { return num >= 0 && num < kStickers; }

 protected:
  void Awake() override;
  // Sends sticker `num` on its way; false for a number that names no sticker.
  bool Fly(int num);

 private:
  void Land(int num);
};

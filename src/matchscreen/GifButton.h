// One sticker button of the emoji panel: an unlocked sticker is sent for its price in coins,
// paid once per accepted send through the wallet; a locked one sends the player to the shop.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

class GifScript;

class GifButton : public engine::Component {
 public:
  // Set in the scene. The button's third child is its price label, its fourth its lock icon.
  int GifNum = 0;
  int price = 0;
  GifScript* gifScript = nullptr;  // found in the scene when unset
  engine::GameObject* EmogiChatPanel = nullptr;

  void GifButtonPressed();

 protected:
  void Start() override;

 private:
  bool Unlocked() const;
};

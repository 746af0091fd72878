// The settings label that says whether the player is signed in to the play-services games
// service, set each time it is shown.
#pragma once

#include "engine/Component.h"
#include "engine/Label.h"

class playGamesStatus : public engine::Component {
 public:
  engine::Label* statusText = nullptr;

 protected:
  void OnEnable() override;
};

// The name entry: its field shows the stored name, and a confirmed name that is not empty is
// stored as typed (spaces and all); an empty one is refused with a message.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/TextField.h"

class PlayerNameInputField : public engine::Component {
 public:
  static constexpr std::string_view playerNamePrefKey = "PlayerName";

  engine::TextField* _inputField = nullptr;
  // What follows a stored name (the panel closes, the profile shows the new name).
  std::function<void()> onNamed;

  void setname();
  void SetPlayerName(const std::string& value);

 protected:
  void OnEnable() override;
};

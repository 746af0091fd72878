// The social network's login screen on this machine: a first-name field with log-in and cancel
// buttons on a panel. While it exists it is the network's login dialog; it answers once per
// opening, and an answer still waiting when it goes is dropped.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/TextField.h"

namespace platform {

class SocialLoginDialog : public engine::Component {
 public:
  using Answer = std::function<void(std::optional<std::string>)>;

  engine::GameObject* panel = nullptr;
  engine::TextField* nameField = nullptr;

  // Shows the panel with an empty field that has the keyboard.
  void Open(Answer answer);
  // Answers the typed name and closes.
  void Confirm();
  // Answers nothing and closes.
  void Cancel();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Close(std::optional<std::string> name);

  Answer answer_;
};

}  // namespace platform

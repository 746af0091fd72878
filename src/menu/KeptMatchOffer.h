// The home screen's offer of the match left unfinished: "Resume match" goes on with it from its
// last throw, with no fee charged again; "Discard" forgets it.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "match/KeptMatch.h"

class Launcher;

class KeptMatchOffer : public engine::Component {
 public:
  // Set in the scene.
  engine::GameObject* panel = nullptr;
  engine::Label* summary = nullptr;
  Launcher* launcher = nullptr;

  void ResumeMatch();
  void DiscardMatch();

 protected:
  void Start() override;

 private:
  void Close();

  std::optional<ResumableMatch> kept_;
};

#include "economy/AdsManager.h"

#include "engine/Engine.h"

void AdsManager::Awake() {
  if (instance_ && instance_ != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  static_cast<record::MatchSession&>(*this) = startingSession_;
  engine::Engine::Get().scenes.DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

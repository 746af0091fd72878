// The advert component, and the one object that survives every scene load: it carries the match
// session. The first copy becomes the instance for the life of the process; later copies, which
// every scene brings along, destroy themselves at once.
#pragma once

#include "engine/Component.h"
#include "record/MatchSession.h"

class AdsManager : public engine::Component, public record::MatchSession {
 public:
  static AdsManager* Instance() { return instance_; }
  // The session the first instance starts with (a fresh launch, or settings from the command line).
  static void SetStartingSession(record::MatchSession session) { startingSession_ = std::move(session); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline AdsManager* instance_ = nullptr;
  static inline record::MatchSession startingSession_;
};

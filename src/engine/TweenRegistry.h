// The records of the tween manager: top-level tweens in creation order, every record by id, and
// the frame step. Handles hold it weakly, so a handle outliving the manager stays harmless.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/TweenRecord.h"

namespace engine {

class GameObject;

class TweenRegistry {
 public:
  TweenRegistry();
  ~TweenRegistry();
  TweenRegistry(const TweenRegistry&) = delete;
  TweenRegistry& operator=(const TweenRegistry&) = delete;

  TweenId NextId() { return nextId_++; }
  TweenRecord& Add(std::unique_ptr<TweenRecord> record);
  // The record while it plays; nullptr once it finished, was killed or its object went away.
  TweenRecord* Find(TweenId id) const;
  // Moves a fresh top-level tween into a sequence that has not started yet.
  void Adopt(TweenId sequence, TweenId tween, TweenRecord::Placement placement);

  // Advances the top-level records by one frame and drops the ones that ended. Records made
  // during the step wait for the next frame.
  void Step(double gameDelta, double realDelta);
  // Ends the tweens of `object`, nested ones included; returns how many.
  int KillAll(const GameObject& object, bool complete);
  // Top-level records still playing.
  size_t ActiveCount() const;

 private:
  void Forget(TweenRecord& record);

  TweenId nextId_ = 1;
  std::vector<std::unique_ptr<TweenRecord>> running_;  // null where a record moved into a sequence
  std::unordered_map<TweenId, TweenRecord*> byId_;
};

}  // namespace engine

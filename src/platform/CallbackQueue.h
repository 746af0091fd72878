// Calls waiting for a later frame on the main thread: the platform services deliver their results
// through it, so a result never arrives inside the call that asked for it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Engine.h"

namespace platform {

class CallbackQueue final : public engine::EngineService {
 public:
  explicit CallbackQueue(const engine::Time& time) : time_(time) {}
  // The queue of the current engine, added to it on first use.
  static CallbackQueue& Get();

  // Runs `call` before the updates of the next frame at the earliest. Main thread only.
  void Post(std::function<void()> call);

  void BeforeUpdate() override;

 private:
  struct Pending {
    uint64_t frame;  // the frame it was posted in
    std::function<void()> call;
  };

  const engine::Time& time_;
  std::vector<Pending> pending_;
};

}  // namespace platform

// Calls waiting for a later frame, run in the order they were posted.
#include "platform/CallbackQueue.h"

#include <iterator>
#include <utility>

namespace platform {

CallbackQueue& CallbackQueue::Get() {
  engine::Engine& engine = engine::Engine::Get();
  if (auto* existing = engine.FindService<CallbackQueue>()) return *existing;
  return engine.AddService(std::make_unique<CallbackQueue>(engine.time));
}

void CallbackQueue::Post(std::function<void()> call) {
  pending_.push_back({time_.frameCount(), std::move(call)});
}

void CallbackQueue::BeforeUpdate() {
  const uint64_t now = time_.frameCount();
  std::vector<Pending> batch = std::exchange(pending_, {});
  std::vector<Pending> notYet;
  for (Pending& item : batch) {
    // Posted earlier in this same frame (by a service that ran before this one): next frame.
    if (item.frame >= now) {
      notYet.push_back(std::move(item));
      continue;
    }
    item.call();
  }
  // Those held back go before anything the calls just posted.
  pending_.insert(pending_.begin(), std::make_move_iterator(notYet.begin()),
                  std::make_move_iterator(notYet.end()));
}

}  // namespace platform

// Calls for a later frame on behalf of one owner: whatever is still waiting when the owner goes
// (and this object with it) is dropped, so no call ever reaches an owner that no longer exists.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class PendingCalls {
 public:
  PendingCalls() = default;
  PendingCalls(const PendingCalls&) = delete;
  PendingCalls& operator=(const PendingCalls&) = delete;

  // Runs `call` on the next frame at the earliest, if this object still exists then.
  void Post(std::function<void()> call);
  // Drops every call posted so far.
  void Cancel() { alive_ = std::make_shared<const bool>(true); }

 private:
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace platform

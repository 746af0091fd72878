// Later calls that check, when their frame comes, that their owner is still there.
#include "platform/PendingCalls.h"

#include "platform/CallbackQueue.h"

namespace platform {

void PendingCalls::Post(std::function<void()> call) {
  CallbackQueue::Get().Post([life = std::weak_ptr<const bool>(alive_), call = std::move(call)] {
    if (!life.expired()) call();
  });
}

}  // namespace platform

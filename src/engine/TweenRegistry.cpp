// Storage and frame step of the tween records.
#include "engine/TweenRegistry.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

TweenRegistry::TweenRegistry() = default;
TweenRegistry::~TweenRegistry() = default;

// The index keeps raw pointers. They survive growth of the vector and adoption by a sequence,
// because only the owning unique_ptr moves, not the record.
TweenRecord& TweenRegistry::Add(std::unique_ptr<TweenRecord> record) {
  TweenRecord& ref = *record;
  byId_[ref.id()] = &ref;
  running_.push_back(std::move(record));
  return ref;
}

// An ended record stays indexed until Step sweeps it, so the state check makes it count as gone
// already.
TweenRecord* TweenRegistry::Find(TweenId id) const {
  const auto it = byId_.find(id);
  return it != byId_.end() && it->second->state() == TweenRecord::State::Playing ? it->second
                                                                                 : nullptr;
}

void TweenRegistry::Adopt(TweenId sequence, TweenId tween, TweenRecord::Placement placement) {
  TweenRecord* parent = Find(sequence);
  TweenRecord* child = Find(tween);
  // IsFresh() also rules out a nested child, so no tween gets two owners.
  if (!parent || !child || parent == child || !parent->AcceptsItems() || !child->IsFresh()) {
    spdlog::warn(
        "tween {} not added to sequence {}: both must be live, and neither may have started", tween,
        sequence);
    return;
  }
  const auto slot = std::find_if(running_.begin(), running_.end(),
                                 [child](const auto& r) { return r.get() == child; });
  // The move leaves an empty slot, which the loops here skip and Step removes. The index entry
  // stays, so the child's handle keeps working.
  if (slot != running_.end()) parent->Add(std::move(*slot), placement);
}

void TweenRegistry::Step(double gameDelta, double realDelta) {
  // Records added by callbacks land past this count and first move on the next step.
  const size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    // The record, not the slot: callbacks may add records and move the vector.
    if (TweenRecord* record = running_[i].get())
      record->Advance(record->unscaled ? realDelta : gameDelta);
  }
  // Swept after the loop, so no record is destroyed while its own callback is running.
  std::erase_if(running_, [this](const std::unique_ptr<TweenRecord>& record) {
    if (!record) return true;
    if (record->state() == TweenRecord::State::Playing) return false;
    Forget(*record);
    return true;
  });
}

// Destroying a sequence destroys its nested records, so their ids must leave the index too.
void TweenRegistry::Forget(TweenRecord& record) {
  byId_.erase(record.id());
  record.ForEachNested([this](TweenRecord& nested) { byId_.erase(nested.id()); });
}

int TweenRegistry::KillAll(const GameObject& object, bool complete) {
  // Collected first: completing a tween calls handlers that may make or kill others.
  std::vector<TweenId> doomed;
  const auto collect = [&](TweenRecord& record) {
    if (&record.target() == &object && record.state() == TweenRecord::State::Playing)
      doomed.push_back(record.id());
  };
  for (const auto& record : running_) {
    if (!record) continue;
    collect(*record);
    record->ForEachNested(collect);
  }
  int killed = 0;
  for (TweenId id : doomed) {
    // Looked up again, as an earlier kill may have ended it: a sequence and its two tweens on one
    // object give three ids but count as one.
    if (TweenRecord* record = Find(id)) {
      record->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

// Nested records live in their sequence, not in `running_`, so a sequence counts once.
size_t TweenRegistry::ActiveCount() const {
  return static_cast<size_t>(std::count_if(running_.begin(), running_.end(), [](const auto& r) {
    return r && r->state() == TweenRecord::State::Playing;
  }));
}

}  // namespace engine

// Sequence building through the registry that owns the records.
#include "engine/Sequence.h"

namespace engine {

// Only the id goes to the registry, which is why a tween and a whole sequence can be added the
// same way.
Sequence& Sequence::Append(const Tween& tween) {
  return Adopt(tween.id(), TweenRecord::Placement::Append);
}

Sequence& Sequence::Append(const Sequence& sequence) {
  return Adopt(sequence.id(), TweenRecord::Placement::Append);
}

Sequence& Sequence::Join(const Tween& tween) {
  return Adopt(tween.id(), TweenRecord::Placement::Join);
}

Sequence& Sequence::Join(const Sequence& sequence) {
  return Adopt(sequence.id(), TweenRecord::Placement::Join);
}

Sequence& Sequence::AppendInterval(double seconds) {
  return Edit([seconds](TweenRecord& r) { r.AddInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // The callback is a parameter captured by reference and moved from, so the edit has to run once,
  // before this call returns.
  return Edit([&callback](TweenRecord& r) { r.AddCallback(std::move(callback)); });
}

Sequence& Sequence::Adopt(TweenId tween, TweenRecord::Placement placement) {
  // With the registry gone nothing is added, but the chain of calls still works.
  if (const auto registry = registry_.lock()) registry->Adopt(id_, tween, placement);
  return *this;
}

}  // namespace engine

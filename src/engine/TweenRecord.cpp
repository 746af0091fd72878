// The timeline of one tween or sequence: delay, loops, easing, sequence items and callbacks.
#include "engine/TweenRecord.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/TweenTrack.h"

namespace engine {

namespace {
constexpr double kNotShown = -std::numeric_limits<double>::infinity();
// A place or timeline position just before the start, so that items at 0 count as crossed.
constexpr double kBeforeStart = -1;

// Destroy() takes effect for behaviour at once, but memory stays until the end of the frame.
bool IsDoomed(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (o->IsPendingDestroy()) return true;
  }
  return false;
}
}  // namespace

TweenRecord::TweenRecord(TweenId id, const GameObject& target, std::unique_ptr<TweenTrack> track,
                         double duration)
    : ease(Ease::OutQuad),
      id_(id),
      target_(&target),
      life_(target.LifeToken()),
      track_(std::move(track)),
      duration_(std::max(0.0, duration)),
      shown_(kNotShown) {}

TweenRecord::TweenRecord(TweenId id, const GameObject& owner)
    : ease(Ease::Linear),
      id_(id),
      target_(&owner),
      life_(owner.LifeToken()),
      duration_(0),
      shown_(kNotShown) {}

TweenRecord::~TweenRecord() = default;

bool TweenRecord::IsFresh() const {
  return state_ == State::Playing && !nested_ && shown_ == kNotShown;
}

double TweenRecord::Length() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration_ * loops;
}

void TweenRecord::Advance(double delta) {
  if (state_ != State::Playing || nested_) return;
  elapsed_ += delta;
  PlayTo(elapsed_);
}

void TweenRecord::Kill(bool complete) {
  if (state_ != State::Playing) return;
  if (complete) {
    // Looping forever, the end is that of the loop under way.
    if (loops < 0) loops = static_cast<int>(Locate(std::max(shown_, 0.0)).loop) + 1;
    PlayTo(Length());
  }
  if (state_ == State::Playing) End(complete ? State::Finished : State::Killed);
}

void TweenRecord::End(State state) {
  state_ = state;
  // Nested tweens end with their sequence, so their handles stop reporting them active.
  ForEachNested([state](TweenRecord& nested) {
    if (nested.state_ == State::Playing) nested.state_ = state;
  });
}

bool TweenRecord::CheckAlive() {
  if (state_ != State::Playing) return false;
  if (life_.expired() || IsDoomed(*target_)) {
    End(State::Killed);
    return false;
  }
  return true;
}

void TweenRecord::PlayTo(double time) {
  if (!CheckAlive() || time == shown_) return;
  const double before = shown_;
  shown_ = time;
  if (!begun_) {
    if (time < delay) return;
    begun_ = true;
    if (track_) track_->Begin(from);
  }
  const Place a = Locate(before), b = Locate(time);
  if (a.loop == b.loop && a.raw == b.raw) return;
  if (track_) {
    track_->Apply(Evaluate(ease, static_cast<float>(Fraction(b))), snapping);
  } else {
    PlayItems(a, b);
  }
  if (!CheckAlive()) return;
  Call(onUpdate);
  if (!CheckAlive()) return;
  const double end = Length();
  if (before < end && time >= end) {
    // A nested tween stays with its sequence, which may loop and play it again.
    if (!nested_) End(State::Finished);
    Call(onComplete);
  }
}

void TweenRecord::Rewind() {
  if (track_ && begun_) track_->Apply(Evaluate(ease, 0), snapping);
  RewindItems();
  shown_ = kNotShown;
}

void TweenRecord::RewindItems() {
  // Backwards, so that where two items set the same value the earlier one has the last word.
  for (size_t i = items_.size(); i-- > 0;) {
    if (items_[i].tween) items_[i].tween->Rewind();
  }
}

TweenRecord::Place TweenRecord::Locate(double time) const {
  if (time < delay) return {0, kBeforeStart};
  if (duration_ <= 0) return {0, 0};
  const double local = time - delay;
  const double done = std::floor(local / duration_);
  if (loops > 0 && done >= loops) return {loops - 1, duration_};
  return {static_cast<int64_t>(done), local - done * duration_};
}

double TweenRecord::Fraction(Place place) const {
  if (place.raw < 0) return 0;
  const double f = duration_ > 0 ? place.raw / duration_ : 1;
  return loopType == LoopType::Yoyo && place.loop % 2 == 1 ? 1 - f : f;
}

void TweenRecord::PlayItems(Place a, Place b) {
  const auto position = [this](Place p) {
    if (p.raw < 0) return kBeforeStart;
    // Linear (the default) stays in double precision, so items land on their exact times.
    const double f = Fraction(p);
    const double eased = ease == Ease::Linear ? f : Evaluate(ease, static_cast<float>(f));
    return std::clamp(eased, 0.0, 1.0) * duration_;
  };
  // Backward play only reaches sequences nested in yoyo sequences, and those play one loop.
  if (b.loop < a.loop || (b.loop == a.loop && b.raw < a.raw)) {
    PlaySpan(position(a), position(b));
    return;
  }
  for (int64_t loop = a.loop; loop <= b.loop; ++loop) {
    Place from = a, to = b;
    if (loop != a.loop) {
      // A restart plays every item again, callbacks at 0 included; a yoyo turn has shown its
      // turning point already.
      if (loopType == LoopType::Restart) RewindItems();
      from = {loop, loopType == LoopType::Restart ? kBeforeStart : 0};
    }
    if (loop != b.loop) to = {loop, duration_};
    PlaySpan(position(from), position(to));
    if (!CheckAlive()) return;
  }
}

void TweenRecord::PlaySpan(double a, double b) {
  const bool forward = b >= a;
  const auto visit = [&](Item& item) {
    if (item.tween) {
      item.tween->PlayTo(b - item.start);
    } else if (forward ? (a < item.start && item.start <= b)
                       : (b <= item.start && item.start < a)) {
      Call(item.callback);
    }
  };
  if (forward) {
    for (size_t i = 0; i < items_.size() && CheckAlive(); ++i) visit(items_[i]);
  } else {
    for (size_t i = items_.size(); i-- > 0 && CheckAlive();) visit(items_[i]);
  }
}

bool TweenRecord::Refuses(const char* what) const {
  if (AcceptsItems()) return false;
  spdlog::warn("tween {}: {} cannot join: not a sequence, or it has started already", id_, what);
  return true;
}

void TweenRecord::Add(std::unique_ptr<TweenRecord> tween, Placement placement) {
  if (Refuses("a tween")) return;
  if (tween->loops < 0 || (tween->IsSequence() && tween->loops != 1)) {
    spdlog::warn("tween {}: a tween inside a sequence plays a finite number of loops; playing one",
                 tween->id_);
    tween->loops = 1;
  }
  tween->nested_ = true;
  const double start = placement == Placement::Append ? duration_ : lastAppendStart_;
  if (placement == Placement::Append) lastAppendStart_ = start;
  duration_ = std::max(duration_, start + tween->Length());
  InsertItem({start, std::move(tween), {}});
}

void TweenRecord::AddInterval(double seconds) {
  if (Refuses("an interval")) return;
  lastAppendStart_ = duration_;
  duration_ += std::max(0.0, seconds);
}

void TweenRecord::AddCallback(std::function<void()> callback) {
  if (Refuses("a callback")) return;
  InsertItem({duration_, nullptr, std::move(callback)});
}

void TweenRecord::InsertItem(Item item) {
  const auto at =
      std::upper_bound(items_.begin(), items_.end(), item.start,
                       [](double start, const Item& other) { return start < other.start; });
  items_.insert(at, std::move(item));
}

void TweenRecord::ForEachNested(const std::function<void(TweenRecord&)>& visit) {
  for (Item& item : items_) {
    if (!item.tween) continue;
    visit(*item.tween);
    item.tween->ForEachNested(visit);
  }
}

void TweenRecord::Call(const std::function<void()>& callback) {
  if (!callback) return;
  // A copy: the callback may replace itself through its handle while it runs.
  const auto copy = callback;
  copy();
}

}  // namespace engine

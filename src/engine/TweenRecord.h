// One tween or sequence as the tween manager keeps it: options, callbacks, lifetime binding and
// its position on its own timeline. Handles reach it by id; a sequence owns its nested records.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"

namespace engine {

class GameObject;
class TweenTrack;

using TweenId = uint64_t;

enum class LoopType {
  Restart,  // every loop runs from the start to the end again
  Yoyo,     // odd loops run back from the end to the start
};

class TweenRecord {
 public:
  enum class State { Playing, Finished, Killed };
  enum class Placement { Append, Join };

  // A tween that animates `track` on `target`; it dies with the target.
  TweenRecord(TweenId id, const GameObject& target, std::unique_ptr<TweenTrack> track,
              double duration);
  // A sequence; it and its callbacks die with `owner`.
  TweenRecord(TweenId id, const GameObject& owner);
  ~TweenRecord();
  TweenRecord(const TweenRecord&) = delete;
  TweenRecord& operator=(const TweenRecord&) = delete;

  Ease ease;
  double delay = 0;
  int loops = 1;  // -1 loops forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool snapping = false;
  bool from = false;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  TweenId id() const { return id_; }
  State state() const { return state_; }
  const GameObject& target() const { return *target_; }
  bool IsSequence() const { return track_ == nullptr; }
  bool IsNested() const { return nested_; }
  // Not yet moved by a frame and not inside a sequence: it may still be appended to one.
  bool IsFresh() const;
  // A fresh sequence: items may still be added.
  bool AcceptsItems() const { return IsSequence() && IsFresh(); }
  // Delay plus every loop; infinite when looping forever.
  double Length() const;

  // Top-level records: moves on by `delta` seconds of their clock.
  void Advance(double delta);
  // Stops at once; with `complete`, first jumps to the end (of the first loop when looping
  // forever) and calls what that end calls.
  void Kill(bool complete);

  // Sequence building; refused (with a log line) unless AcceptsItems(). The tween must be fresh.
  void Add(std::unique_ptr<TweenRecord> tween, Placement placement);
  void AddInterval(double seconds);
  void AddCallback(std::function<void()> callback);

  // Visits the records nested in this sequence, depth first in timeline order.
  void ForEachNested(const std::function<void(TweenRecord&)>& visit);

 private:
  struct Place {
    int64_t loop;
    double raw;  // seconds into that loop, or kBeforeStart
  };
  struct Item {
    double start;
    std::unique_ptr<TweenRecord> tween;  // or
    std::function<void()> callback;
  };

  bool CheckAlive();
  void End(State state);
  bool Refuses(const char* what) const;
  void PlayTo(double time);
  void Rewind();
  void RewindItems();
  Place Locate(double time) const;
  double Fraction(Place place) const;
  void PlayItems(Place a, Place b);
  void PlaySpan(double a, double b);
  void InsertItem(Item item);
  void Call(const std::function<void()>& callback);

  TweenId id_;
  const GameObject* target_;
  std::weak_ptr<const bool> life_;
  std::unique_ptr<TweenTrack> track_;
  double duration_;
  bool nested_ = false;
  bool begun_ = false;
  State state_ = State::Playing;
  double elapsed_ = 0;       // top level: the clock of this record
  double shown_;             // the time last played to
  std::vector<Item> items_;  // sequences: sorted by start
  double lastAppendStart_ = 0;
};

}  // namespace engine

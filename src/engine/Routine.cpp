/*
 * Drives coroutines by polling: each promise holds one wait, Step tests it and resumes the
 * coroutine once it is over, and the awaiters below write the next wait during that resume. An
 * awaited routine moves into its parent's wait, so stepping or destroying the outermost routine
 * reaches the whole chain. Deadlines are reckoned from RoutineClock, which Step sets before it
 * resumes.
 */
#include "engine/Routine.h"

#include <spdlog/spdlog.h>

namespace engine {

double RoutineClock::gameTime = 0;
double RoutineClock::realTime = 0;

// The coroutine then counts as done, so a parent awaiting it goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
  // A failing routine ends on its own; it must not take the frame loop down with it.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    spdlog::error("routine ended by exception: {}", e.what());
  } catch (...) {
    spdlog::error("routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Step(double gameTime, double realTime) {
  if (Done()) return true;
  RoutineWait& wait = handle_.promise().wait;
  bool ready = false;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      ready = true;
      break;
    case RoutineWait::Kind::GameTime:
      ready = gameTime >= wait.resumeAt;
      break;
    case RoutineWait::Kind::RealTime:
      ready = realTime >= wait.resumeAt;
      break;
    case RoutineWait::Kind::Until:
      ready = wait.until();
      break;
    case RoutineWait::Kind::Child:
      ready = wait.child->Step(gameTime, realTime);
      break;
  }
  if (!ready) return false;
  // Cleared before the resume, which fills in the next wait; clearing afterwards would erase it.
  wait = RoutineWait{};
  RoutineClock::gameTime = gameTime;
  RoutineClock::realTime = realTime;
  handle_.resume();
  return handle_.done();
}

// Returning false resumes the parent at once, so a child that never has to wait costs no frame.
bool Routine::await_suspend(Handle parent) {
  auto child = std::make_unique<Routine>(std::move(*this));
  // The child runs at once up to its first wait, as a routine started directly would.
  if (child->Step(RoutineClock::gameTime, RoutineClock::realTime)) return false;
  auto& wait = parent.promise().wait;
  wait.kind = RoutineWait::Kind::Child;
  wait.child = std::move(child);
  return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait.kind = RoutineWait::Kind::GameTime;
  // With steps 0.2 s apart, a 0.5 s wait begun at 0 ends at 0.6, and the next one is due at 1.1.
  h.promise().wait.resumeAt = RoutineClock::gameTime + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  h.promise().wait.kind = RoutineWait::Kind::RealTime;
  h.promise().wait.resumeAt = RoutineClock::realTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait.kind = RoutineWait::Kind::NextFrame;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().wait.kind = RoutineWait::Kind::Until;
  h.promise().wait.until = condition;
}

}  // namespace engine

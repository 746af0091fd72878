// Timed routines as C++20 coroutines: a routine runs until it awaits a wait, and the owning
// component's scheduler resumes it on a later frame once the wait is over.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5}; } }
//
// Waits on game time freeze at time scale 0; real-time waits do not. Awaiting another Routine
// runs it to completion first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;

// What a suspended routine waits for; checked once per frame.
struct RoutineWait {
  enum class Kind { None, GameTime, RealTime, NextFrame, Until, Child };
  Kind kind = Kind::None;
  double resumeAt = 0;
  std::function<bool()> until;
  std::unique_ptr<Routine> child;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Done() const { return !handle_ || handle_.done(); }
  // Resumes the routine if its wait is over at the given clocks; returns true when it has finished.
  bool Step(double gameTime, double realTime);

  // Awaiting a routine makes it the child of the awaiting one.
  bool await_ready() const noexcept { return Done(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// Clocks the awaiters read when they start waiting; set by the scheduler before each resume.
struct RoutineClock {
  static double gameTime;
  static double realTime;
};

struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine

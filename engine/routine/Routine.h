// A suspended routine: a coroutine that a component starts and the engine resumes on later frames.
// Inside one, `co_await NextFrame()`, a shared WaitForSeconds (game time), WaitUntil / WaitWhile, or
// another Routine (run to its end inside this one). A routine is created idle and runs up to its first
// wait at the moment it is started. Exceptions are not used: an escaping one ends the program.
#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Coroutine.h"

namespace Engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    co::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;        // the run this frame belongs to
    co::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    co::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();
  explicit operator bool() const { return static_cast<bool>(handle_); }

  NestedAwaiter operator co_await() && { return {handle_}; }
  // Hands the coroutine frame over to the scheduler.
  Handle Release();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Where a suspended routine waits until.
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame };

struct RoutineState {
  co::coroutine_handle<> root;  // owned: destroyed when the routine ends or is stopped
  co::coroutine_handle<> leaf;  // the innermost frame to resume
  Component* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double resumeAt = 0;  // for timed waits, in the clock the wait uses
  std::function<bool()> condition;
  int suspendedFrame = -1;
  bool running = false;
  bool finished = false;
  bool stopped = false;
};

// A running routine, as seen by whoever started it: reads as not running once it ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  std::shared_ptr<RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Resume on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume once `seconds` of game time have passed (the frame in which the clock reaches it). Shared:
// keep one per distinct value rather than building a new one for every wait.
class WaitForSeconds {
 public:
  explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
  float seconds() const { return seconds_; }

  struct Awaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return {seconds_}; }

 private:
  float seconds_;
};

// Resume once `seconds` of real (unscaled) time have passed; time scale 0 does not stop it.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume in the first later frame in which the condition holds (WaitUntil) or fails (WaitWhile).
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Resume at the end of this frame, after every update and the drawing.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace Engine

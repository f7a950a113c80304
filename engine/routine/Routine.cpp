/*
 * Holds the suspending and finishing side of coroutines: each awaiter notes in the run's shared
 * RoutineState which frame waits and for what, and the scheduler later reads that to resume it.
 * Nested routines share one state, so a whole chain counts as a single run.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Records where the routine waits; the scheduler resumes `h` once the wait is over.
RoutineState& Suspend(Routine::Handle h, WaitKind wait) {
  RoutineState& state = *h.promise().state;
  state.leaf = h;
  state.wait = wait;
  state.suspendedFrame = Time::frameCount();
  return state;
}

}  // namespace

co::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  // A nested routine passes control straight to its parent within the same resume call. Only the
  // outermost one marks the run finished, and the no-op handle returns control to the scheduler.
  if (promise.continuation) return promise.continuation;
  promise.state->finished = true;
  return co::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  Log::Error("A routine let an exception escape; routines must not throw");
  std::terminate();
}

co::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  // Must be set before the child runs, since its own waits write through this pointer.
  child.promise().state = parent.promise().state;
  child.promise().continuation = parent;
  return child;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Clearing the handle keeps the destructor from destroying a frame that now belongs to the caller.
Routine::Handle Routine::Release() {
  Handle handle = handle_;
  handle_ = {};
  return handle;
}

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->finished && !state->stopped;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::NextFrame);
}

void WaitForSeconds::Awaiter::await_suspend(Routine::Handle h) const noexcept {
  // A 1.5 second wait begun at 12.0 gives 13.5, and the first later frame at or past that resumes.
  Suspend(h, WaitKind::Seconds).resumeAt = static_cast<double>(Time::time()) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::RealSeconds).resumeAt = static_cast<double>(Time::unscaledTime()) + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::Until).condition = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::While).condition = std::move(condition);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::EndOfFrame);
}

}  // namespace Engine

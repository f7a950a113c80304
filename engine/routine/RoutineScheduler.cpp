/*
 * Drives routines from start to destruction. Start and Resume both go through Run, which resumes
 * the innermost waiting frame and cleans up if the run ended. Stop does the same cleanup for a
 * routine that is suspended. Finished entries stay in the list until the end of a Resume pass, so
 * indices remain valid while routines start or stop others.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
  // The coroutine handles in a state do not own their frames, so clearing the list alone would
  // leak them.
  StopAll();
  routines_.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  auto state = std::make_shared<RoutineState>();
  if (!routine) {
    state->finished = true;
    return RoutineHandle(state);
  }
  Routine::Handle handle = routine.Release();
  handle.promise().state = state.get();
  state->root = state->leaf = handle;
  state->owner = owner;
  if (owner) ++owner->runningRoutines_;
  // Listed before its first run, so that a StopAllOf or StopAll called from inside the routine
  // finds it.
  routines_.push_back(state);
  Run(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::Run(RoutineState& state) {
  state.running = true;
  state.wait = WaitKind::None;
  state.leaf.resume();
  state.running = false;
  // Reached with stopped set when the routine stopped itself; its frame can be destroyed now
  // because it is suspended again.
  if (state.finished || state.stopped) {
    state.finished = true;
    hasFinished_ = true;
    if (state.owner) --state.owner->runningRoutines_;
    state.owner = nullptr;
    if (state.root) state.root.destroy();
    state.root = state.leaf = {};
    state.condition = nullptr;
  }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (const auto state = handle.state()) Stop(*state);
}

void RoutineScheduler::Stop(RoutineState& state) {
  if (state.finished || state.stopped) return;
  state.stopped = true;
  // A routine that stops itself ends when it next suspends (see Run).
  if (state.running) return;
  state.finished = true;
  hasFinished_ = true;
  if (state.owner) --state.owner->runningRoutines_;
  state.owner = nullptr;
  // Destroying the outermost frame also destroys the nested routines held in it.
  state.root.destroy();
  state.root = state.leaf = {};
  state.condition = nullptr;
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  if (!owner || owner->runningRoutines_ == 0) return;
  for (size_t i = 0; i < routines_.size(); ++i) {
    // The copy keeps the state alive, and the index survives the list growing, if destroying a
    // frame starts something new.
    const auto state = routines_[i];
    if (state->owner == owner) Stop(*state);
  }
}

void RoutineScheduler::StopAll() {
  for (size_t i = 0; i < routines_.size(); ++i) {
    const auto state = routines_[i];
    Stop(*state);
  }
}

bool RoutineScheduler::IsReady(RoutineState& state, bool endOfFrame) const {
  if (state.finished || state.stopped || state.running) return false;
  if ((state.wait == WaitKind::EndOfFrame) != endOfFrame) return false;
  // End-of-frame waits are exempt: one begun during Update may resume in that same frame's closing
  // pass. Other waits need a later frame, so a condition is not even called in the frame that set
  // it.
  if (!endOfFrame && state.suspendedFrame == Time::frameCount()) return false;
  switch (state.wait) {
    case WaitKind::Seconds:
      return Time::time() >= state.resumeAt;
    case WaitKind::RealSeconds:
      return Time::unscaledTime() >= state.resumeAt;
    case WaitKind::Until:
      return state.condition();
    case WaitKind::While:
      return !state.condition();
    default:
      return true;
  }
}

void RoutineScheduler::Resume(bool endOfFrame) {
  // Routines started during this pass are not visited: they already ran up to their first wait.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!IsReady(*routines_[i], endOfFrame)) continue;
    const auto state = routines_[i];  // kept alive while it runs, whatever it starts or stops
    Run(*state);
  }
  if (hasFinished_) {
    std::erase_if(routines_, [](const auto& state) { return state->finished; });
    hasFinished_ = false;
  }
}

size_t RoutineScheduler::runningCount() const {
  size_t count = 0;
  // Finished entries may still be listed until the next pass removes them, so the list's size
  // would overcount.
  for (const auto& state : routines_) count += state->finished ? 0 : 1;
  return count;
}

}  // namespace Engine

// Runs the suspended routines of one scene: starts them, resumes them in the order they were started
// once their waits are over, and stops them. Owned by the scene; nothing else resumes a routine.
// A routine never resumes in the frame in which it suspended.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace Engine {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs `routine` up to its first wait now; `owner` (may be none) is the component that runs it.
  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(const RoutineHandle& handle);
  void StopAllOf(const Component* owner);
  void StopAll();

  // Resumes every routine whose wait is over (all kinds but end-of-frame waits).
  void ResumeFrame() { Resume(false); }
  // Resumes the routines waiting for the end of the frame.
  void ResumeEndOfFrame() { Resume(true); }
  size_t runningCount() const;

 private:
  bool IsReady(RoutineState& state, bool endOfFrame) const;
  void Run(RoutineState& state);
  void Stop(RoutineState& state);
  void Resume(bool endOfFrame);

  std::vector<std::shared_ptr<RoutineState>> routines_;
  bool hasFinished_ = false;
};

}  // namespace Engine

// Plays a recording back: at every frame it drops what the platform queued and queues the recorded
// input in its place, through the same input queue as a live run, and at every recorded check it
// compares the game state's fields one by one. The run stops at the first field that differs, or
// after the recording's last frame. Installed on the runtime by the app; it never touches the game.
#pragma once

#include <string>

#include "engine/replay/Recording.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

class Replayer final : public FrameObserver {
 public:
  enum class Outcome { Running, Matched, Diverged };

  // `build` names this game as the recording's start names the one that recorded it.
  Replayer(Recording recording, const StateSource& state, Runtime& runtime, std::string build);

  void BeforeInput(int frame) override;
  void AfterFrame(int frame) override;

  Outcome outcome() const { return outcome_; }
  // One line: the frame and field of a divergence with both values (and the builds when they differ),
  // or how many frames and checks matched.
  std::string Report() const;

 private:
  void Compare(int frame, const StateFields& recorded);
  void Diverge(int frame, const std::string& field, const std::string& recorded, const std::string& now);

  Recording recording_;
  const StateSource& state_;
  Runtime& runtime_;
  std::string build_;
  Outcome outcome_ = Outcome::Running;
  int checksMatched_ = 0;
  int divergedFrame_ = 0;
  std::string divergedField_;
  std::string detail_;
};

}  // namespace Engine

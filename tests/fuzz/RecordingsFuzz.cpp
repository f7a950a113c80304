// Fuzzes the reader of recordings (--replay takes a file a player may have been sent) and plays what it
// accepts back on a bare runtime. Beyond not crashing, an accepted file must stay within what a recorder
// writes: no frame further than a check's spacing past a check, so that no replay runs on for ever.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/replay/Replayer.h"
#include "engine/runtime/Runtime.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "recordings: %s\n", what);
  std::abort();
}

class NoFields final : public Engine::StateSource {
 public:
  Engine::StateFields Fields() const override { return {}; }
};

void Replay(const Engine::Recording& recording) {
  Engine::RuntimeOptions options;
  options.seed = recording.start.seed;
  options.repeatable = true;
  Engine::Runtime runtime(options);
  NoFields fields;
  Engine::Replayer replayer(recording, fields, runtime, "fuzz build");
  runtime.SetFrameObserver(&replayer);
  const int limit = recording.lastFrame + 2;
  for (int frame = 0; frame < limit && !runtime.quitRequested(); ++frame) runtime.Step(recording.start.step);
  Require(replayer.outcome() != Engine::Replayer::Outcome::Running, "a replay still running past its end");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEchoMessages(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Engine::Recording recording;
  std::string error;
  if (!Engine::ReadRecordingText(text, "fuzz.rec", recording, error)) {
    Require(!error.empty(), "a refused recording without a reason");
    return 0;
  }
  const size_t spans = recording.checks.size() + 1;
  Require(
      recording.lastFrame >= 0 && static_cast<size_t>(recording.lastFrame) <= spans * Engine::kFramesPerCheck,
      "frames far past every check were accepted");
  Replay(recording);
  return 0;
}

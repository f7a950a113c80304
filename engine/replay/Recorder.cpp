#include "engine/replay/Recorder.h"

namespace Engine {

Recorder::Recorder(const std::filesystem::path& path, const RecordingStart& start, const StateSource& state)
    : writer_(path, start), state_(state) {}

void Recorder::BeforeInput(int frame) {
  const FrameInput input = Input::TakeQueued();
  if (!input.empty()) writer_.WriteInput(frame, input);
  Input::Queue(input);
}

void Recorder::AfterFrame(int frame) {
  lastFrame_ = frame;
  if (frame % kFramesPerCheck == 0) writer_.WriteCheck(frame, state_.Fields());
}

void Recorder::Finish() {
  if (finished_) return;
  finished_ = true;
  if (lastFrame_ % kFramesPerCheck != 0) writer_.WriteCheck(lastFrame_, state_.Fields());
  writer_.WriteEnd(lastFrame_);
}

}  // namespace Engine

/*
 * Writes a run to its file from two calls around each frame, the screen size and input before it
 * and the state after it, and closes the file with an end line.
 */
#include "engine/replay/Recorder.h"

#include "engine/core/Screen.h"

namespace Engine {

Recorder::Recorder(const std::filesystem::path& path, const RecordingStart& start, const StateSource& state)
    : writer_(path, start), state_(state), width_(start.width), height_(start.height) {}

void Recorder::BeforeInput(int frame) {
  // The window was resized: the game lays itself out anew, and a replay must do the same.
  if (Screen::width() != width_ || Screen::height() != height_) {
    width_ = Screen::width();
    height_ = Screen::height();
    writer_.WriteScreen(frame, width_, height_);
  }
  // Taking the input empties the queue, so the same input is queued again below; without that the
  // recorded run would lose it.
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
  // ReadRecordingText refuses an ended recording whose last frame has no check.
  if (lastFrame_ % kFramesPerCheck != 0) writer_.WriteCheck(lastFrame_, state_.Fields());
  writer_.WriteEnd(lastFrame_);
}

}  // namespace Engine

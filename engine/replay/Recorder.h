// Records a run as it plays: the input queued for each frame, taken where the runtime applies it (so
// a window's pointer and self-play's events alike), a change of the screen's size, and the game
// state's fields every kFramesPerCheck frames and at the end. Installed on the runtime by the app as
// its frame observer; the state comes through a StateSource, and the recorder knows none of its fields.
#pragma once

#include <filesystem>

#include "engine/replay/Recording.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

class Recorder final : public FrameObserver {
 public:
  // Starts the file at `path`; ok() is false, with error() saying why, when it cannot be written.
  Recorder(const std::filesystem::path& path, const RecordingStart& start, const StateSource& state);
  ~Recorder() override { Finish(); }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  bool ok() const { return writer_.ok(); }
  const std::string& error() const { return writer_.error(); }

  void BeforeInput(int frame) override;
  void AfterFrame(int frame) override;
  // The last frame's fields and the end line: the recording is whole. Once the run is over; later
  // calls do nothing.
  void Finish();
  int framesRecorded() const { return lastFrame_; }

 private:
  RecordingWriter writer_;
  const StateSource& state_;
  int width_, height_;  // the screen as last recorded
  int lastFrame_ = 0;
  bool finished_ = false;
};

}  // namespace Engine

// A recorded run: what it started from (the format and the build, seed, time step, screen, remote
// values, the app's settings and the save) and, by frame, every input and every few frames the game
// state's fields. Written line by line as the run goes, so that a run that crashes still leaves its
// frames; read whole for a replay. It knows nothing of what the game's fields mean.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/replay/StateSource.h"
#include "engine/store/StoredValue.h"

namespace Engine {

// The file's layout; a reader refuses any other. Raise it whenever a line changes meaning.
inline constexpr int kRecordingFormat = 1;
// A recording holds the state's fields after every this many frames, and after its last one.
inline constexpr int kFramesPerCheck = 60;

struct RecordingStart {
  int format = kRecordingFormat;
  std::string build;  // the game that recorded: its version and content, as the app names them
  uint64_t seed = 0;
  float step = 1.0f / 60.0f;  // seconds of every frame
  int width = 540;            // the screen in pixels
  int height = 960;
  float dpi = 160;
  nlohmann::json remoteValues = nlohmann::json::object();
  std::map<std::string, std::string> settings;  // the app's switches that change play
  StoredValues save;                            // the whole save as the run found it
};

struct Recording {
  RecordingStart start;
  std::map<int, FrameInput> inputs;            // by frame, only frames with input
  std::map<int, StateFields> checks;           // by frame
  std::map<int, std::pair<int, int>> screens;  // a new screen size (a resized window) by frame
  int lastFrame = 0;                           // the last frame the file tells of
  bool ended = false;                          // its end line is there (else the recorded run stopped short)
};

class RecordingWriter {
 public:
  // Creates `path` and writes the start; ok() is false, with error() saying why, when it cannot.
  RecordingWriter(const std::filesystem::path& path, const RecordingStart& start);
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  void WriteInput(int frame, const FrameInput& input);
  void WriteCheck(int frame, const StateFields& fields);
  void WriteScreen(int frame, int width, int height);
  void WriteEnd(int frame);

 private:
  void WriteLine(const nlohmann::json& line);

  std::filesystem::path path_;
  std::ofstream out_;
  std::string error_;
};

// Reads a recording whole; false, with `error` naming the file and the fix, when it is no recording,
// is of another format than this build's, or has a damaged line.
bool ReadRecording(const std::filesystem::path& path, Recording& out, std::string& error);
// The same for a recording's text already in memory; `path` only names it in the error.
bool ReadRecordingText(const std::string& text, const std::filesystem::path& path, Recording& out,
                       std::string& error);

}  // namespace Engine

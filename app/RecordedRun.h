// The app's side of --record and --replay: which flags they take, what a recording fixes of a run
// (seed, time step, screen, remote values, the kit's switches, the save) and the recorder or the
// replay on the runtime's frames, with the game's state fields. Owned by RunApp for one run; a run
// with neither flag goes through it unchanged.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/Replayer.h"
#include "engine/runtime/Runtime.h"
#include "game/flow/GameStateFields.h"
#include "platform/LocalPublisherKit.h"

// Empty when --record and --replay fit the other flags; otherwise the message for a bad command line.
std::string CheckRecordingOptions(const AppOptions& options);

class RecordedRun {
 public:
  // With --replay: reads the recording and takes the options it fixes (the seed, the window's size);
  // false with `error` saying why it cannot be replayed. Without, true and nothing changes.
  bool ReadReplay(AppOptions& options, std::string& error);
  // A recorded or replayed run steps a fixed time a frame, paced in a window, and loads repeatably; a
  // replay keeps its save in memory and writes nothing to disk.
  void AdjustRuntime(const AppOptions& options, Engine::RuntimeOptions& runtime) const;
  // The remote values as recorded (a replay) or as read now and recorded (a recording); the kit's
  // switches as recorded.
  void AdjustKit(const AppOptions& options, LocalPublisherKitSettings& kit) const;
  // Before the scene loads: a replay's save goes into the store and its screen is set, or a recording
  // writes what the run starts from; then the frames are watched. False with `error` when the
  // recording cannot be written.
  bool Begin(Engine::Runtime& runtime, const AppOptions& options, const LocalPublisherKitSettings& kit,
             std::string& error);
  // Once the frames are run: the recording is finished, or the replay's result printed. The exit code
  // (0 when there is nothing to say).
  int End();

 private:
  void BeginReplay(Engine::Runtime& runtime, const AppOptions& options);
  // What a recording made now starts from.
  Engine::RecordingStart StartOf(Engine::Runtime& runtime, const LocalPublisherKitSettings& kit) const;
  // This game as a recording names it: the version and a hash of the main scene.
  std::string BuildName(const Engine::Runtime& runtime) const;

  GameStateFields fields_;
  std::optional<Engine::Recording> replay_;
  std::unique_ptr<Engine::Recorder> recorder_;
  std::unique_ptr<Engine::Replayer> replayer_;
  std::filesystem::path recordPath_;
};

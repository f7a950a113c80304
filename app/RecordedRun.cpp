/*
 * Makes a run of the game repeatable: one run's starting state and frames go into a recording, and
 * a later run is set up from that recording and compared with it. ReadReplay comes first, because
 * a filled replay_ is what switches AdjustRuntime, AdjustKit and Begin to replaying. Begin then
 * needs a runtime that has the adjusted options and the kit settings that AdjustKit filled, since
 * both are stored in a new recording. It creates either the recorder or the replayer, and End
 * takes its exit code from whichever exists.
 */
#include "app/RecordedRun.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "app/GameVersion.h"
#include "app/MainScene.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/serialize/JsonFile.h"

namespace {

// The kit's switches that change play, as a recording names them.
const std::vector<std::pair<ConsentStatus, std::string>> kConsents = {
    {ConsentStatus::NotSet, "not-set"},
    {ConsentStatus::Applies, "applies"},
    {ConsentStatus::DoesNotApply, "not-applies"},
    {ConsentStatus::Unknown, "unknown"}};
const std::vector<std::pair<AdOutcome, std::string>> kAdOutcomes = {
    {AdOutcome::Ok, "ok"}, {AdOutcome::Fail, "fail"}, {AdOutcome::NoReward, "no-reward"}};

// A value missing from the table is given the first entry's name, so `names` must not be empty:
// front() on an empty vector is undefined.
template <class T>
std::string NameOf(T value, const std::vector<std::pair<T, std::string>>& names) {
  for (const auto& [known, name] : names) {
    if (known == value) return name;
  }
  return names.front().second;
}

// The value named `name` in `names`; false when the recording names none of them.
template <class T>
bool ValueOf(const std::string& name, const std::vector<std::pair<T, std::string>>& names, T& out) {
  for (const auto& [value, known] : names) {
    // The comma operator assigns `out` and then returns true. Without a match `out` is untouched,
    // which lets AdjustKit keep the setting it already had.
    if (known == name) return out = value, true;
  }
  return false;
}

// A setting the recording lacks comes back empty, which equals no name in the tables, so AdjustKit
// handles it like an unknown one.
std::string Setting(const Engine::RecordingStart& start, const std::string& name) {
  const auto found = start.settings.find(name);
  return found != start.settings.end() ? found->second : std::string();
}

}  // namespace

std::string CheckRecordingOptions(const AppOptions& options) {
  if (!options.record.empty() && (!options.demo.empty() || options.checkContent))
    return "--record records the game: it cannot be used with --demo or --check-content";
  if (options.replay.empty()) return {};
  // Size and speed have no "given" mark of their own, so they are compared with the defaults; a
  // flag that repeats the default value passes, and changes nothing.
  const AppOptions defaults;
  // What the recording itself decides, and what would play instead of it.
  const std::vector<std::pair<bool, const char*>> fixed = {
      {!options.record.empty(), "--record"},
      {options.autoplay > 0, "--autoplay"},
      {options.seedGiven, "--seed"},
      {options.width != defaults.width || options.height != defaults.height, "--size"},
      {!options.remoteConfig.empty(), "--remote-config"},
      {!options.consent.empty(), "--consent"},
      {!options.ads.empty(), "--ads"},
      {options.speed != defaults.speed, "--speed"},
      {!options.demo.empty(), "--demo"},
      {options.checkContent, "--check-content"},
      {!options.screenshot.empty(), "--screenshot"},
      {options.frames > 0, "--frames"}};
  // Stops at the first hit in table order: with both --ads and --seed given, the message names
  // --seed.
  for (const auto& [given, flag] : fixed) {
    if (given)
      return std::string("--replay plays the recording as it was made: leave out ") + flag +
             " (the recording holds the seed, screen, time step, remote values and every input)";
  }
  return {};
}

bool RecordedRun::ReadReplay(AppOptions& options, std::string& error) {
  if (options.replay.empty()) return true;
  Engine::Recording recording;
  if (!Engine::ReadRecording(options.replay, recording, error)) return false;
  options.seed = recording.start.seed;
  // CheckRecordingOptions refuses a replay with seedGiven or another size, so it has to run before
  // these lines change the options.
  options.seedGiven = true;
  options.width = recording.start.width;
  options.height = recording.start.height;
  replay_ = std::move(recording);
  return true;
}

void RecordedRun::AdjustRuntime(const AppOptions& options, Engine::RuntimeOptions& runtime) const {
  if (options.record.empty() && !replay_) return;
  runtime.realTime = false;
  runtime.repeatable = true;
  runtime.paced = !options.headless;  // a person plays or watches at the game's own pace
  // A new recording keeps the step and the data folder it was given; StartOf stores that step, and
  // a replay takes it back below.
  if (!replay_) return;
  runtime.fixedStep = replay_->start.step;
  // Nothing of the player's own save is read or written: the recording's save lives in memory.
  runtime.dataFolder.clear();
}

void RecordedRun::AdjustKit(const AppOptions& options, LocalPublisherKitSettings& kit) const {
  if (replay_) {
    const Engine::RecordingStart& start = replay_->start;
    kit.dataFolder.clear();
    kit.remoteValues = start.remoteValues;
    // ValueOf writes straight into the kit, and only on a match. The || stops at a consent it
    // cannot name, so the ads setting is then not read either and both stay as they were; with a
    // known consent and an unknown ad outcome, only the ads setting stays.
    if (!ValueOf(Setting(start, "consent"), kConsents, kit.consent) ||
        !ValueOf(Setting(start, "ads"), kAdOutcomes, kit.ads)) {
      Engine::Log::Warning("The recording names a consent or an ad outcome this build does not know (" +
                           Setting(start, "consent") + ", " + Setting(start, "ads") +
                           "): the defaults play instead, and the replay may differ");
    }
    // Replaces the value derived from --headless: a headless recording replayed in a window must
    // still close its ads by itself, as no press was recorded for it.
    kit.autoCloseAds = Setting(start, "autoCloseAds") == "yes";
    return;
  }
  // Read once, recorded and played: the kit never reads the file again during the run.
  if (!options.record.empty())
    kit.remoteValues = RemoteConfig::ReadValues(LocalPublisherKit::RemoteConfigPath(kit));
}

bool RecordedRun::Begin(Engine::Runtime& runtime, const AppOptions& options,
                        const LocalPublisherKitSettings& kit, std::string& error) {
  if (replay_) {
    BeginReplay(runtime, options);
    return true;
  }
  if (options.record.empty()) return true;
  recorder_ = std::make_unique<Engine::Recorder>(options.record, StartOf(runtime, kit), fields_);
  if (!recorder_->ok()) {
    error = recorder_->error();
    return false;
  }
  recordPath_ = options.record;
  // The runtime gets a plain pointer while recorder_ keeps the ownership, so this object has to
  // outlive the frames.
  runtime.SetFrameObserver(recorder_.get());
  return true;
}

void RecordedRun::BeginReplay(Engine::Runtime& runtime, const AppOptions& options) {
  const Engine::RecordingStart& start = replay_->start;
  runtime.store().SetAll(start.save);
  // Headless, the screen simply takes the recorded size and dpi. In a window the actual size
  // counts, so it is compared below, and a difference only warns.
  if (options.headless) Engine::Screen::Set(start.width, start.height, start.dpi);
  if (Engine::Screen::width() != start.width || Engine::Screen::height() != start.height) {
    Engine::Log::Warning("The window is " + std::to_string(Engine::Screen::width()) + "x" +
                         std::to_string(Engine::Screen::height()) + " pixels and the recording was made on " +
                         std::to_string(start.width) + "x" + std::to_string(start.height) +
                         ": it replays only on the same screen (try --headless)");
  }
  const std::string build = BuildName(runtime);
  if (start.build != build)
    Engine::Log::Warning("The recording was made by " + start.build + "; this is " + build);
  replayer_ = std::make_unique<Engine::Replayer>(*replay_, fields_, runtime, build);
  runtime.SetFrameObserver(replayer_.get());
}

Engine::RecordingStart RecordedRun::StartOf(Engine::Runtime& runtime,
                                            const LocalPublisherKitSettings& kit) const {
  Engine::RecordingStart start;
  start.build = BuildName(runtime);
  start.seed = runtime.options().seed;
  start.step = runtime.options().fixedStep;
  start.width = Engine::Screen::width();
  start.height = Engine::Screen::height();
  start.dpi = Engine::Screen::dpi();
  start.remoteValues = kit.remoteValues.value_or(nlohmann::json::object());
  // Written with the same tables that AdjustKit reads: renaming an entry there makes recordings
  // with the old name fall back to the defaults.
  start.settings = {{"consent", NameOf(kit.consent, kConsents)},
                    {"ads", NameOf(kit.ads, kAdOutcomes)},
                    {"autoCloseAds", kit.autoCloseAds ? "yes" : "no"}};
  // Taken before the scene loads: what the game reads at its start is part of the recording.
  start.save = runtime.store().Snapshot();
  return start;
}

int RecordedRun::End() {
  if (recorder_) {
    recorder_->Finish();
    // Checked again after Finish, so that an error met while recording or finishing turns into
    // exit code 1.
    if (!recorder_->ok()) {
      std::fprintf(stderr, "sticker-room: %s\n", recorder_->error().c_str());
      return 1;
    }
    std::printf("recording-written frames=%d file=%s\n", recorder_->framesRecorded(), recordPath_.c_str());
    return 0;
  }
  if (!replayer_) return 0;
  const std::string report = replayer_->Report();
  const bool matched = replayer_->outcome() == Engine::Replayer::Outcome::Matched;
  std::fprintf(matched ? stdout : stderr, "%s\n", report.c_str());
  return matched ? 0 : 1;
}

std::string RecordedRun::BuildName(const Engine::Runtime& runtime) const {
  // The main scene stands for the content: a designer's change to it changes how a recording plays.
  std::string scene;
  Engine::ReadWholeFile(runtime.options().contentFolder / (std::string(kMainSceneFile) + ".scene.json"),
                        scene);
  // Sixteen padded hex digits and the terminator take 17 of the 20 bytes. The cast gives %llx
  // exactly the type it expects.
  char hash[20];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Engine::HashText(scene)));
  return std::string("sticker-room ") + GameVersion() + " scene " + hash;
}

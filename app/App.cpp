#include "app/App.h"

#include <filesystem>
#include <memory>
#include <optional>

#include <cstdio>

#include "app/AppBackend.h"
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/ContentFolder.h"
#include "app/GameVersion.h"
#include "app/KitDemo.h"
#include "app/MainScene.h"
#include "app/PeelDemo.h"
#include "app/PublisherKitSettings.h"
#include "app/RecordedRun.h"
#include "app/RenderDemo.h"
#include "app/SkinsDemo.h"
#include "app/UiGallery.h"
#include "engine/core/DataFolder.h"
#include "engine/core/FolderLock.h"
#include "engine/core/HeapPolicy.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiTypes.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/coloring/ColoringTypes.h"
#include "game/customization/CustomizationTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/levelselection/LevelSelectionTypes.h"
#include "game/peeling/PeelingTypes.h"
#include "game/rewards/RewardsTypes.h"
#ifndef __EMSCRIPTEN__
#include "game/stickerimport/StickerImporter.h"
#endif
#include "game/sticking/StickingTypes.h"
#include "kit/casual/CasualTypes.h"
#include "kit/utilities/UtilitiesTypes.h"
#include "kit/utilities/paging/PagingTypes.h"
#include "platform/UiScreensTypes.h"

namespace {

Engine::RuntimeOptions RuntimeOptionsFor(const AppOptions& options, const std::filesystem::path& content) {
  Engine::RuntimeOptions runtime;
  runtime.contentFolder = content;
  runtime.dataFolder = options.dataDir.empty() ? Engine::DefaultDataFolder() : options.dataDir;
  runtime.seed = options.seedGiven ? options.seed : 1;
  // Screenshots step a fixed time per frame, so that the same command line gives the same picture.
  runtime.realTime = !options.headless && options.screenshot.empty() && options.shotsDir.empty();
  runtime.openAudio = AudioOpener(options);
  runtime.fixedStep *= options.speed;  // self-play in headless runs goes X times faster
  return runtime;
}

// The game plays the options' levels by itself; the run ends with their result. With --shots the
// first level's moments are written into that folder as PNG files; a profile, when given, is filled.
void StartAutoplay(Engine::Runtime& runtime, const AppOptions& options, std::shared_ptr<FrameProfile> profile,
                   int& exitCode) {
  auto* autoplay = runtime.scene().CreateObject("Autoplay")->AddComponent<Autoplay>();
  autoplay->levelsToPlay = options.autoplay;
  autoplay->openGifts = options.openGifts;
  autoplay->claimMultiplied = options.claimMultiplied;
  autoplay->shop = options.shop;
  autoplay->order = options.order == "random" ? LevelOrder::Random : LevelOrder::Next;
  // The report is printed here, not after the frame loop: in the browser build that loop never returns.
  autoplay->onDone = [&runtime, &exitCode, profile](int code) {
    exitCode = code;
    if (profile) {
      for (const std::string& line : profile->Report()) std::printf("%s\n", line.c_str());
      std::printf("profile scene_scale lowest=%.2f\n", runtime.backend().LowestSceneScale());
    }
    runtime.RequestQuit();
  };
  autoplay->profile = std::move(profile);
  if (options.shotsDir.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(options.shotsDir, error);
  if (error) {
    Engine::Log::Error("Cannot make the screenshot folder " + options.shotsDir.string() + ": " +
                       error.message());
    return;
  }
  autoplay->onShot = [&runtime, folder = options.shotsDir](const std::string& name) {
    runtime.backend().RequestScreenshot(folder / (name + ".png"));
  };
}

// Pictures dropped onto the window, and the command line's (`pending`, imported once), become stickers.
// The browser build imports none: it has no librsvg to draw them with.
void AddStickerImporter(Engine::Runtime& runtime, Engine::Scene& scene, std::filesystem::path& pending) {
#ifdef __EMSCRIPTEN__
  (void)runtime, (void)scene, (void)pending;
#else
  auto* importer = scene.CreateObject("StickerImporter")->AddComponent<StickerImporter>();
  importer->dataFolder = runtime.options().dataFolder;
  runtime.backend().fileDropped.AddListener(
      &importer->gameObject(), [importer](const std::filesystem::path& file) { importer->Import(file); });
  if (!pending.empty()) importer->Import(pending);
  pending.clear();
#endif
}

// The data folder must be a folder, and this run the only one on it: a second run would write the same
// save. False, with the reason printed, when the run cannot go on.
bool ClaimDataFolder(const std::filesystem::path& folder, std::optional<Engine::FolderLock>& lock) {
  if (!Engine::EnsureFolder(folder)) return false;  // it said why
  lock.emplace(folder);
  if (!lock->takenByOther()) return true;
  std::fprintf(stderr,
               "sticker-room: the data folder %s is in use by another run of the game: close that one first, "
               "or give this one a folder of its own with --data-dir\n",
               folder.c_str());
  return false;
}

// A run that cannot start: says why and gives the exit code.
int Fail(const std::string& why) {
  std::fprintf(stderr, "sticker-room: %s\n", why.c_str());
  return 1;
}

// The one line a start prints on the console, and the log's first: which game runs (its version) and
// where its save and log are. `console`: printed even though messages no longer reach the console.
void AnnounceStart(const std::filesystem::path& folder, bool console) {
  const std::string line = GameTitle() + ": progress and log in " +
                           (folder.empty() ? std::string("memory only") : folder.string());
  if (console) std::fprintf(stderr, "%s\n", line.c_str());
  Engine::Log::Message(line);
}

}  // namespace

void RegisterGameTypes() {
  Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
  KeloUtilities::RegisterUtilitiesTypes(types);
  RegisterFlowTypes(types);
  RegisterPeelingTypes(types);
  RegisterStickingTypes(types);
  RegisterCustomizationTypes(types);
  RegisterRewardsTypes(types);
  RegisterColoringTypes(types);
  RegisterLevelSelectionTypes(types);
  Engine::RegisterUiTypes(types);
  RegisterUiScreensTypes(types);
  KeloUtilities::RegisterPagingTypes(types);
  KeloCasualGameKit::RegisterCasualTypes(types);
}

int RunApp(int argc, char** argv) {
  // Before the window and its GL driver, whose start frees large blocks (see HeapPolicy).
  Engine::HeapPolicy::KeepLargeBlocksOutOfTheHeap();
  const ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "sticker-room: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
    return 2;
  }
  AppOptions options = parsed.options;
  if (options.help) {
    std::printf("%s", Usage().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("sticker-room %s\n", GameVersion());
    return 0;
  }
  std::string contentError;
  const std::filesystem::path content =
      ContentFolder::Find(ContentFolder::Executable(), options.contentDir, contentError);
  if (content.empty()) {
    std::fprintf(stderr, "sticker-room: %s\n", contentError.c_str());
    return 1;
  }
  RegisterGameTypes();
  // Every label needs the UI's faces: without them the game cannot show a single screen.
  if (!Engine::Font::LoadFaces()) return 1;
  for (const std::string& bad : {CheckPresentationOptions(options), CheckRecordingOptions(options)}) {
    if (bad.empty()) continue;
    std::fprintf(stderr, "sticker-room: %s\n\n%s", bad.c_str(), Usage().c_str());
    return 2;
  }
  RecordedRun recorded;
  std::string problem;
  if (!recorded.ReadReplay(options, problem)) return Fail(problem);
  Engine::RuntimeOptions runtimeOptions = RuntimeOptionsFor(options, content);
  recorded.AdjustRuntime(options, runtimeOptions);
  std::optional<Engine::FolderLock> folderLock;
  // A replay writes nothing and needs no data folder.
  if (!runtimeOptions.dataFolder.empty() && !ClaimDataFolder(runtimeOptions.dataFolder, folderLock)) return 1;
  // The console carries the start line, warnings and errors; every message goes to the log file.
  // The content check's summary is its answer, so that run keeps its messages on the console.
  if (!options.checkContent) Engine::Log::SetEchoMessages(false);
  // The log's first line: which game this is, and where its save and log are.
  AnnounceStart(runtimeOptions.dataFolder, !options.checkContent);
  Engine::Log::Message("Content from " + content.string());
  std::string windowError;
  // The content check draws nothing: it runs on machines with no display too.
  auto backend = options.checkContent ? nullptr : MakeBackend(options, content, windowError);
  if (!backend && !options.headless && !options.checkContent) {
    std::fprintf(stderr, "sticker-room: %s\n", windowError.c_str());
    return 1;
  }
  Engine::Runtime runtime(runtimeOptions, std::move(backend));
  ColoringDataFile::Register(runtime.assets());
#ifndef __EMSCRIPTEN__
  // The player's imported stickers load by name as the built-in ones do.
  runtime.assets().SetPlayerFolder(
      ImportedStickers(runtimeOptions.dataFolder, runtime.store()).ContentFolder());
#endif
  if (options.checkContent) return CheckContent(runtime.assets()) == 0 ? 0 : 1;
  LocalPublisherKitSettings kitSettings = PublisherKitSettingsFor(options, runtime.options().dataFolder);
  recorded.AdjustKit(options, kitSettings);
  if (!recorded.Begin(runtime, options, kitSettings, problem)) return Fail(problem);
  bool sceneLoaded = true;
  const char* sceneFile = kMainSceneFile;
  if (options.demo == "render") {
    runtime.SetSceneLoader(RenderDemo::Build);
  } else if (options.demo == "ui") {
    runtime.SetSceneLoader(UiGallery::Build);
  } else if (options.demo == "peel") {
    runtime.SetSceneLoader(PeelDemo::Build);
  } else if (options.demo == "skins") {
    runtime.SetSceneLoader(SkinsDemo::Build);
  } else if (options.demo == "kit") {
    sceneFile = KitDemo::kSceneFile;
    runtime.SetSceneLoader([&sceneLoaded](Engine::Scene& scene) { sceneLoaded = KitDemo::Build(scene); });
  } else {
    runtime.SetSceneLoader(
        [kitSettings, &sceneLoaded, &runtime, pending = options.importFile](Engine::Scene& scene) mutable {
          sceneLoaded = BuildMainScene(scene, kitSettings);
          if (sceneLoaded) AddStickerImporter(runtime, scene, pending);
        });
  }
  runtime.LoadScene();
  if (!sceneLoaded) {
    std::fprintf(stderr, "sticker-room: the scene %s.scene.json did not load: fix the problems above\n",
                 sceneFile);
    return 1;
  }
  int exitCode = 0;
  auto profile = options.profile ? std::make_shared<FrameProfile>() : nullptr;
  if (options.autoplay > 0) StartAutoplay(runtime, options, profile, exitCode);
  const int framesExitCode = RunFrames(runtime, options);
  const int recordedExitCode = recorded.End();
  for (const int code : {exitCode, framesExitCode, recordedExitCode}) {
    if (code != 0) return code;
  }
  return 0;
}

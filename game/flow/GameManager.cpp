/*
 * Runs the game's progression: it restores the save, starts sticker levels and, when one is
 * completed, updates chapters and packs, stores the result and pays the reward. Awake loads the
 * progress; Start then waits for the publisher kit, whose callback ends in StartGame. A level goes
 * from spawning through the level manager's cycle to its completion event and the win screen, and
 * is left through LeaveWonLevel, or through QuitCurrentLevel if unfinished. Pack entries are 0 for
 * locked, 1 for unlocked and 2 for completed. A player's own sticker takes a parallel path that
 * changes no pack and opens no room.
 */
#include "game/flow/GameManager.h"

#include <algorithm>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SharedAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/ads/OrvoGDPRManager.h"
#include "game/customization/CustomizationManager.h"
#include "game/flow/PlayerStickerName.h"
#include "game/flow/StoredKeys.h"
#include "game/flow/StoredList.h"
#include "game/flow/StoredRead.h"
#include "game/levelselection/LevelSelection.h"
#include "game/rewards/WinScreen.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"

namespace {

Engine::KeyValueStore& Store() {
  return Engine::KeyValueStore::Current();
}

}  // namespace

void GameManager::Awake() {
  instance_ = this;
  // The order matters: the later steps use the loaded counts and pack states.
  // ForgetUnfinishedStickers compares the walls with completedStickersCount, and the search for a
  // playable sticker reads the pack entries.
  LoadSavedProgress();
  ComputeChapterStartIndices();
  ForgetUnfinishedStickers();
  // A returning player goes on where the save says, not from the first sticker.
  if (const int playable = FirstPlayableSticker(); playable >= 0) {
    // When no sticker is playable, both indices keep their initial values.
    curStickerIndex = playable;
    curStickerPackIndex = GetStickerPackIndex(playable);
  }
  if (!analyticsOn && analyticsOffIndicator) analyticsOffIndicator->SetActive(true);
  // The customisation state reads the chapters and the current chapter: it loads only after this.
  if (CustomizationManager* customization = CustomizationManager::Instance())
    customization->OnGameProgressLoaded();
}

void GameManager::OnDestroy() {
  // Clears the pointer only if it is still this object's, so that a manager that has already taken
  // over stays registered.
  if (instance_ == this) instance_ = nullptr;
}

void GameManager::LoadSavedProgress() {
  // This check comes first because the pack count, the pack index and the slot in a pack all
  // divide by stickersPerPack; a zero would divide by zero.
  if (stickersPerPack < 1) {
    Engine::Log::Error("GameManager's stickersPerPack is " + std::to_string(stickersPerPack) +
                       ": set it to 1 or more; using 12");
    stickersPerPack = 12;
  }
  curChapterIndex = StoredRead::Int(StoredKeys::CurChapterIndex, 0, 0, StoredRead::kMaxCount);
  // A save can name a chapter that the scene does not have: with 4 chapters, a stored 6 becomes 3.
  // With no chapters at all the value is left alone, and CurrentChapter returns null for it.
  if (!chapters.empty() && curChapterIndex >= GetChaptersCount()) {
    Engine::Log::Warning("Saved " + StoredKeys::CurChapterIndex + " is " + std::to_string(curChapterIndex) +
                         " but there are " + std::to_string(GetChaptersCount()) +
                         " chapters: using the last one");
    curChapterIndex = GetChaptersCount() - 1;
  }
  completedStickersCount = StoredRead::Int(StoredKeys::CompletedStickersCount, 0, 0, StoredRead::kMaxCount);
  // The count passes the number of packs by one once the last pack's threshold is met.
  unlockedPacksCount = StoredRead::Int(StoredKeys::UnlockedPacksCount, 1, 1, GetPacksCount() + 1);
  LoadPackStates();
  specialStickersAvailability.clear();
  // One entry is made for each special sticker, in the same order, so the position in
  // specialStickerIndecies is also the index in this list and in the stored key.
  for (size_t s = 0; s < specialStickerIndecies.size(); ++s) {
    const std::string key = StoredKeys::SpecialStickerAvailability(static_cast<int>(s));
    specialStickersAvailability.push_back(StoredRead::Flag(key) ? 1 : 0);
  }
}

int GameManager::GetPacksCount() const {
  const int count = static_cast<int>(stickersOrder.size());
  // Rounds up, so that a partly filled last pack counts: 25 stickers at 12 per pack give (25 + 11)
  // / 12 = 3.
  return (count + stickersPerPack - 1) / stickersPerPack;
}

void GameManager::LoadPackStates() {
  allPackStates.packs.clear();
  for (int p = 0; p < GetPacksCount(); ++p) allPackStates.packs.push_back(ReadPackState(p));
}

// Entries that are missing or not 0, 1 or 2 take the pack's default; the saved text stays as it is
// until the pack changes.
GameManager::PackState GameManager::ReadPackState(int packIndex) const {
  const std::string key = StoredKeys::StickerPackState(packIndex);
  // When nothing is stored, this full list of defaults is parsed instead, so a new player's packs
  // produce no warning about mended entries.
  const std::string fallback =
      StoredList::Join(std::vector<int32_t>(stickersPerPack, PackDefault(packIndex)));
  const std::vector<std::string> parts =
      StoredList::Split(StoredRead::Text(key, fallback), static_cast<size_t>(stickersPerPack));
  PackState pack;
  int mended = 0;
  for (int i = 0; i < stickersPerPack; ++i) {
    // A text with too few entries yields no value for the missing slots, which then take the
    // default below. The pack therefore always ends up with stickersPerPack entries, and the other
    // methods index it on that basis.
    const auto value = i < static_cast<int>(parts.size()) ? StoredList::ParseInt(parts[i]) : std::nullopt;
    const bool valid = value && *value >= 0 && *value <= 2;
    pack.state.push_back(valid ? *value : PackDefault(packIndex));
    mended += valid ? 0 : 1;
  }
  if (mended > 0) {
    Engine::Log::Warning(
        "Saved " + key + " has " + std::to_string(mended) + " of " + std::to_string(stickersPerPack) +
        " entries missing or not 0, 1 or 2: they read as " + std::to_string(PackDefault(packIndex)));
  }
  return pack;
}

// A sticker goes on the wall when it is stuck, before its colouring: one whose level never completed
// (quit, or the game stopped) comes off again, so that playing the level again does not double it.
void GameManager::ForgetUnfinishedStickers() {
  for (const auto& chapter : chapters) {
    if (StickingSurface* surface = chapter ? chapter->GetStickingSurface() : nullptr)
      surface->ForgetUnfinished(completedStickersCount);
  }
}

void GameManager::ComputeChapterStartIndices() {
  // Each chapter starts where the ones before it end: required counts of 10, 15 and 20 give start
  // indices 0, 10 and 25. Unset chapters take up no stickers.
  int start = 0;
  for (const auto& chapter : chapters) {
    if (!chapter) continue;
    chapter->SetStartStickerIndex(start);
    start += chapter->GetRequiredStickersCount();
  }
}

void GameManager::Start() {
  StartRoutine(StartUp());
}

void GameManager::Update() {
  if (Engine::Input::GetKeyDown('g')) {
    Engine::Log::Message("Consent status: " + ConsentStatusName(PublisherKit::Current().GetConsentStatus()));
  }
  if (Engine::Input::GetKeyDown('s')) PublisherKit::Current().ShowConsentDialog();
}

Engine::Routine GameManager::StartUp() {
  CoverView(homeCamView, 0);
  co_await Engine::NextFrame{};
  // The kit may call back after this object is gone, so the callback holds a Ref and tests it
  // instead of using a bare pointer.
  Engine::Ref<GameManager> self(this);
  PublisherKit::Current().RunWhenInitialized([self] {
    if (self) self->OnPublisherKitInitialized();
  });
}

void GameManager::OnPublisherKitInitialized() {
  if (OrvoGDPRManager* consent = OrvoGDPRManager::Instance()) consent->InitializeGDPRStatus();
  // Both configurations go back to their defaults before the remote values are asked for. This
  // happens before StartGame, because completing a level reads interstitialPlacement to choose
  // when an ad is tried.
  interstitialConfig = InterstitialPlacementConfig();
  ftueConfig = FTUEVariationConfig();
  PublisherKit& kit = PublisherKit::Current();
  kit.LoadRemoteValue("interstitialPlacement", interstitialConfig.interstitialPlacement);
  kit.LoadRemoteValue("ab_experiment_ftueVariation", ftueConfig.ab_experiment_ftueVariation);
  kit.LogEvent("ab_test", {{"interstitialPlacement", interstitialConfig.interstitialPlacement},
                           {"ab_experiment_ftueVariation", ftueConfig.ab_experiment_ftueVariation}});
  StartGame();
}

void GameManager::StartGame() {
  if (!levelManager) {
    Engine::Log::Error("GameManager has no levelManager: set it to the scene's LevelManager");
    return;
  }
  levelManager->OnLevelCompleted.AddListener(this, &GameManager::OnCurrentLevelCompleted);
  // A player who has completed something chooses from the level selection; a new player goes
  // straight into the first sticker.
  if (completedStickersCount != 0) {
    OpenLevelSelection();
  } else {
    StartLevel(0);
  }
}

void GameManager::StartLevel(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(stickersOrder.size())) {
    Engine::Log::Error("Level " + std::to_string(levelIndex) + " does not exist: there are " +
                       std::to_string(stickersOrder.size()) + " stickers in stickersOrder");
    return;
  }
  curStickerIndex = levelIndex;
  // Whole-number division finds the pack: at 12 per pack, level 25 is in pack 2, in slot 1.
  curStickerPackIndex = levelIndex / stickersPerPack;
  StartCurrentLevel();
}

void GameManager::StartPlayerSticker(const std::string& name) {
  if (!PlayerStickerName::Is(name)) {
    Engine::Log::Error("'" + name +
                       "' is not a player's sticker: start the game's own stickers with StartLevel");
    return;
  }
  curPlayerSticker = name;
  // A player's sticker has no place in stickersOrder. The -1 also makes NextStickerToPlay fall
  // back to index 0 when no sticker is playable, since it adds one to this.
  curStickerIndex = -1;
  DestroyEarlierPaper();
  SpawnNamed(name);
  BeginCycle("MY STICKER");
}

// The spawned sticker's sections begin under `title`, and the level's start is logged.
void GameManager::BeginCycle(const std::string& title) {
  // Until the level is completed, QuitCurrentLevel must treat it as unfinished, so the flag of the
  // level before is cleared here. The sticker has to be spawned before this method is called,
  // because the cycle starts on curSticker.
  curLevelWon = false;
  if (levelManager) levelManager->StartCycle(curSticker.get());
  if (levelTitleTXT) levelTitleTXT->text = title;
  if (analyticsOn) PublisherKit::Current().LogLevelStarted(GetCurrentLevelNumber());
}

int GameManager::NextStickerToPlay() const {
  if (const int playable = FirstPlayableSticker(); playable >= 0) return playable;
  // With nothing left to play, the stickers are replayed in order and wrap around: after index 29
  // of 30 comes 0.
  const int next = curStickerIndex + 1;
  return next < static_cast<int>(stickersOrder.size()) ? next : 0;
}

// The first sticker, in order, whose slot is unlocked and not completed; -1 when there is none.
int GameManager::FirstPlayableSticker() const {
  const int count = static_cast<int>(stickersOrder.size());
  for (int i = 0; i < count; ++i) {
    const std::vector<int>& entries = allPackStates.packs[GetStickerPackIndex(i)].state;
    // The remainder is the slot within the pack: at 12 per pack, sticker 14 is slot 2 of pack 1.
    if (entries[i % stickersPerPack] == 1) return i;
  }
  return -1;
}

void GameManager::StartCurrentLevel() {
  // An empty name marks this as one of the game's own stickers; OnCurrentLevelCompleted chooses
  // its path by it.
  curPlayerSticker.clear();
  SpawnStickerImmediate(0, curStickerIndex);
  // Players see numbers from 1, so index 0 is titled "STICKER 1".
  BeginCycle("STICKER " + std::to_string(curStickerIndex + 1));
  if (analyticsOn) PublisherKit::Current().LogEvent("sticker_started", {{"sticker", curStickerIndex + 1}});
}

void GameManager::OnCurrentLevelCompleted() {
  if (!curPlayerSticker.empty()) return CompletePlayerSticker();
  if (curStickerPackIndex < 0 || curStickerPackIndex >= GetPacksCount()) {
    Engine::Log::Error("A level was completed without a started sticker: start levels through StartLevel");
    return;
  }
  // Listeners hear of the completion before the count and the pack entry change, so a listener
  // that reads them gets the earlier values.
  OnLevelCompleted.Invoke(curStickerIndex);
  // Counts completed levels, not different stickers: replaying a completed one raises it again.
  ++completedStickersCount;
  // Placement 0 tries the ad here, ahead of the win screen; placement 1 leaves it to
  // StickerLevelComplete.
  if (interstitialConfig.interstitialPlacement == 0) AttemptToDisplayInterstitial();
  UnlockChapterIfFull();
  // Collects the packs whose entries change. UnlockNextPackIfDue may add the next one, and
  // SaveProgress then writes just these.
  std::vector<int> changedPacks{curStickerPackIndex};
  // Must come before UnlockNextPackIfDue, which counts the 2s, so that the sticker just finished
  // is included.
  allPackStates.packs[curStickerPackIndex].state[curStickerIndex - curStickerPackIndex * stickersPerPack] = 2;
  UnlockNextPackIfDue(changedPacks);
  SaveProgress(changedPacks);
  ShowWinScreen(curStickerIndex + 1, "");
}

// Counted like any level (its sticker on the wall keeps the level it was stuck in), but no pack entry
// changes and no room opens: the progression stays the game's own stickers'.
void GameManager::CompletePlayerSticker() {
  OnPlayerStickerCompleted.Invoke(curPlayerSticker);
  ++completedStickersCount;
  if (interstitialConfig.interstitialPlacement == 0) AttemptToDisplayInterstitial();
  // No pack changed, so only the chapter index and the two counts are written.
  SaveProgress({});
  ShowWinScreen(0, "MY STICKER");
}

// `title` replaces the win screen's "STICKER <number>" when given.
void GameManager::ShowWinScreen(int stickerNumber, const std::string& title) {
  curLevelWon = true;
  // The upper bound is exclusive, so the reward is 20 to 30 coins.
  lastReward = Engine::Random::Range(20, 31);
  if (winScreen) {
    winScreen->Display(stickerNumber, lastReward);
    if (!title.empty() && winScreen->stickerTitleTXT) winScreen->stickerTitleTXT->text = title;
  } else {
    Engine::Log::Error(
        "GameManager has no winScreen: the level's end shows no win screen; set it to the "
        "win menu's WinScreen");
  }
  CoverView(winCamView, 1.5f);
  PayReward();
}

// The coins are stored at once; their fly-in only catches the bar up.
void GameManager::PayReward() {
  auto* coins = KeloCasualGameKit::ConsumablesManager::Instance();
  if (!coins) {
    return Engine::Log::Error("The level reward of " + std::to_string(lastReward) +
                              " coins is lost: the scene has no ConsumablesManager");
  }
  coins->AddUnits("coins", static_cast<float>(lastReward), &levleWinDiamondAnim, false, false);
}

void GameManager::AttemptToDisplayInterstitial() {
  OrvoAdsManager* ads = OrvoAdsManager::Instance();
  if (!ads) {
    return Engine::Log::Error("No interstitial after sticker " + std::to_string(completedStickersCount) +
                              ": the scene has no OrvoAdsManager");
  }
  ads->AttemptToDisplayInterstitial(completedStickersCount);
}

void GameManager::UnlockChapterIfFull() {
  // Also covers a scene without chapters and an unset chapter entry: no room can open then.
  if (curChapterIndex < 0 || curChapterIndex >= GetChaptersCount() || !chapters[curChapterIndex]) return;
  if (!chapters[curChapterIndex]->IsFull()) return;
  if (curChapterIndex + 1 >= GetChaptersCount()) {
    // The last room is full: there is no next one to open, so play simply goes on in it.
    if (!warnedLastChapterFull) {
      Engine::Log::Warning(
          "The last chapter is full: add a chapter to GameManager's chapters to open a new room");
      warnedLastChapterFull = true;
    }
    return;
  }
  // Remembered until the player leaves the level, when LeaveWonLevel uses it to open the skin
  // choice for the new room.
  newChapterUnlocked = true;
  ++curChapterIndex;
  OnChapterUnlocked.Invoke(curChapterIndex);
}

void GameManager::UnlockNextPackIfDue(std::vector<int>& changedPacks) {
  // Only the newest unlocked pack can open the next one: with unlockedPacksCount at 2, that is
  // pack 1, and a replay in pack 0 ends here.
  if (unlockedPacksCount != curStickerPackIndex + 1) return;
  const std::vector<int>& entries = allPackStates.packs[curStickerPackIndex].state;
  // Two stickers may remain unfinished: a pack of 12 opens the next at 10 completed.
  const int needed = stickersPerPack - 2;
  if (std::count(entries.begin(), entries.end(), 2) < needed) return;
  // Raised before the check for a next pack, so that the last pack does this once too: with 3
  // packs the count goes from 3 to 4, and the first test of this method no longer matches.
  ++unlockedPacksCount;
  const int next = curStickerPackIndex + 1;
  if (next >= GetPacksCount()) return;
  std::fill(allPackStates.packs[next].state.begin(), allPackStates.packs[next].state.end(), 1);
  changedPacks.push_back(next);
  OnStickerPackUnlocked.Invoke(next);
}

// Writes the three numbers each time but only the packs listed, so the stored text of an untouched
// pack stays as it was, even where ReadPackState had to mend entries.
void GameManager::SaveProgress(const std::vector<int>& changedPackIndecies) {
  Store().SetInt(StoredKeys::CurChapterIndex, curChapterIndex);
  Store().SetInt(StoredKeys::CompletedStickersCount, completedStickersCount);
  Store().SetInt(StoredKeys::UnlockedPacksCount, unlockedPacksCount);
  for (const int p : changedPackIndecies) {
    const std::vector<int>& entries = allPackStates.packs[p].state;
    Store().SetString(StoredKeys::StickerPackState(p), StoredList::Join({entries.begin(), entries.end()}));
  }
}

void GameManager::StickerLevelComplete() {
  if (interstitialConfig.interstitialPlacement == 1) AttemptToDisplayInterstitial();
  LeaveWonLevel();
}

// However the player leaves a won level, its sticker stays on the wall as its low-detail model; a
// level that opened a room goes on to the choice of that room's object skin.
void GameManager::LeaveWonLevel() {
  // Runs before any menu opens, while curSticker still gives the low-detail model its name and
  // placement.
  ReplaceStickerWithLowDetailedOne();
  curLevelWon = false;
  // The flag is copied and cleared at once, so that the next level left does not open the skin
  // choice again.
  const bool openedRoom = newChapterUnlocked;
  newChapterUnlocked = false;
  CustomizationManager* customization = CustomizationManager::Instance();
  // Without a customisation manager or a current chapter there is no skin to choose, so the player
  // goes to the level selection as after any other level.
  if (!openedRoom || !customization || !CurrentChapter()) return OpenLevelSelection();
  customization->OpenObjectCustomizationMenu(curChapterIndex, CurrentChapter());
}

void GameManager::QuitCurrentLevel() {
  // Quitting from the win screen must not undo a completed level, so it counts as leaving
  // normally.
  if (curLevelWon) return LeaveWonLevel();
  OpenLevelSelection();
  CoverView(homeCamView, 1.5f);
  DestroyCurrentSticker();
  // The quit level did not raise completedStickersCount, so the surfaces can tell its sticker from
  // those of completed levels.
  ForgetUnfinishedStickers();
  if (instructionsUIEG && instructionsUIEG->IsVisible()) instructionsUIEG->SetVisibility(false);
  instructionCanceler.StopListening();
  // Comes after the sticker is destroyed, so that its assets can count as unused at the end of the
  // frame.
  Engine::AssetDatabase::Current().UnloadUnusedAssetsAtFrameEnd();
}

void GameManager::DestroyCurrentSticker() {
  if (curSticker) scene().Destroy(curSticker.get());
  // PlaceSticker detached the paper from the sticker, so destroying the sticker does not take the
  // paper with it.
  if (curStickerPaper) scene().Destroy(curStickerPaper.get());
  curSticker = nullptr;
  curStickerPaper = nullptr;
}

void GameManager::DestroyEarlierPaper() {
  // Only the paper is removed here; curSticker is left untouched.
  if (curStickerPaper) scene().Destroy(curStickerPaper.get());
  curStickerPaper = nullptr;
}

void GameManager::SpawnStickerImmediate(int, int stickerIndex) {
  DestroyEarlierPaper();
  if (stickerIndex < 0 || stickerIndex >= static_cast<int>(stickersOrder.size())) return;
  SpawnNamed(stickersOrder[stickerIndex]);
}

void GameManager::SpawnNamed(const std::string& name) {
  const auto model = Engine::AssetDatabase::Current().Load<Engine::Template>("Stickers/" + name);
  if (model) PlaceSticker(*model);
}

void GameManager::ForgetPlayerSticker(const std::string& name) {
  for (const auto& chapter : chapters) {
    if (StickingSurface* surface = chapter ? chapter->GetStickingSurface() : nullptr)
      surface->RemoveStickersNamed(name);
  }
}

bool GameManager::IsOnAWall(const std::string& name) const {
  return std::any_of(chapters.begin(), chapters.end(), [&name](const Engine::Ref<Chapter>& chapter) {
    const StickingSurface* surface = chapter ? chapter->GetStickingSurface() : nullptr;
    return surface && surface->Holds(name);
  });
}

// The asynchronous counterpart of SpawnStickerImmediate. An index out of range returns without
// calling onLoaded, though the earlier paper is already gone by then.
void GameManager::SpawnSticker(int, int stickerIndex, std::function<void()> onLoaded) {
  DestroyEarlierPaper();
  if (stickerIndex < 0 || stickerIndex >= static_cast<int>(stickersOrder.size())) return;
  StartRoutine(LoadStickerAsync("Stickers/" + stickersOrder[stickerIndex], std::move(onLoaded)));
}

// Name and callback are taken by value because the routine runs on over later frames, after the
// caller's own strings have ended.
Engine::Routine GameManager::LoadStickerAsync(std::string name, std::function<void()> onLoaded) {
  const auto request = Engine::AssetDatabase::Current().LoadAsync<Engine::Template>(name);
  while (!request->isDone()) co_await Engine::NextFrame{};
  if (request->asset()) PlaceSticker(*request->asset());
  // Called even when the load gave no asset, so a caller waiting for it is not left hanging.
  if (onLoaded) onLoaded();
}

void GameManager::PlaceSticker(const Engine::Template& model) {
  Engine::Transform* parent = stickerPoint ? &stickerPoint->transform() : nullptr;
  if (!parent)
    Engine::Log::Error("GameManager has no stickerPoint: the sticker is spawned at the scene root");
  Engine::GameObject* sticker = model.Instantiate(scene(), parent);
  if (!sticker) return;
  // Drop the copy suffix, so that the object's name is the sticker's asset name again.
  constexpr size_t kCloneSuffix = 7;
  // The suffix is cut by length, not compared: a 12-character name keeps its first 5.
  // SpawnStickerLowPoly builds an asset path from the result, so the name must match the asset's
  // exactly.
  if (sticker->name.size() >= kCloneSuffix) sticker->name.resize(sticker->name.size() - kCloneSuffix);
  sticker->transform().SetLocalPositionAndRotation(Engine::vec3(0), Engine::quat(1, 0, 0, 0));
  curSticker = sticker;
  if (sticker->transform().childCount() == 0) {
    Engine::Log::Error("Sticker '" + sticker->name +
                       "' has no backing paper: its first child must be the paper");
    return;
  }
  Engine::Transform* paper = sticker->transform().GetChild(0);
  // Once detached, the paper no longer follows the sticker when that is moved; curStickerPaper is
  // kept so that it can be destroyed later.
  paper->SetParent(nullptr, true);
  curStickerPaper = &paper->gameObject();
}

void GameManager::SpawnStickerLowPoly(Engine::GameObject& sticker) {
  // The low-detail model has the same asset name in its own folder. It takes the sticker's parent,
  // position, rotation and local scale, so it must be made before the sticker is destroyed.
  const auto model =
      Engine::AssetDatabase::Current().Load<Engine::Template>("Stickers_Lowpoly/" + sticker.name);
  Engine::GameObject* lowPoly = model ? model->Instantiate(scene(), sticker.transform().parent()) : nullptr;
  if (!lowPoly) return;
  lowPoly->transform().SetPositionAndRotation(sticker.transform().position(), sticker.transform().rotation());
  lowPoly->transform().localScale = sticker.transform().localScale;
}

void GameManager::ReplaceStickerWithLowDetailedOne() {
  if (curSticker) SpawnStickerLowPoly(*curSticker);
  DestroyCurrentSticker();
  Engine::AssetDatabase::Current().UnloadUnusedAssetsAtFrameEnd();
}

void GameManager::CoverView(const Engine::Ref<KeloUtilities::KeloCameraView>& view, float duration) {
  if (cam && view) cam->CoverView(view.get(), 0, duration);
}

void GameManager::ShowMenu(const Engine::Ref<MenuScreen>& menu) {
  UiScreens* screens = UiScreens::Instance();
  if (!screens || !menu) {
    Engine::Log::Error("GameManager cannot open a menu: the scene needs UiScreens and the menu fields set");
    return;
  }
  screens->ShowMenu(menu.get());
}

void GameManager::DisplayInstructions(const std::string& instructions, Engine::Event<>* hideOn) {
  if (!instructionsOn || !instructionsUIEG) return;
  // Hidden at once first, so that a new text fades in afresh instead of replacing the words of a
  // banner still on show.
  instructionsUIEG->SetVisibilityImmediate(false);
  if (instructionsTXT) instructionsTXT->text = instructions;
  instructionsUIEG->SetVisibility(true);
  // The earlier banner's event must be dropped before the new one is set up; otherwise it could
  // hide the new text.
  instructionCanceler.StopListening();
  instructionCanceler = KeloUtilities::ListenToEvent();
  // Without an event the banner stays until HideInstructions is called, a new text replaces it or
  // the level is quit.
  if (!hideOn) return;
  Engine::Ref<GameManager> self(this);
  instructionCanceler.Initialize(hideOn, [self] {
    if (self) self->HideInstructions();
  });
  instructionCanceler.StartListening();
}

void GameManager::HideInstructions() {
  if (instructionsUIEG) instructionsUIEG->SetVisibility(false);
  instructionCanceler.StopListening();
}

void GameManager::GoToHome() {
  ShowMenu(homeScreenMENU);
  if (homeCamView) KeloUtilities::GlobalCamMan::ChangeView(homeCamView.get(), 0, 1.5f);
}

void GameManager::OpenLevelSelection() {
  ShowMenu(levelSelectionMENU);
}

// A plain switch, not a counter: a single EnableTouchAndBack undoes any number of these calls.
void GameManager::DisableTouchAndBack() {
  if (touchBlocker) touchBlocker->SetActive(true);
  if (UiScreens* screens = UiScreens::Instance()) screens->SetBackEnabled(false);
}

void GameManager::EnableTouchAndBack() {
  if (touchBlocker) touchBlocker->SetActive(false);
  if (UiScreens* screens = UiScreens::Instance()) screens->SetBackEnabled(true);
}

void GameManager::SetSpecialStickerAvailability(int specialStickerIndex, int availability) {
  if (specialStickerIndex < 0 ||
      specialStickerIndex >= static_cast<int>(specialStickersAvailability.size())) {
    Engine::Log::Error("Special sticker " + std::to_string(specialStickerIndex) +
                       " does not exist: check specialStickerIndecies");
    return;
  }
  // Memory and store change together, so GetSpecialStickerAvailability agrees with what the next
  // start loads.
  specialStickersAvailability[specialStickerIndex] = availability;
  Store().SetInt(StoredKeys::SpecialStickerAvailability(specialStickerIndex), availability);
}

int GameManager::GetSpecialStickerAvailability(int specialStickerIndex) const {
  if (specialStickerIndex < 0 || specialStickerIndex >= static_cast<int>(specialStickersAvailability.size()))
    return 0;
  return specialStickersAvailability[specialStickerIndex];
}

void GameManager::AdminUnlockAllLevels() {
  for (int p = 0; p < GetPacksCount(); ++p) {
    // Only locked entries change, so completed stickers stay completed: 0, 1, 2 becomes 1, 1, 2.
    for (int& entry : allPackStates.packs[p].state) entry = entry == 0 ? 1 : entry;
    const std::vector<int>& entries = allPackStates.packs[p].state;
    Store().SetString(StoredKeys::StickerPackState(p), StoredList::Join({entries.begin(), entries.end()}));
  }
  for (size_t s = 0; s < specialStickersAvailability.size(); ++s)
    SetSpecialStickerAvailability(static_cast<int>(s), 1);
  for (const auto& object : scene().objects()) {
    // The first level selection found in the scene is given the new states so that it can show
    // them; the return ends the search.
    if (auto* screen = object->GetComponent<LevelSelection>())
      return screen->AdminUnlockAllLevels(allPackStates, specialStickersAvailability);
  }
}

void GameManager::DebugChapterStickers() const {
  std::set<std::string> seen;
  for (size_t i = 0; i < stickersOrder.size(); ++i) {
    // insert reports false for a name already seen, so the first use passes and each later one is
    // logged with its index.
    if (!seen.insert(stickersOrder[i]).second) {
      Engine::Log::Error("Found a duplicate sticker at index: " + std::to_string(i) + " (" +
                         stickersOrder[i] + ")");
    }
  }
  Engine::Log::Message("Unique stickers count = " + std::to_string(seen.size()));
  std::string list;
  for (const std::string& name : stickersOrder) list += name + "\n";
  Engine::Log::Message(list);
}

std::shared_ptr<Engine::Sprite> GameManager::GetStickerIcon(const std::string& stickerName) const {
  using TextureAsset = Engine::SharedAsset<Engine::Texture>;
  auto icon = Engine::Sprite::SharedWhole(
      TextureAsset::Value(Engine::AssetDatabase::Current().Load<TextureAsset>(StickerIconName(stickerName))));
  if (icon) icon->name = stickerName;
  return icon;
}

std::string GameManager::GetStickerName(int chapterIndex, int stickerIndex) const {
  if (chapterIndex < 0 || chapterIndex >= GetChaptersCount() || !chapters[chapterIndex]) return "";
  // Turns an index within the chapter into one in stickersOrder: sticker 3 of a chapter that
  // starts at 10 is entry 13.
  const int index = chapters[chapterIndex]->GetStartStickerIndex() + stickerIndex;
  if (index < 0 || index >= static_cast<int>(stickersOrder.size())) return "";
  return stickersOrder[index];
}

const GameManager::PackState& GameManager::GetStickerPackStates(int packIndex) const {
  // A static empty state gives callers a reference that stays valid for an unknown pack; its list
  // has no entries, so check the size before indexing.
  static const PackState none;
  if (packIndex < 0 || packIndex >= static_cast<int>(allPackStates.packs.size())) return none;
  return allPackStates.packs[packIndex];
}

Chapter* GameManager::CurrentChapter() const {
  if (curChapterIndex < 0 || curChapterIndex >= GetChaptersCount()) return nullptr;
  // Can be null for a valid index too, when the chapter entry is unset; the two getters below pass
  // that on as null.
  return chapters[curChapterIndex].get();
}

StickingSurface* GameManager::GetCurrentChapterStickingSurface() const {
  return CurrentChapter() ? CurrentChapter()->GetStickingSurface() : nullptr;
}

KeloUtilities::KeloCameraView* GameManager::GetCurrentChapterCamView() const {
  return CurrentChapter() ? CurrentChapter()->GetCamView() : nullptr;
}

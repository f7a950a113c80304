// The game's controller and progression: the ordered stickers (one sticker is one level), their packs,
// the chapters (rooms), the special stickers and the saved progress counters. It starts the game once
// the publisher kit is ready, starts levels, and handles a level's end: progress, unlocks, saving, the
// reward and interstitials. The scene singleton (Instance); it owns the spawned sticker and its paper
// from level start until the sticker becomes its low-detail model or the level is quit.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/serialize/Template.h"
#include "engine/ui/Text.h"
#include "game/flow/Chapter.h"
#include "game/flow/LevelManager.h"
#include "kit/casual/consumables/ConsumableIncreaseAnimationData.h"
#include "kit/utilities/camera/KeloCamera.h"
#include "kit/utilities/camera/KeloCameraView.h"
#include "kit/utilities/input/ListenToEvent.h"
#include "platform/MenuScreen.h"
#include "platform/UiElementGroup.h"

class WinScreen;

class GameManager : public Engine::ComponentOf<GameManager> {
 public:
  // Per pack, one entry per sticker slot: 0 locked, 1 unlocked (playable), 2 completed.
  struct PackState {
    std::vector<int> state;
  };
  struct StickerPacksState {
    std::vector<PackState> packs;
  };
  // 0: offer the interstitial before the win screen; 1: when leaving it; other values: never.
  struct InterstitialPlacementConfig {
    int32_t interstitialPlacement = 0;
  };
  // 1: peeling guide and colouring hand on sticker 0; 0: colouring banner on the first three levels.
  struct FTUEVariationConfig {
    int32_t ab_experiment_ftueVariation = 0;
  };

  // Designer-set fields.
  std::vector<std::string> stickersOrder;  // sticker asset names; index = sticker index
  int stickersPerPack = 12;
  std::vector<int> specialStickerIndecies;  // position = special sticker index
  std::vector<Engine::Ref<Chapter>> chapters;
  Engine::Ref<LevelManager> levelManager;
  Engine::Ref<WinScreen> winScreen;
  Engine::Ref<KeloUtilities::KeloCamera> cam;    // the main camera rig
  Engine::Ref<Engine::GameObject> stickerPoint;  // the current sticker is spawned under it
  Engine::Ref<KeloUtilities::KeloCameraView> homeCamView;
  Engine::Ref<KeloUtilities::KeloCameraView> winCamView;
  Engine::Ref<MenuScreen> homeScreenMENU;
  Engine::Ref<MenuScreen> levelSelectionMENU;
  Engine::Ref<Engine::GameObject> touchBlocker;  // active = touches are swallowed
  Engine::Ref<Engine::Text> levelTitleTXT;
  Engine::Ref<UiElementGroup> instructionsUIEG;  // the instruction banner
  Engine::Ref<Engine::Text> instructionsTXT;
  bool analyticsOn = true;
  Engine::Ref<Engine::GameObject> analyticsOffIndicator;
  bool instructionsOn = true;
  KeloCasualGameKit::ConsumableIncreaseAnimationData levleWinDiamondAnim;  // the win's coins flying in

  Engine::IntEvent OnLevelCompleted;                           // sticker index
  Engine::IntEvent OnStickerPackUnlocked;                      // pack index
  Engine::IntEvent OnChapterUnlocked;                          // chapter index
  Engine::Event<const std::string&> OnPlayerStickerCompleted;  // a player's own sticker's name

  static GameManager* Instance() { return instance_.get(); }

  void StartGame();
  void StartLevel(int levelIndex);
  void StartCurrentLevel();
  // Plays one of the player's own stickers (PlayerStickerName) as a level of its own: it is stuck on the
  // current room's wall, counts as a completed level and pays its coins, but belongs to no pack and
  // opens no pack and no room. Logs an error and does nothing for any other name.
  void StartPlayerSticker(const std::string& name);
  // The home screen's PLAY: the next sticker to play rather than the one just finished.
  void HomePlayButton() { StartLevel(NextStickerToPlay()); }
  // The first playable sticker (unlocked and not yet completed) in order; when every unlocked sticker
  // is completed, the one after the last played, wrapping round.
  int NextStickerToPlay() const;
  // Listener of the level manager's OnLevelCompleted.
  void OnCurrentLevelCompleted();
  // The win screen's next-sticker action.
  void StickerLevelComplete();
  // Called by the level manager when the player abandons the level. A level already won keeps its
  // sticker on the wall.
  void QuitCurrentLevel();
  void GoToHome();
  void OpenLevelSelection();
  void SaveProgress(const std::vector<int>& changedPackIndecies);

  // Spawns "Stickers/" + the sticker's name under stickerPoint and detaches its paper; the chapter
  // argument is not used (sticker indices are global). SpawnSticker loads in the background first and
  // calls onLoaded once the sticker is placed.
  void SpawnStickerImmediate(int chapterIndex, int stickerIndex);
  void SpawnSticker(int chapterIndex, int stickerIndex, std::function<void()> onLoaded);
  // The low-detail model of `sticker` at its pose, under its parent.
  void SpawnStickerLowPoly(Engine::GameObject& sticker);
  void ReplaceStickerWithLowDetailedOne();
  // Takes a player's sticker off every room's wall (it was deleted).
  void ForgetPlayerSticker(const std::string& name);
  // Whether a sticker of this name is on any room's wall: a player's sticker was played to its end.
  bool IsOnAWall(const std::string& name) const;
  // The backing paper of the level's sticker (detached at the spawn), until the level ends; none
  // before a sticker is spawned.
  Engine::GameObject* CurrentStickerPaper() const { return curStickerPaper.get(); }

  // The sections' one-line banner: shown with `instructions` until `hideOn` first fires (none: until
  // hidden). Does nothing while instructions are off.
  void DisplayInstructions(const std::string& instructions, Engine::Event<>* hideOn);
  void HideInstructions();
  void DisableTouchAndBack();
  void EnableTouchAndBack();
  void SetSpecialStickerAvailability(int specialStickerIndex, int availability);
  int GetSpecialStickerAvailability(int specialStickerIndex) const;
  // The admin panel's unlock: every locked sticker becomes playable and every special sticker
  // available, saved and shown on the level selection at once; completed stickers stay completed.
  void AdminUnlockAllLevels();

  // Designer tools.
  void SetStickers(const std::vector<std::string>& list) { stickersOrder = list; }
  void DebugChapterStickers() const;

  // The sticker's icon, the sprite "StickerIcons/" + name; none (the load logs why) when it is missing.
  std::shared_ptr<Engine::Sprite> GetStickerIcon(const std::string& stickerName) const;
  // The texture of that icon: "StickerIcons/" + name (name + "_Lines" for its line drawing).
  static std::string StickerIconName(const std::string& stickerName) { return "StickerIcons/" + stickerName; }
  std::string GetStickerName(int chapterIndex, int stickerIndex) const;
  void GetStickers(std::vector<std::string>& out) const { out = stickersOrder; }
  // -1 while a player's own sticker is played.
  int GetCurrentStickerIndex() const { return curStickerIndex; }
  // The player's sticker being played; empty while a built-in one is.
  const std::string& GetCurrentPlayerSticker() const { return curPlayerSticker; }
  int GetCurrentLevelIndex() const { return curStickerIndex; }
  int GetCurrentLevelNumber() const { return completedStickersCount + 1; }
  int GetCurrentChapterIndex() const { return curChapterIndex; }
  int GetStickersPerPack() const { return stickersPerPack; }
  int GetChaptersCount() const { return static_cast<int>(chapters.size()); }
  int GetPacksCount() const;
  int GetStickerPackIndex(int stickerIndex) const { return stickerIndex / stickersPerPack; }
  int GetLastPlayedStickerPackIndex() const { return curStickerPackIndex; }
  int GetLastUnlockedPackIndex() const { return unlockedPacksCount - 1; }
  const PackState& GetStickerPackStates(int packIndex) const;
  const StickerPacksState& GetAllStickerPacksStates() const { return allPackStates; }
  const std::vector<int>& GetSpecialStickerIndecies() const { return specialStickerIndecies; }
  StickingSurface* GetCurrentChapterStickingSurface() const;
  KeloUtilities::KeloCameraView* GetCurrentChapterCamView() const;
  int GetFTUEVariation() const { return ftueConfig.ab_experiment_ftueVariation; }
  int GetInterstitialPlacement() const { return interstitialConfig.interstitialPlacement; }
  int GetCompletedStickersCount() const { return completedStickersCount; }
  int GetUnlockedPacksCount() const { return unlockedPacksCount; }
  bool IsNewChapterUnlocked() const { return newChapterUnlocked; }
  int GetLastReward() const { return lastReward; }  // coins of the latest completion, 20 to 30
  void SetInstructions(bool value) { instructionsOn = value; }
  bool IsInstructionsOn() const { return instructionsOn; }
  bool IsAnalyticsOn() const { return analyticsOn; }
  Engine::GameObject* CurrentSticker() const { return curSticker.get(); }

 protected:
  void Awake() override;
  void Start() override;
  // The desktop debugging keys: G logs the publisher kit's consent status, S opens its consent dialog.
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadSavedProgress();
  void LoadPackStates();
  PackState ReadPackState(int packIndex) const;
  void ComputeChapterStartIndices();
  void ForgetUnfinishedStickers();
  Engine::Routine StartUp();
  void OnPublisherKitInitialized();
  void AttemptToDisplayInterstitial();
  void PayReward();
  void CompletePlayerSticker();
  void ShowWinScreen(int stickerNumber, const std::string& title);
  void UnlockChapterIfFull();
  void UnlockNextPackIfDue(std::vector<int>& changedPacks);
  int PackDefault(int packIndex) const { return packIndex == 0 ? 1 : 0; }
  int FirstPlayableSticker() const;
  void LeaveWonLevel();
  void DestroyCurrentSticker();
  void ShowMenu(const Engine::Ref<MenuScreen>& menu);
  void CoverView(const Engine::Ref<KeloUtilities::KeloCameraView>& view, float duration);
  Chapter* CurrentChapter() const;
  void DestroyEarlierPaper();
  void PlaceSticker(const Engine::Template& model);
  void SpawnNamed(const std::string& name);
  void BeginCycle(const std::string& title);
  Engine::Routine LoadStickerAsync(std::string name, std::function<void()> onLoaded);

  static inline Engine::Ref<GameManager> instance_;

  Engine::Ref<Engine::GameObject> curSticker;
  Engine::Ref<Engine::GameObject> curStickerPaper;
  int curChapterIndex = 0;
  int curStickerIndex = 0;
  int curStickerPackIndex = 0;
  std::string curPlayerSticker;  // the player's own sticker being played, or empty
  int completedStickersCount = 0;
  int unlockedPacksCount = 1;
  StickerPacksState allPackStates;
  std::vector<int> specialStickersAvailability;
  bool newChapterUnlocked = false;
  bool curLevelWon = false;  // from the level's completion until its sticker leaves for the wall
  bool warnedLastChapterFull = false;
  int lastReward = 0;
  InterstitialPlacementConfig interstitialConfig;
  FTUEVariationConfig ftueConfig;
  KeloUtilities::ListenToEvent instructionCanceler;
};

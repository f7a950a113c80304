// Runs one level: activates the sections of `sections` in order for the spawned sticker, logs each
// finished section with its sound, and reports the level won after the last one. A scene component;
// GameManager starts the cycle and listens to OnLevelCompleted. It does not spawn or destroy stickers.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/flow/LevelSection.h"
#include "platform/MenuScreen.h"
#include "platform/UiElement.h"

class LevelManager : public Engine::ComponentOf<LevelManager> {
 public:
  std::vector<Engine::Ref<LevelSection>> sections;     // in play order
  Engine::Ref<MenuScreen> levelScreenMENU;             // the in-level menu
  std::vector<Engine::Ref<UiElement>> sectionBullets;  // one per section, same order
  // One of each list plays at random through SFXPlayer: after every section but the last, and on a win.
  std::vector<std::shared_ptr<Engine::AudioClip>> sectionWonClips;
  std::vector<std::shared_ptr<Engine::AudioClip>> levelWonClips;

  Engine::Event<> OnLevelStart;
  Engine::Event<> OnLevelQuit;
  Engine::Event<> OnLevelCompleted;

  void StartCycle(Engine::GameObject* sticker);
  // The in-level quit control: ends the level at any section without a win.
  void QuitLevel();
  void SetupLevel(Engine::GameObject* sticker);
  void ClearStickerReference();
  // Listener of the active section's OnSectionFinished.
  void OnCurrentSectionFinished();

  int CurrentSectionIndex() const { return curSectionIndex; }
  Engine::GameObject* CurrentSticker() const { return curSticker.get(); }

 private:
  void ActivateSection(int index);
  void WinLevel();
  void LogSectionFinished() const;
  void PlayOneOf(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) const;
  LevelSection* CurrentSection() const;
  void SetBullet(int index, bool visible, bool animated);

  int curSectionIndex = 0;
  Engine::Ref<Engine::GameObject> curSticker;
};

/*
 * Runs one sticker through the sections in list order. StartCycle activates the first, and a
 * section's finished event leads to OnCurrentSectionFinished, which activates the next or, after
 * the last, announces the win. QuitLevel leaves that chain early and tells the game. These steps
 * share curSectionIndex and curSticker, so the index has to name the active section whenever its
 * event arrives.
 */
#include "game/flow/LevelManager.h"

#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"

LevelSection* LevelManager::CurrentSection() const {
  if (curSectionIndex < 0 || curSectionIndex >= static_cast<int>(sections.size())) return nullptr;
  return sections[curSectionIndex].get();
}

void LevelManager::StartCycle(Engine::GameObject* sticker) {
  curSticker = sticker;
  if (sections.empty()) {
    Engine::Log::Error("LevelManager on '" + gameObject().name +
                       "' has no sections: add the peeling, sticking and colouring sections to it");
    return;
  }
  for (int i = 0; i < static_cast<int>(sectionBullets.size()); ++i) SetBullet(i, false, false);
  ActivateSection(0);
  if (UiScreens* screens = UiScreens::Instance(); screens && levelScreenMENU)
    screens->ShowMenu(levelScreenMENU.get());
  OnLevelStart.Invoke();
}

void LevelManager::ActivateSection(int index) {
  curSectionIndex = index;
  LevelSection* section = CurrentSection();
  if (!section) {
    Engine::Log::Error("Section " + std::to_string(index) + " of LevelManager on '" + gameObject().name +
                       "' is missing: check its sections list");
    return;
  }
  section->ActivateSection(curSticker.get());
  section->OnSectionFinished.AddListener(this, &LevelManager::OnCurrentSectionFinished);
  // Entering section 2 hides bullet 1 and shows bullet 2. SetBullet ignores an index with no
  // bullet, so there may be fewer bullets than sections.
  if (index > 0) SetBullet(index - 1, false, true);
  SetBullet(index, true, true);
}

void LevelManager::SetBullet(int index, bool visible, bool animated) {
  if (index < 0 || index >= static_cast<int>(sectionBullets.size()) || !sectionBullets[index]) return;
  sectionBullets[index]->ChangeVisibility(visible, !animated);
}

void LevelManager::SetupLevel(Engine::GameObject* sticker) {
  curSticker = sticker;
  if (LevelSection* section = CurrentSection()) section->SetupSection(curSticker.get());
}

void LevelManager::ClearStickerReference() {
  curSticker = nullptr;
  for (const auto& section : sections) {
    if (section) section->ClearStickerReferences();
  }
}

void LevelManager::OnCurrentSectionFinished() {
  // Logged first, while curSectionIndex still names the finished section and before the win
  // reaches listeners that may move the progress counters.
  LogSectionFinished();
  if (LevelSection* section = CurrentSection()) {
    section->OnSectionFinished.RemoveListener(this, &LevelManager::OnCurrentSectionFinished);
  }
  // With three sections, indices 0 and 1 move on and 2 wins.
  if (curSectionIndex >= static_cast<int>(sections.size()) - 1) {
    WinLevel();
  } else {
    ActivateSection(curSectionIndex + 1);
    PlayOneOf(sectionWonClips);
  }
}

void LevelManager::PlayOneOf(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) const {
  if (clips.empty()) return;
  if (auto* sfx = KeloUtilities::SFXPlayer::Live("LevelManager '" + gameObject().name + "'"))
    sfx->PlayRandomClip(clips, 1, 1);
}

void LevelManager::LogSectionFinished() const {
  GameManager* game = GameManager::Instance();
  if (!game || !game->IsAnalyticsOn()) return;
  // Counted from one: sticker index 4 in section index 1 is logged as 5-2.
  const std::string section = std::to_string(curSectionIndex + 1);
  PublisherKit& kit = PublisherKit::Current();
  kit.LogLevelComplete(std::to_string(game->GetCurrentLevelNumber()) + "-" + section);
  kit.LogEvent("sticker_complete",
               {{"sticker", std::to_string(game->GetCurrentStickerIndex() + 1) + "-" + section}});
}

void LevelManager::WinLevel() {
  // Cleared before the event, so listeners run with no current sticker set here; the sections keep
  // their own references until ClearStickerReference.
  curSticker = nullptr;
  OnLevelCompleted.Invoke();
  PlayOneOf(levelWonClips);
}

void LevelManager::QuitLevel() {
  if (LevelSection* section = CurrentSection()) {
    // Detached before deactivation, so a finish raised while the section shuts down can't start
    // the next one or win the level.
    section->OnSectionFinished.RemoveListener(this, &LevelManager::OnCurrentSectionFinished);
    section->DeactivateSection();
  }
  // References are dropped before the game is told, because the game owns the sticker and may give
  // it up on quitting.
  ClearStickerReference();
  if (GameManager* game = GameManager::Instance()) game->QuitCurrentLevel();
  OnLevelQuit.Invoke();
}

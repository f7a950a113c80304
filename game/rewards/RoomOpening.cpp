#include "game/rewards/RoomOpening.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/flow/GameManager.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "kit/utilities/sound/SFXPlayer.h"

void RoomOpening::Start() {
  GameManager* game = GameManager::Instance();
  if (!game) {
    return Engine::Log::Error(
        "RoomOpening '" + gameObject().name +
        "' finds no GameManager: opened rooms get no celebration; add one to the scene");
  }
  game->OnChapterUnlocked.AddListener(this, &RoomOpening::OnChapterUnlocked);
  if (objectUnlockedMenu) {
    objectUnlockedMenu->Shown.AddListener(this, &RoomOpening::OnMenuShown);
  } else {
    Engine::Log::Error("RoomOpening '" + gameObject().name +
                       "' has no objectUnlockedMenu: opened rooms get no celebration; set it to the "
                       "object-unlocked menu");
  }
}

void RoomOpening::OnMenuShown() {
  if (pendingChapter_ < 0) return;
  const int chapter = pendingChapter_;
  pendingChapter_ = -1;
  Celebrate(chapter);
}

void RoomOpening::Celebrate(int chapterIndex) {
  GameManager* game = GameManager::Instance();
  const Chapter* chapter = game && chapterIndex >= 0 && chapterIndex < game->GetChaptersCount()
                               ? game->chapters[static_cast<size_t>(chapterIndex)].get()
                               : nullptr;
  KeloUtilities::KeloCameraView* unlocked = chapter ? chapter->GetUnlockedCamView() : nullptr;
  if (!unlocked) {
    return Engine::Log::Warning("RoomOpening: chapter " + std::to_string(chapterIndex) +
                                " has no unlocked view to celebrate in; set the chapter's unlockedCamView");
  }
  BurstConfetti(*unlocked);
  if (auto* sfx = KeloUtilities::SFXPlayer::Live("RoomOpening '" + gameObject().name + "'"))
    sfx->PlayClip(chimeAC);
  const size_t index = static_cast<size_t>(chapterIndex);
  Engine::Ref<KeloUtilities::KeloCameraView> from = index < sweepViews.size() ? sweepViews[index] : nullptr;
  if (!from) return;
  StopRoutine(sweepEnum);
  sweepEnum = StartRoutine(Sweep(from, Engine::Ref<KeloUtilities::KeloCameraView>(unlocked)));
}

// The confetti stands where the unlocked view's rectangle is, turned as it is, so that its bursts fill
// the camera's frame once the camera arrives there.
void RoomOpening::BurstConfetti(const KeloUtilities::KeloCameraView& view) {
  const Engine::Transform& at = view.transform();
  transform().SetPositionAndRotation(at.position(), at.rotation());
  for (Engine::ParticleSystem* burst : gameObject().GetComponentsInChildren<Engine::ParticleSystem>()) {
    burst->Clear();
    burst->Play();
  }
}

// The menu that showed the room starts its own glide to the unlocked view in the same frame: the sweep
// takes over from the next one, from wherever that glide has got to.
Engine::Routine RoomOpening::Sweep(Engine::Ref<KeloUtilities::KeloCameraView> from,
                                   Engine::Ref<KeloUtilities::KeloCameraView> to) {
  co_await Engine::NextFrame{};
  if (!from || !to) co_return;
  const float across = sweepSeconds;
  KeloUtilities::GlobalCamMan::ChangeView(from.get(), 0, sweepInSeconds, [to, across] {
    if (to) KeloUtilities::GlobalCamMan::ChangeView(to.get(), 0, across);
  });
}

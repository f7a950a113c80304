// The moment a room gets when it opens: once the object-unlocked menu first shows the room that a
// finished level opened, confetti bursts in front of the room, a chime plays and the camera sweeps
// across the room from its sweep view before it settles on the room's unlocked view. A scene
// component on the confetti's own object; it changes no progress and no menu.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/camera/KeloCameraView.h"
#include "platform/MenuScreen.h"

class RoomOpening : public Engine::ComponentOf<RoomOpening> {
 public:
  Engine::Ref<MenuScreen> objectUnlockedMenu;
  // Where the sweep across each chapter's room begins, index = chapter index; none: no sweep there.
  std::vector<Engine::Ref<KeloUtilities::KeloCameraView>> sweepViews;
  std::shared_ptr<Engine::AudioClip> chimeAC;
  float sweepInSeconds = 1.2f;  // from wherever the camera is to the sweep view
  float sweepSeconds = 2.4f;    // from the sweep view across the room to its unlocked view

  // Bursts the confetti in front of chapter `chapterIndex`'s unlocked view, chimes and sweeps.
  void Celebrate(int chapterIndex);
  int pendingChapter() const { return pendingChapter_; }

 protected:
  void Start() override;

 private:
  void OnChapterUnlocked(int chapterIndex) { pendingChapter_ = chapterIndex; }
  void OnMenuShown();
  void BurstConfetti(const KeloUtilities::KeloCameraView& view);
  Engine::Routine Sweep(Engine::Ref<KeloUtilities::KeloCameraView> from,
                        Engine::Ref<KeloUtilities::KeloCameraView> to);

  int pendingChapter_ = -1;  // a room opened and not yet shown
  Engine::RoutineHandle sweepEnum;
};

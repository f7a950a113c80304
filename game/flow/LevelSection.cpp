#include "game/flow/LevelSection.h"

#include "kit/utilities/camera/GlobalCamMan.h"

void LevelSection::SetupSection(Engine::GameObject*) {
  isSetup = true;
}

void LevelSection::ActivateSection(Engine::GameObject* stickerGO) {
  isActive = true;
  if (!isSetup) SetupSection(stickerGO);
  if (!isControllable) EnableControls();
  if (camView) KeloUtilities::GlobalCamMan::ChangeView(camView.get(), 0, camViewChangeDuration);
  OnSectionActivated.Invoke();
}

void LevelSection::EnableControls() {
  isControllable = true;
}

void LevelSection::FinishSection() {
  // A second finish in one activation (a late callback, a double tap) must not skip a section.
  if (!isActive) return;
  ClearFlags();
  ClearStickerReferences();
  OnSectionFinished.Invoke();
}

void LevelSection::DeactivateSection() {
  ClearFlags();
}

void LevelSection::ClearFlags() {
  isActive = false;
  isSetup = false;
  isControllable = false;
}

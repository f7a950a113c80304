// Base of the three play sections (peeling, sticking, colouring). It fixes the contract with the level
// manager: ActivateSection starts a section, FinishSection ends it and raises OnSectionFinished exactly
// once per activation, DeactivateSection stops it without raising anything. Sections are scene
// components owned by their objects; a section must not start the next one itself.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/camera/KeloCameraView.h"

class LevelSection : public Engine::Component {
 public:
  Engine::Event<> OnSectionActivated;
  Engine::Event<> OnSectionFinished;

  Engine::Ref<KeloUtilities::KeloCameraView> camView;  // none: activation leaves the camera
  float camViewChangeDuration = 1.5f;                  // seconds of the camera move on activation

  // Overrides of FinishSection and DeactivateSection must end in the base behaviour.
  virtual void SetupSection(Engine::GameObject* stickerGO);
  virtual void ActivateSection(Engine::GameObject* stickerGO);
  virtual void EnableControls();
  virtual void DisableControls() {}
  virtual void FinishSection();
  virtual void DeactivateSection();
  // Drops every reference to the sticker's components.
  virtual void ClearStickerReferences() {}

  bool IsActive() const { return isActive; }
  bool IsSetup() const { return isSetup; }
  bool IsControllable() const { return isControllable; }

 protected:
  bool isActive = false;
  bool isSetup = false;
  bool isControllable = false;

 private:
  void ClearFlags();
};

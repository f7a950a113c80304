// A play section for tests: it does nothing until the test calls Finish(), and counts its calls.
#pragma once

#include "game/flow/LevelSection.h"

class StandInSection : public Engine::ComponentOf<StandInSection, LevelSection> {
 public:
  int activations = 0;
  int deactivations = 0;
  int referenceClears = 0;
  Engine::GameObject* lastSticker = nullptr;

  void ActivateSection(Engine::GameObject* stickerGO) override {
    ++activations;
    lastSticker = stickerGO;
    LevelSection::ActivateSection(stickerGO);
  }
  void DeactivateSection() override {
    ++deactivations;
    LevelSection::DeactivateSection();
  }
  void ClearStickerReferences() override { ++referenceClears; }
  void Finish() { FinishSection(); }
};

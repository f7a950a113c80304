// Holds the scene's tutorial steps for whatever runs them; it runs none itself. The latest manager
// created is the Instance. Owned by its game object; it keeps the steps' data and nothing else.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/casual/tutorial/TutorialStep.h"

namespace KeloCasualGameKit {

class TutorialManager : public Engine::ComponentOf<TutorialManager> {
 public:
  using TutorialStep = KeloCasualGameKit::TutorialStep;

  static TutorialManager* Instance() { return instance.get(); }

  std::vector<TutorialStep> tutorialSteps;

 protected:
  void Awake() override { instance = this; }

 private:
  static inline Engine::Ref<TutorialManager> instance;
};

}  // namespace KeloCasualGameKit

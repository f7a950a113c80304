// The designers' description of one tutorial step: when it runs, what it highlights and swipes
// between, its text bubble, when it ends, and the events it listens to and raises. A plain record held
// by the tutorial manager; nothing runs the steps yet, so the record only keeps the data.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/input/ListenToEvent.h"

namespace KeloCasualGameKit {

class TutorialStep {
 public:
  float executeAfter = 0;  // seconds
  std::vector<Engine::Ref<Engine::GameObject>> objectsToHighlight;
  std::vector<Engine::Ref<Engine::GameObject>> swipeBetweenPoints;  // their transforms
  bool displayTextBubble = false;
  std::string textBubbleText;
  bool saveProgress = true;
  bool forceEndAfterDuration = false;
  float forceEndAfter = 0;  // seconds
  std::vector<KeloUtilities::ListenToEvent> executeStepEvents;
  std::vector<KeloUtilities::ListenToEvent> stepSatisfiedEvents;
  std::vector<KeloUtilities::ListenToEvent> executeStepEventsAfterRestart;
  Engine::Event<> onStepRequestedToStart;
  Engine::Event<> onStepStarted;
  Engine::Event<> onStepFinished;
};

}  // namespace KeloCasualGameKit

// The main scene's section controls, built in code after the scene file: the colouring pen with its
// skinner (its default skin is the saved one) and its rest point in the colouring view, the sticking
// controls (rotate and nudge buttons held down, the next button), the colouring screen with its part
// progress, and the encouragement picture that pops up after each part. Wired into the file's sections.
#pragma once

#include "engine/scene/Scene.h"
#include "game/coloring/ColoringSection.h"
#include "game/sticking/StickingSection.h"

void BuildSectionControls(Engine::Scene& scene, StickingSection& sticking, ColoringSection& coloring);

// The peeling demo (`sticker-room --demo peel`): one sticker on its backing paper on the table, held
// at peel value 0.6 so that the curl can be judged on screen and in screenshots; a press and drag then
// peels it through the real peeling section. Used to tune the bend and by the screenshot test, which
// finds the objects below by name.
#pragma once

#include "engine/scene/Scene.h"

namespace PeelDemo {

inline constexpr const char* kStickerName = "Sticker";
inline constexpr const char* kPaperName = "Paper";
inline constexpr float kShownPeelValue = 0.6f;

void Build(Engine::Scene& scene);

}  // namespace PeelDemo

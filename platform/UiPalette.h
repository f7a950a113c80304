// The colours of the game's screens, from its art direction: sunflower primary actions with ink text,
// cloud secondary ones, ink for text and outlines. Plain constants shared by screens built in code.
#pragma once

#include "engine/math/Color.h"

namespace UiPalette {

inline const Engine::Color kSunflower = Engine::Color::FromHex("#FFD43B");
inline const Engine::Color kSunflowerEdge = Engine::Color::FromHex("#E0A800");
inline const Engine::Color kCloud = Engine::Color::FromHex("#F1F3F5");
inline const Engine::Color kCloudEdge = Engine::Color::FromHex("#C5CCD3");
inline const Engine::Color kInk = Engine::Color::FromHex("#343A40");
inline const Engine::Color kCoral = Engine::Color::FromHex("#FF7B6B");
inline const Engine::Color kMint = Engine::Color::FromHex("#69DB7C");
inline const Engine::Color kSky = Engine::Color::FromHex("#4DABF7");
inline const Engine::Color kLilac = Engine::Color::FromHex("#DA77F2");
inline const Engine::Color kShade(0.13f, 0.15f, 0.17f, 0.45f);  // dims what lies under a pop-up

}  // namespace UiPalette

// The game's sound effects in the main scene: the SFXPlayer with its pool of sources, and the clips
// loaded by name from the content folder's Sounds/ (synthesised from content/sounds-src). Part of
// assembling the main scene in code; a missing clip is reported by the asset database and left out.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"
#include "game/flow/LevelManager.h"
#include "kit/utilities/sound/SFXPlayer.h"

// Enough sources for a coin burst, the level sounds and the UI to overlap without cutting each other.
inline constexpr int kSFXSources = 12;

KeloUtilities::SFXPlayer* BuildSFXPlayer(Engine::Scene& scene);
// A chime after each section and a jingle for the won level.
void GiveLevelSounds(LevelManager& levels);
// "Pop_1" is Sounds/Pop_1; none when it is missing.
std::shared_ptr<Engine::AudioClip> LoadSound(const std::string& name);
// The clips that load, in order.
std::vector<std::shared_ptr<Engine::AudioClip>> LoadSounds(std::initializer_list<const char*> names);

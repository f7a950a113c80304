// A sound-effects player for tests that play sounds through it, and what it has played: with a pool
// larger than the sounds a test plays, every source still holds the sound it last started.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "kit/utilities/sound/SFXPlayer.h"

namespace KeloUtilities::Testing {

// A player with `count` pooled sources, built as the scene loader does (awake at once when the scene
// is not being constructed).
inline SFXPlayer* MakeSFXPlayer(Engine::Scene& scene, int count = 16) {
  Engine::Scene::ConstructionScope scope(scene);
  Engine::GameObject* root = scene.CreateObject("SFXPlayer");
  SFXPlayer* player = root->AddComponent<SFXPlayer>();
  for (int i = 0; i < count; ++i) {
    Engine::GameObject* object = scene.CreateObject("Source" + std::to_string(i), &root->transform());
    object->AddComponent<Engine::AudioSource>();
    player->sources.emplace_back(object->AddComponent<SFXSource>());
  }
  return player;
}

struct PlayedSound {
  int id = -1;
  std::shared_ptr<Engine::AudioClip> clip;
  float volume = 0;
  float pitch = 0;
};

// The sound each source last started, in the order they were started.
inline std::vector<PlayedSound> PlayedSounds(const SFXPlayer& player) {
  std::vector<PlayedSound> played;
  for (const auto& source : player.sources) {
    if (!source || source->curSFXID() < 0 || !source->myAS()) continue;
    const Engine::AudioSource& as = *source->myAS();
    played.push_back({source->curSFXID(), as.clip, as.volume, as.pitch});
  }
  std::sort(played.begin(), played.end(),
            [](const PlayedSound& a, const PlayedSound& b) { return a.id < b.id; });
  return played;
}

// The sounds started after the one with id `seen`, in order; moves `seen` on to the last of them, so
// that a test polling every frame hears each sound once.
inline std::vector<PlayedSound> SoundsSince(const SFXPlayer& player, int& seen) {
  std::vector<PlayedSound> fresh;
  for (const PlayedSound& sound : PlayedSounds(player)) {
    if (sound.id <= seen) continue;
    seen = sound.id;
    fresh.push_back(sound);
  }
  return fresh;
}

}  // namespace KeloUtilities::Testing

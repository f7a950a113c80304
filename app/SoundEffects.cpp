/*
 * Builds the pool of sound sources under one root object and loads clips through the asset
 * database; LoadSounds goes through LoadSound for each name, and GiveLevelSounds hands the
 * resulting lists to the LevelManager.
 */
#include "app/SoundEffects.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"

KeloUtilities::SFXPlayer* BuildSFXPlayer(Engine::Scene& scene) {
  Engine::GameObject* root = scene.CreateObject("SFXPlayer");
  auto* player = root->AddComponent<KeloUtilities::SFXPlayer>();
  for (int i = 0; i < kSFXSources; ++i) {
    Engine::GameObject* object = scene.CreateObject("SFXSource" + std::to_string(i), &root->transform());
    object->AddComponent<Engine::AudioSource>();
    player->sources.emplace_back(object->AddComponent<KeloUtilities::SFXSource>());
  }
  return player;
}

void GiveLevelSounds(LevelManager& levels) {
  levels.sectionWonClips = LoadSounds({"Chime_1", "Chime_2", "Chime_3"});
  levels.levelWonClips = LoadSounds({"SuccessJingle"});
}

std::shared_ptr<Engine::AudioClip> LoadSound(const std::string& name) {
  return Engine::AssetDatabase::Current().Load<Engine::AudioClip>("Sounds/" + name);
}

std::vector<std::shared_ptr<Engine::AudioClip>> LoadSounds(std::initializer_list<const char*> names) {
  std::vector<std::shared_ptr<Engine::AudioClip>> clips;
  for (const char* name : names) {
    // A null clip is left out and the rest close up: if Chime_2 fails to load, Chime_3 moves to
    // index 1, so an index need not match a name's place.
    if (auto clip = LoadSound(name)) clips.push_back(std::move(clip));
  }
  return clips;
}

#include "game/customization/ObjectSkinner.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/flow/StoredValue.h"

namespace {

// Copies lose the engine's 7-character copy suffix, so that a skin model is named as its skin.
constexpr size_t kCloneSuffixLength = 7;

}  // namespace

void ObjectSkinner::Start() {
  if (!controlledByGroup && autoLoadSavedSkin) LoadSkin(SavedSkin(objectID, defaultSkin));
}

std::string ObjectSkinner::SavedSkin(const std::string& objectID, const std::string& fallback) {
  return StoredValue::Text(objectID + "_SKIN", fallback);
}

void ObjectSkinner::LoadSkin(const std::string& skinName) {
  StartRoutine(LoadRoutine(CurrentSkin(), skinsPath, skinName,
                           [this](const Engine::Template& model) { ApplySkin(model); }));
}

Engine::Routine ObjectSkinner::LoadRoutine(Engine::GameObject* current, std::string folder,
                                           std::string skinName,
                                           std::function<void(const Engine::Template&)> apply) {
  if (current && current->name == skinName) {
    Engine::Log::Message("No need to load the skin again.");
    co_return;
  }
  auto request = Engine::AssetDatabase::Current().LoadAsync<Engine::Template>(folder + "/" + skinName);
  while (!request->isDone()) co_await Engine::NextFrame{};
  if (!request->asset()) {
    Engine::Log::Warning("Couldn't load the skin.");
    co_return;
  }
  apply(*request->asset());
}

void ObjectSkinner::ApplySkin(const Engine::Template& model) {
  ClearSkin();
  Engine::Transform& holder = skinHolder ? skinHolder->transform() : transform();
  Engine::GameObject* skin = model.Instantiate(holder);
  if (!skin) return;
  if (skin->name.size() >= kCloneSuffixLength) skin->name.resize(skin->name.size() - kCloneSuffixLength);
  curSkinGO = skin;
  OnSkinChanged.Invoke();
}

void ObjectSkinner::ClearSkin() {
  if (!curSkinGO) return;
  Engine::Destroy(curSkinGO.get());
  curSkinGO = nullptr;
}

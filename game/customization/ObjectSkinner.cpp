/*
 * Puts a skin model under a holder, chosen by a saved name or by the caller. LoadSkin starts
 * LoadRoutine, which waits for the template and then hands it to ApplySkin to replace the old
 * model. SavedSkin and LoadRoutine take all they need as arguments, so a group can use them with
 * its own settings.
 */
#include "game/customization/ObjectSkinner.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetName.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/flow/StoredRead.h"

namespace {

// Copies lose the engine's 7-character copy suffix, so that a skin model is named as its skin.
constexpr size_t kCloneSuffixLength = 7;

}  // namespace

void ObjectSkinner::Start() {
  if (!controlledByGroup && autoLoadSavedSkin) LoadSkin(SavedSkin(objectID, skinsPath, defaultSkin));
}

std::string ObjectSkinner::SavedSkin(const std::string& objectID, const std::string& folder,
                                     const std::string& fallback) {
  const std::string key = objectID + "_SKIN";
  const std::string stored = StoredRead::Text(key, fallback);
  // Covers a missing entry as well as a stored default. The default is not looked up here, so a
  // wrong one shows only when its load fails.
  if (stored == fallback) return stored;
  // Only a plain name: the folder is the skinner's, never one that the saved text chooses.
  const bool plain = !stored.empty() && stored.find_first_of("/\\") == std::string::npos &&
                     Engine::AssetNameProblem(folder + "/" + stored).empty();
  // With folder "Skins", a stored "Red" counts only if the template "Skins/Red" exists.
  if (plain && Engine::AssetDatabase::Current().Exists<Engine::Template>(folder + "/" + stored))
    return stored;
  Engine::Log::Warning("Saved " + key + " " + StoredRead::Quoted(stored) + " names no skin in " + folder +
                       ": wearing " + fallback +
                       " instead; delete the key or store one of the folder's skin names");
  return fallback;
}

void ObjectSkinner::LoadSkin(const std::string& skinName) {
  StartRoutine(LoadRoutine(CurrentSkin(), skinsPath, skinName,
                           [this](const Engine::Template& model) { ApplySkin(model); }));
}

// The strings are taken by value because the routine outlives the call that starts it; current is
// read only before the first wait.
Engine::Routine ObjectSkinner::LoadRoutine(Engine::GameObject* current, std::string folder,
                                           std::string skinName,
                                           std::function<void(const Engine::Template&)> apply) {
  // This comparison relies on ApplySkin having cut the copy suffix from the model's name.
  if (current && current->name == skinName) {
    Engine::Log::Message("No need to load the skin again.");
    co_return;
  }
  auto request = Engine::AssetDatabase::Current().LoadAsync<Engine::Template>(folder + "/" + skinName);
  while (!request->isDone()) co_await Engine::NextFrame{};
  // A failed load leaves the present skin on, since the old model is removed only in ApplySkin.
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
  // The old skin is already gone here, so a failed copy leaves the holder without one and raises
  // no event.
  if (!skin) return;
  // A copy of "Red" has 10 characters and is cut back to 3.
  if (skin->name.size() >= kCloneSuffixLength) skin->name.resize(skin->name.size() - kCloneSuffixLength);
  curSkinGO = skin;
  OnSkinChanged.Invoke();
}

void ObjectSkinner::ClearSkin() {
  if (!curSkinGO) return;
  Engine::Destroy(curSkinGO.get());
  curSkinGO = nullptr;
}

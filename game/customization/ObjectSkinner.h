// Puts a skin model under a scene object and swaps it on request: the pen in the hand, the pet in the
// room and each room object wear their current skin this way. Skins are templates loaded by name,
// asynchronously, from `skinsPath`. The skinner owns its current skin model.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serialize/Template.h"

class ObjectSkinner : public Engine::ComponentOf<ObjectSkinner> {
 public:
  Engine::Event<> OnSkinChanged;               // after a skin was put on
  bool controlledByGroup = false;              // a group skinner drives it; it never loads by itself then
  std::string objectID;                        // prefix of the stored-skin key objectID + "_SKIN"
  std::string skinsPath;                       // asset folder of the skins
  std::string defaultSkin;                     // loaded when nothing is stored
  Engine::Ref<Engine::GameObject> skinHolder;  // parent of the skin model; none: this object
  bool autoLoadSavedSkin = false;

  // Loads skinsPath + "/" + skinName over the next frames and puts it on; keeps the current skin if it fails.
  void LoadSkin(const std::string& skinName);
  // Puts a new copy of `model` on at once, in place of the current skin.
  void ApplySkin(const Engine::Template& model);
  // Removes the current skin model, if any, without raising OnSkinChanged.
  void ClearSkin();
  Engine::GameObject* CurrentSkin() const { return curSkinGO.get(); }

  // The stored skin name of `objectID`, or `fallback` when none is stored. A stored text that is not
  // the plain name of a model in `folder` (a missing model, a path) gives `fallback` too, with a warning
  // naming the key; the stored text is left as it is.
  static std::string SavedSkin(const std::string& objectID, const std::string& folder,
                               const std::string& fallback);
  // A load of the skin `skinName` from `folder`: false (with the message logged) when `current`
  // already wears it; otherwise the finished request is handed to `apply`.
  static Engine::Routine LoadRoutine(Engine::GameObject* current, std::string folder, std::string skinName,
                                     std::function<void(const Engine::Template&)> apply);

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::GameObject> curSkinGO;
};

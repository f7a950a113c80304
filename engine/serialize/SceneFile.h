// A scene as data, read from "<name>.scene.json": the objects the game starts with. Loading the main
// scene at start goes through LoadInto; a scene that does not load stops the game with its problems.
#pragma once

#include <string>

#include "engine/serialize/ObjectDocument.h"

namespace Engine {

class SceneFile final : public ObjectDocument {
 public:
  using ObjectDocument::ObjectDocument;

  // Builds the scene's objects into `scene` (already cleared by the caller).
  void BuildInto(Scene& scene) const { BuildAll(scene, nullptr); }

  // Loads the scene named `name` from the current database into `scene`; false (logged) if it fails.
  static bool LoadInto(const std::string& name, Scene& scene);
  static void Register(AssetDatabase& assets);
};

}  // namespace Engine

/*
 * Fetches a scene document through the current asset database and builds its objects, with a
 * registered loader turning the file into that document.
 */
#include "engine/serialize/SceneFile.h"

#include "engine/core/Log.h"

namespace Engine {

bool SceneFile::LoadInto(const std::string& name, Scene& scene) {
  const auto file = AssetDatabase::Current().Load<SceneFile>(name);
  if (!file) {
    Log::Error("The scene '" + name +
               "' did not load (see the errors above): fix them, or run --check-content");
    return false;
  }
  // A failed load has returned by now, so it leaves the scene as it was.
  file->BuildInto(scene);
  return true;
}

void SceneFile::Register(AssetDatabase& assets) {
  assets.RegisterLoader<SceneFile>(
      {"scene", ".scene.json",
       [](AssetDatabase& database, const AssetFile& file) -> std::shared_ptr<void> {
         // Cast to SceneFile before the type is erased to void.
         return std::static_pointer_cast<SceneFile>(
             LoadObjectDocument(database, file, [](nlohmann::json document, std::string path) {
               return std::make_shared<SceneFile>(std::move(document), std::move(path));
             }));
       },
       &ObjectDocument::Dependencies});
}

}  // namespace Engine

// Builds the objects that a content file describes (a template or a scene) into a scene: names,
// layers, active flags, local poses, components with their fields, children, and instances of other
// templates. Call it inside a Scene::ConstructionScope so that nothing wakes before the references
// between the file's objects are set. Problems go to the read context; the build goes on past them.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "engine/serialize/ReadContext.h"
#include "nlohmann/json.hpp"

namespace Engine {

class GameObject;
class Scene;
class Transform;

class ObjectReader {
 public:
  explicit ObjectReader(ReadContext& context) : context_(context) {}

  // Builds each object of `document["objects"]` under `parent`, then resolves references.
  std::vector<GameObject*> ReadDocument(const nlohmann::json& document, Scene& scene, Transform* parent);

  // Every asset that the objects of `document` name (their components' fields and nested templates).
  static void CollectAssets(const nlohmann::json& document, const TypeRegistry& types,
                            std::vector<AssetReference>& out);

 private:
  GameObject* ReadObject(const nlohmann::json& node, Scene& scene, Transform* parent,
                         const std::string& parentPath);
  GameObject* CreateObject(const nlohmann::json& node, Scene& scene, Transform* parent);
  void ReadPose(const nlohmann::json& node, GameObject& object);
  void ReadComponent(const nlohmann::json& node, GameObject& object);
  void AddPaths(GameObject& object, const std::string& path);

  ReadContext& context_;
};

}  // namespace Engine

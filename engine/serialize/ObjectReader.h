// Builds the objects of a content file (a template or a scene) into a scene: names, layers, active
// flags, poses, components with their fields, children and template instances. An instance may
// override its template: a component of a type it has, or a child it has by that name, is changed
// rather than added. Build inside a Scene::ConstructionScope; problems go to the read context.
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
                         const std::string& parentPath, GameObject* existing = nullptr);
  // The child of a template's instance that `node` names again, to override it; none for a new child.
  static GameObject* OverriddenChild(const nlohmann::json& node, GameObject& object);
  GameObject* CreateObject(const nlohmann::json& node, Scene& scene, Transform* parent);
  void ReadPose(const nlohmann::json& node, GameObject& object);
  void ReadComponent(const nlohmann::json& node, GameObject& object, bool overrides);
  void AddPaths(GameObject& object, const std::string& path);

  ReadContext& context_;
};

}  // namespace Engine

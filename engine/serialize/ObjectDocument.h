// A content file of objects, {"objects": [...]}, held parsed: the common ground of templates and
// scenes. Loading one checks it completely by building it once into a scratch scene that never
// wakes, so that a file that loads builds without surprises later; it then holds the assets it uses.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "nlohmann/json.hpp"

namespace Engine {

class GameObject;
class ReadContext;
class Scene;
class Transform;
class TypeRegistry;

class ObjectDocument : public Asset {
 public:
  ObjectDocument(nlohmann::json document, std::string file);

  const nlohmann::json& document() const { return document_; }
  const std::string& file() const { return file_; }

  // Builds every top object under `parent` inside one construction scope; logs each problem.
  std::vector<GameObject*> BuildAll(Scene& scene, Transform* parent) const;
  // What an inspection of the built objects finds wrong, added to the problems.
  using Inspection = std::function<void(Scene& built, std::vector<std::string>& problems)>;
  // The problems of building it (empty: none), found without waking anything. `inspect`, when given,
  // sees the objects of a build without problems before they go (the content check's own rules).
  std::vector<std::string> Check(AssetDatabase& assets, const Inspection& inspect = nullptr) const;
  // A type's own rules on top of the common ones (a template has one top object).
  virtual std::string ShapeProblem() const { return {}; }
  // Loads every asset the file names and keeps them, so that building never waits for a file.
  void HoldAssets(AssetDatabase& assets);

  // The file's assets, for an asynchronous load (the loader's dependency list).
  static std::vector<AssetReference> Dependencies(AssetDatabase& assets, const AssetFile& file);

 protected:
  std::vector<GameObject*> Build(Scene& scene, Transform* parent, ReadContext& context) const;

 private:
  nlohmann::json document_;
  std::string file_;
  std::vector<std::shared_ptr<void>> held_;
};

// Reads, checks and prepares a document of type D (made from the JSON and the file's name); none,
// with every problem logged, if it fails. `extraCheck` adds the type's own rules.
std::shared_ptr<ObjectDocument> LoadObjectDocument(
    AssetDatabase& assets, const AssetFile& file,
    const std::function<std::shared_ptr<ObjectDocument>(nlohmann::json, std::string)>& make);

}  // namespace Engine

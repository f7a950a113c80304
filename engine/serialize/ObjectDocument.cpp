/*
 * Keeps the parsed JSON of an object file and builds scene objects from it on demand. Loading runs
 * in a fixed order: read the file, make the document, check it, then hold its assets. The check
 * and the real build both go through Build and so through ObjectReader, which means that a rule
 * added to the reader applies to both.
 */
#include "engine/serialize/ObjectDocument.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/JsonFile.h"
#include "engine/serialize/ObjectReader.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

ObjectDocument::ObjectDocument(nlohmann::json document, std::string file)
    : document_(std::move(document)), file_(std::move(file)) {}

std::vector<GameObject*> ObjectDocument::Build(Scene& scene, Transform* parent, ReadContext& context) const {
  return ObjectReader(context).ReadDocument(document_, scene, parent);
}

// Problems do not undo the build: the objects that could be made stay in the scene and their roots
// are returned.
std::vector<GameObject*> ObjectDocument::BuildAll(Scene& scene, Transform* parent) const {
  ReadContext context(file_, AssetDatabase::Current(), TypeRegistry::Global());
  std::vector<GameObject*> roots;
  {
    Scene::ConstructionScope scope(scene);
    roots = Build(scene, parent, context);
  }
  context.LogErrors();
  return roots;
}

std::vector<std::string> ObjectDocument::Check(AssetDatabase& assets, const Inspection& inspect) const {
  // A wrong shape ends the check at once, before a scratch scene is built.
  if (std::string problem = ShapeProblem(); !problem.empty()) return {file_ + ": " + problem};
  ReadContext context(file_, assets, TypeRegistry::Global());
  Scene scratch;
  std::vector<std::string> problems;
  {
    // Cleared before the scope ends, so that no component of the check ever wakes.
    Scene::ConstructionScope scope(scratch);
    Build(scratch, nullptr, context);
    // Copied out of the context so that the inspection can add its own findings to the same list.
    problems = context.errors();
    if (inspect && problems.empty()) inspect(scratch, problems);
    scratch.Clear();
  }
  return problems;
}

// An asset that does not load is passed over here without a message. The references live as long
// as the document, and a second call would add them again.
void ObjectDocument::HoldAssets(AssetDatabase& assets) {
  std::vector<AssetReference> references;
  ObjectReader::CollectAssets(document_, TypeRegistry::Global(), references);
  for (const AssetReference& reference : references) {
    if (auto asset = assets.Load(reference.type, reference.name)) held_.push_back(std::move(asset));
  }
}

std::vector<AssetReference> ObjectDocument::Dependencies(AssetDatabase&, const AssetFile& file) {
  std::vector<AssetReference> references;
  nlohmann::json document;
  std::string error;
  // An unreadable file gives an empty list and its error text is dropped; LoadObjectDocument reads
  // the file with the logging variant.
  if (ReadJsonFile(file.path, document, error))
    ObjectReader::CollectAssets(document, TypeRegistry::Global(), references);
  return references;
}

std::shared_ptr<ObjectDocument> LoadObjectDocument(
    AssetDatabase& assets, const AssetFile& file,
    const std::function<std::shared_ptr<ObjectDocument>(nlohmann::json, std::string)>& make) {
  nlohmann::json document;
  if (!ReadJsonFileLogged(file.path, document)) return nullptr;
  std::shared_ptr<ObjectDocument> loaded = make(std::move(document), file.path.string());
  const std::vector<std::string> problems = loaded->Check(assets);
  for (const std::string& problem : problems) Log::Error(problem);
  // A single problem refuses the whole document, and a refused one never gets as far as holding
  // assets.
  if (!problems.empty()) return nullptr;
  loaded->HoldAssets(assets);
  return loaded;
}

}  // namespace Engine

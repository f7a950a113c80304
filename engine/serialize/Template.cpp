/*
 * Makes object trees from a loaded template document, either as free copies or as part of another
 * file's build. Both paths use the building code of ObjectDocument and hand back the first root;
 * they differ in where problems are reported.
 */
#include "engine/serialize/Template.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

GameObject* Template::Instantiate(Scene& scene, Transform* parent) const {
  const std::vector<GameObject*> roots = BuildAll(scene, parent);
  if (roots.empty()) {
    Log::Error("The template '" + name() + "' built no object: check " + file());
    return nullptr;
  }
  // Only the root is renamed, so "Pen" becomes "Pen(Clone)" and its children keep their names.
  roots.front()->name += "(Clone)";
  return roots.front();
}

GameObject* Template::Instantiate(Transform& parent) const {
  return Instantiate(parent.gameObject().scene(), &parent);
}

std::string Template::rootName() const {
  const nlohmann::json& objects = document()["objects"];
  return objects[0]["name"].is_string() ? objects[0]["name"].get<std::string>() : std::string();
}

GameObject* Template::BuildNested(Scene& scene, Transform* parent, ReadContext& outer) const {
  // A context of its own makes messages name the template's file and keeps its object paths apart
  // from the outer file's.
  ReadContext context(file(), outer.assets(), outer.types());
  const std::vector<GameObject*> roots = Build(scene, parent, context);
  // Passed on even when an object was built, so the outer read counts as failed too.
  outer.AddErrors(context.errors());
  return roots.empty() ? nullptr : roots.front();
}

std::string Template::ShapeProblem() const {
  const auto objects = document().find("objects");
  // On a JSON value that is not an object, find gives end(), so the lookup may come before the
  // type check.
  if (!document().is_object() || objects == document().end() || !objects->is_array() ||
      objects->size() != 1) {
    return "a template holds exactly one top object: {\"objects\": [{\"name\": ...}]}";
  }
  return {};
}

void Template::Register(AssetDatabase& assets) {
  assets.RegisterLoader<Template>(
      {"template", ".template.json",
       [](AssetDatabase& database, const AssetFile& file) -> std::shared_ptr<void> {
         return std::static_pointer_cast<Template>(
             LoadObjectDocument(database, file, [](nlohmann::json document, std::string path) {
               return std::make_shared<Template>(std::move(document), std::move(path));
             }));
       },
       &ObjectDocument::Dependencies});
}

}  // namespace Engine

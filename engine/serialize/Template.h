// A template: one object with its children and components, read from "<name>.template.json", from
// which copies are made (a sticker model, a pen, a pet). Shared through the asset database; copies
// are independent of it and of each other.
#pragma once

#include <memory>
#include <string>

#include "engine/serialize/ObjectDocument.h"

namespace Engine {

class Template final : public ObjectDocument {
 public:
  using ObjectDocument::ObjectDocument;

  // A new copy under `parent` (none: the scene root), named after the template's object + "(Clone)".
  // Its components wake once the whole copy is built. None if it could not be built (logged).
  GameObject* Instantiate(Scene& scene, Transform* parent = nullptr) const;
  GameObject* Instantiate(Transform& parent) const;
  // The name of the template's object, as written in the file.
  std::string rootName() const;

  // Builds the template's object inside another file's build (a nested instance), reporting there.
  GameObject* BuildNested(Scene& scene, Transform* parent, ReadContext& outer) const;

  std::string ShapeProblem() const override;
  static void Register(AssetDatabase& assets);
};

}  // namespace Engine

/*
 * Walks the JSON depth first and turns each node into a game object: it is created or found,
 * posed, entered in the context by its path, then given its components and children. References by
 * path are resolved only after the last object, so a component may name an object further down the
 * file. A problem is recorded and reading goes on where it can, so that one pass finds many.
 * CollectAssets walks the same structure but builds nothing.
 */
#include "engine/serialize/ObjectReader.h"

#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

// Has to list every key that ReadObject and its helpers look up, or a valid key is reported as
// unknown.
const char* const kObjectKeys[] = {"name",     "template", "layer",      "active",  "position",
                                   "rotation", "scale",    "components", "children"};

bool IsObjectKey(const std::string& key) {
  for (const char* known : kObjectKeys) {
    if (key == known) return true;
  }
  return false;
}

// The pointer leads into node itself, so it is good only as long as node lives unchanged.
const nlohmann::json* Member(const nlohmann::json& node, const char* key) {
  const auto found = node.find(key);
  return found == node.end() ? nullptr : &*found;
}

}  // namespace

std::vector<GameObject*> ObjectReader::ReadDocument(const nlohmann::json& document, Scene& scene,
                                                    Transform* parent) {
  std::vector<GameObject*> roots;
  const nlohmann::json* objects = document.is_object() ? Member(document, "objects") : nullptr;
  if (!objects || !objects->is_array()) {
    context_.Error("expected {\"objects\": [ ... ]} at the top of the file");
    return roots;
  }
  for (size_t i = 0; i < objects->size(); ++i) {
    // An object that cannot be made is left out of the roots, and the ones after it are still
    // read.
    if (GameObject* root = ReadObject((*objects)[i], scene, parent, "")) roots.push_back(root);
  }
  context_.ResolveReferences();
  return roots;
}

// With existing given, nothing is created and the node changes that object. Returns null if the
// node is no object or its creation fails; its components and children are then not read.
GameObject* ObjectReader::ReadObject(const nlohmann::json& node, Scene& scene, Transform* parent,
                                     const std::string& parentPath, GameObject* existing) {
  if (!node.is_object()) {
    context_.Error("expected an object description ({\"name\": ...})");
    return nullptr;
  }
  GameObject* object = existing ? existing : CreateObject(node, scene, parent);
  if (!object) return nullptr;
  // A template's instance, and any object of it that the file names again, may be overridden.
  const bool overrides = existing || Member(node, "template");
  // Uses the object's name after creation, since an instance may get it from its template. "Cup"
  // under "Room" gives "Room/Cup".
  const std::string path = parentPath.empty() ? object->name : parentPath + "/" + object->name;
  ReadContext::Scope scope(context_, path, true);
  for (const auto& [key, value] : node.items()) {
    if (!IsObjectKey(key)) context_.Error("unknown key '" + key + "' of an object");
  }
  ReadPose(node, *object);
  // An overridden object was entered along with its instance, and a second entry would mark its
  // path as ambiguous. This must also come before the children below are read: AddPaths covers
  // those the template brought, while each new child enters itself.
  if (!existing) AddPaths(*object, path);
  if (const nlohmann::json* components = Member(node, "components")) {
    if (!components->is_array()) context_.Error("expected \"components\" to be a list");
    for (size_t i = 0; components->is_array() && i < components->size(); ++i)
      ReadComponent((*components)[i], *object, overrides);
  }
  if (const nlohmann::json* children = Member(node, "children")) {
    if (!children->is_array()) context_.Error("expected \"children\" to be a list");
    for (size_t i = 0; children->is_array() && i < children->size(); ++i) {
      const nlohmann::json& child = (*children)[i];
      // An overridden child passes the right to override on to its own children. In an instance
      // with a "Lid", a child named "Lid" changes that one, and one named "Spoon" is added.
      ReadObject(child, scene, &object->transform(), path,
                 overrides ? OverriddenChild(child, *object) : nullptr);
    }
  }
  return object;
}

// Looks at direct children only and takes the first with the name. A node with its own "template"
// is a new child even if the name matches.
GameObject* ObjectReader::OverriddenChild(const nlohmann::json& node, GameObject& object) {
  const nlohmann::json* name = node.is_object() ? Member(node, "name") : nullptr;
  if (!name || !name->is_string() || Member(node, "template")) return nullptr;
  for (int i = 0; i < object.transform().childCount(); ++i) {
    GameObject& child = object.transform().GetChild(i)->gameObject();
    if (child.name == name->get<std::string>()) return &child;
  }
  return nullptr;
}

GameObject* ObjectReader::CreateObject(const nlohmann::json& node, Scene& scene, Transform* parent) {
  const nlohmann::json* name = Member(node, "name");
  if (name && !name->is_string()) context_.Error("expected \"name\" to be a string");
  const nlohmann::json* templateName = Member(node, "template");
  if (!templateName) {
    if (!name || !name->is_string()) context_.Error("an object needs a \"name\"");
    // An object without a usable name is still created, so that the rest of its description is
    // checked in the same pass.
    return scene.CreateObject(name && name->is_string() ? name->get<std::string>() : "(unnamed)", parent);
  }
  // An instance of another template: its own file resolves its own references.
  ReadContext::Scope scope(context_, ".template");
  const auto nested =
      std::static_pointer_cast<Template>(FieldReading::LoadAsset(typeid(Template), *templateName, context_));
  if (!nested) return nullptr;
  GameObject* instance = nested->BuildNested(scene, parent, context_);
  // Renamed before ReadObject forms the path, so two instances of one template named "Left" and
  // "Right" have separate paths.
  if (instance && name && name->is_string()) instance->name = name->get<std::string>();
  return instance;
}

// A key that is not given leaves its value alone, so an instance keeps the pose, layer and active
// flag of its template.
void ObjectReader::ReadPose(const nlohmann::json& node, GameObject& object) {
  Transform& transform = object.transform();
  if (const nlohmann::json* value = Member(node, "position")) {
    ReadContext::Scope scope(context_, ".position");
    ReadValue(*value, transform.localPosition, context_);
  }
  if (const nlohmann::json* value = Member(node, "rotation")) {
    ReadContext::Scope scope(context_, ".rotation");
    ReadValue(*value, transform.localRotation, context_);
  }
  if (const nlohmann::json* value = Member(node, "scale")) {
    ReadContext::Scope scope(context_, ".scale");
    ReadValue(*value, transform.localScale, context_);
  }
  if (const nlohmann::json* value = Member(node, "layer")) {
    ReadContext::Scope scope(context_, ".layer");
    // Read into a local that starts from the present layer, so a number out of range, such as 32,
    // never reaches the object.
    int layer = object.layer;
    ReadValue(*value, layer, context_);
    if (layer < 0 || layer > 31)
      context_.Error("a layer is 0 to 31");
    else
      object.layer = layer;
  }
  if (const nlohmann::json* value = Member(node, "active")) {
    ReadContext::Scope scope(context_, ".active");
    bool active = object.activeSelf();
    ReadValue(*value, active, context_);
    object.SetActive(active);
  }
}

void ObjectReader::ReadComponent(const nlohmann::json& node, GameObject& object, bool overrides) {
  const nlohmann::json* type = node.is_object() ? Member(node, "type") : nullptr;
  if (!type || !type->is_string()) return context_.Error("a component needs a \"type\"");
  ReadContext::Scope scope(context_, type->get<std::string>());
  const TypeInfo* info = context_.types().FindByName(type->get<std::string>());
  // A type that is registered but has no way to create a component gets the same message as an
  // unknown one.
  if (!info || !info->createComponent) return context_.Error("unknown component type: register it in C++");
  // Only an override looks for a component to change. On a plain object each entry attaches a new
  // one, so a type may be listed twice.
  Component* component = overrides ? info->componentOn(object) : nullptr;
  if (!component) component = object.Attach(info->createComponent());
  if (const nlohmann::json* enabled = Member(node, "enabled")) {
    ReadContext::Scope enabledScope(context_, ".enabled");
    bool value = component->enabled();
    ReadValue(*enabled, value, context_);
    component->SetEnabled(value);
  }
  // The two named keys are dealt with above and are not fields of the component.
  context_.types().ReadFields(*info, info->fieldsOfComponent(*component), node, context_,
                              {"type", "enabled"});
}

// Enters the object and everything below it: "Room/Cup" with a child "Handle" also adds
// "Room/Cup/Handle".
void ObjectReader::AddPaths(GameObject& object, const std::string& path) {
  context_.AddObject(path, object);
  // The objects of a nested template's instance can be referred to as well.
  for (int i = 0; i < object.transform().childCount(); ++i) {
    GameObject& child = object.transform().GetChild(i)->gameObject();
    AddPaths(child, path + "/" + child.name);
  }
}

// Works without a read context, so malformed parts are skipped in silence; the build reports them.
// A template is listed by name and not followed into its own file, and an asset named twice is
// listed twice.
void ObjectReader::CollectAssets(const nlohmann::json& document, const TypeRegistry& types,
                                 std::vector<AssetReference>& out) {
  if (document.is_array()) {
    for (const auto& node : document) CollectAssets(node, types, out);
    return;
  }
  if (!document.is_object()) return;
  if (const nlohmann::json* name = Member(document, "template"); name && name->is_string()) {
    out.push_back({typeid(Template), name->get<std::string>()});
  }
  // One function serves both levels: the top of a file has "objects", an object has "children",
  // and each list comes back in through the array branch.
  for (const char* list : {"objects", "children"}) {
    if (const nlohmann::json* items = Member(document, list)) CollectAssets(*items, types, out);
  }
  const nlohmann::json* components = Member(document, "components");
  if (!components || !components->is_array()) return;
  for (const auto& component : *components) {
    const nlohmann::json* type = component.is_object() ? Member(component, "type") : nullptr;
    const TypeInfo* info = type && type->is_string() ? types.FindByName(type->get<std::string>()) : nullptr;
    // Unknown component types add nothing here; ReadComponent reports them.
    if (info) types.CollectAssets(info->type, component, out);
  }
}

}  // namespace Engine

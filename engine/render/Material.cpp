/*
 * Each kind of property has its own list of name and value pairs, which the setters and getters
 * search from the front through two shared helpers.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {
namespace {

// Overwrites a stored value in place, so a name occurs once per list and keeps the position it
// first got.
template <class T>
void Put(Material::Properties<T>& properties, const std::string& name, T value) {
  for (auto& [key, stored] : properties) {
    if (key == name) {
      stored = std::move(value);
      return;
    }
  }
  properties.emplace_back(name, std::move(value));
}

// The pointer leads into the list itself, and a later Put that appends may move the entries, so
// the getters copy the value at once.
template <class T>
const T* Find(const Material::Properties<T>& properties, const std::string& name) {
  for (const auto& [key, stored] : properties) {
    if (key == name) return &stored;
  }
  return nullptr;
}

}  // namespace

Material::Material(std::string shaderName, BlendMode blendMode)
    : shader(std::move(shaderName)), blend(blendMode) {}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  Put(textures_, property, std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  const auto* found = Find(textures_, property);
  return found ? *found : nullptr;
}

void Material::SetColor(const std::string& property, const Color& color) {
  Put(colors_, property, color);
}

Color Material::GetColor(const std::string& property, const Color& fallback) const {
  const Color* found = Find(colors_, property);
  return found ? *found : fallback;
}

void Material::SetFloat(const std::string& property, float value) {
  Put(floats_, property, value);
}

float Material::GetFloat(const std::string& property, float fallback) const {
  const float* found = Find(floats_, property);
  return found ? *found : fallback;
}

bool Material::HasProperty(const std::string& property) const {
  // Looks for an entry, not a value: a texture set to null still counts here, though GetTexture
  // returns null for it.
  return Find(textures_, property) || Find(colors_, property) || Find(floats_, property);
}

}  // namespace Engine

/*
 * Stores a local pose and derives world values by walking up the parents on each call, with
 * nothing cached. Setters for world values convert back into the parent's space. Hierarchy changes
 * keep parent_, the parent's child list and the scene's root list in agreement, and SetParent
 * finishes by refreshing the active states below it.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the transform itself, so this refuses both self-parenting and cycles;
  // either would make the walks up the parents endless.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Cannot put '" + gameObject_.name + "' under its own descendant '" +
               parent->gameObject().name + "'");
    return;
  }
  // Read before Detach, because world values depend on the old parent.
  const vec3 worldPosition = position();
  const quat worldRotation = rotation();
  const vec3 worldScale = lossyScale();
  Detach();
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    gameObject_.scene().AddRoot(gameObject_);
  }
  if (worldPositionStays) {
    SetPositionAndRotation(worldPosition, worldRotation);
    const vec3 parentScale = parent_ ? parent_->lossyScale() : vec3(1);
    // A world scale of 6 under a parent scale of -2 gives 6 / 2 * -1 = -3, and -2 * -3 is 6 again.
    // For a parent scale of 0 the lower bound avoids dividing by zero and the sign makes the
    // result 0.
    localScale = worldScale / glm::max(glm::abs(parentScale), vec3(1e-12f)) * glm::sign(parentScale);
  }
  // Must follow the change of parent_, from which the active state is derived.
  gameObject_.RefreshActiveInHierarchy();
}

// Leaves the transform in neither a child list nor the root list. SetParent lists it again
// straight away; the scene's destruction leaves it out.
void Transform::Detach() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else {
    gameObject_.scene().RemoveRoot(gameObject_);
  }
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
  const size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name != head) continue;
    if (slash == std::string::npos) return child;
    // When the rest of the path is missing below this child, the search goes on to the next
    // sibling of the same name.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  // Objects without a parent count the scene's roots as their siblings.
  const auto& siblings = parent_ ? parent_->children_ : gameObject_.scene().RootTransforms();
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : gameObject_.scene().RootTransforms();
  std::erase(siblings, this);
  // The index refers to the list without this transform: in A, B, C, moving A to 1 gives B, A, C.
  // The largest valid index is therefore the size after removal.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // The clamp in SetSiblingIndex turns this large index into the last place.
  SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

mat4 Transform::localToWorldMatrix() const {
  // Applied from right to left: scale, then rotation, then translation. With scale 2 and position
  // x = 1, a local x of 1 becomes 1 * 2 + 1 = 3.
  mat4 local = glm::translate(mat4(1), localPosition) * glm::mat4_cast(localRotation) *
               glm::scale(mat4(1), localScale);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const vec3& world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const quat& world) {
  // Solves parent * local = world for local; normalizing keeps rounding errors out of the stored
  // rotation.
  localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale : localScale;
}

void Transform::SetLocalPositionAndRotation(const vec3& position, const quat& rotation) {
  localPosition = position;
  localRotation = rotation;
}

void Transform::SetPositionAndRotation(const vec3& position, const quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

vec3 Transform::TransformPoint(const vec3& local) const {
  // A w of 1 lets the translation apply.
  return vec3(localToWorldMatrix() * vec4(local, 1));
}

vec3 Transform::InverseTransformPoint(const vec3& world) const {
  return vec3(worldToLocalMatrix() * vec4(world, 1));
}

vec3 Transform::InverseTransformDirection(const vec3& world) const {
  // Only the rotation is undone, so scale does not change the vector's length.
  return glm::inverse(rotation()) * world;
}

vec3 Transform::TransformVector(const vec3& local) const {
  // A w of 0 drops the translation but keeps rotation and scale.
  return vec3(localToWorldMatrix() * vec4(local, 0));
}

void Transform::Rotate(const vec3& eulerDegrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would use the
  // parent's.
  localRotation = glm::normalize(localRotation * Euler(eulerDegrees));
}

void Transform::LookAt(const vec3& worldTarget, const vec3& worldUp) {
  const vec3 direction = worldTarget - position();
  // Compares the squared length, so a target within about 1e-6 units gives no usable direction and
  // the rotation is kept.
  if (glm::dot(direction, direction) > 1e-12f) SetRotation(LookRotation(direction, worldUp));
}

}  // namespace Engine

// The pose of a game object and its place in the hierarchy. Every game object owns exactly one.
// The local pose is plain data; world values are derived from the parents on demand. Re-parenting goes
// through SetParent, which keeps the hierarchy and the objects' active states consistent.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  vec3 localPosition{0};
  quat localRotation{1, 0, 0, 0};
  vec3 localScale{1};

  GameObject& gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  // Attaches under `parent` (none: the scene root). With worldPositionStays the world pose is kept,
  // otherwise the local pose is kept. Refused (with an error) when it would make a cycle.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // The descendant at a path of child names separated by "/", or none.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too

  mat4 localToWorldMatrix() const;
  mat4 worldToLocalMatrix() const;
  vec3 position() const;
  void SetPosition(const vec3& world);
  quat rotation() const;
  void SetRotation(const quat& world);
  vec3 lossyScale() const;  // the world scale, ignoring skew
  vec3 eulerAngles() const { return EulerAngles(rotation()); }
  vec3 localEulerAngles() const { return EulerAngles(localRotation); }
  void SetLocalEulerAngles(const vec3& degrees) { localRotation = Euler(degrees); }
  void SetLocalPositionAndRotation(const vec3& position, const quat& rotation);
  void SetPositionAndRotation(const vec3& position, const quat& rotation);

  vec3 forward() const { return rotation() * kForward; }
  vec3 up() const { return rotation() * kUp; }
  vec3 right() const { return rotation() * kRight; }
  vec3 TransformPoint(const vec3& local) const;
  vec3 InverseTransformPoint(const vec3& world) const;
  vec3 TransformDirection(const vec3& local) const { return rotation() * local; }
  vec3 InverseTransformDirection(const vec3& world) const;
  vec3 TransformVector(const vec3& local) const;
  void Rotate(const vec3& eulerDegrees);  // about the object's own axes
  void LookAt(const vec3& worldTarget, const vec3& worldUp = kUp);

 private:
  friend class GameObject;
  friend class Scene;
  void Detach();

  GameObject& gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace Engine

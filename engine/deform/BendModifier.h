// A bend deformer: curls a sheet-like mesh (lying in its local x-z plane, front towards +y) around a
// cylinder, so that part of it lifts off the surface it lies on. It sits next to a MeshRenderer, gives
// that renderer a mesh of its own and bends it from the rest shape whenever a setting changes; the
// renderer's bounds and a mesh collider on the object follow. It never moves the object itself.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshRenderer;
class TypeRegistry;

// The bend's geometry, in the mesh's local space. The bend axis is the direction d = (-cos r, 0, sin r)
// for a gizmo rotation of r degrees (0: towards -x, 90: towards +z): the direction the sheet is peeled
// towards. Along d the gizmo sits at gizmoPositionX; s = (vertex . d) - gizmoPositionX is a vertex's
// place relative to it. Vertices at s >= to stay where they are; those with s in [from, to] wrap
// around a cylinder that touches the sheet at s = to, with the radius (to - from) / angle, so that the
// region turns by exactly `angle`; those below `from` carry on straight from the end of the curl.
// Positive angles lift the sheet towards +y.
class BendModifier : public ComponentOf<BendModifier> {
 public:
  BendModifier() = default;
  // A copy bends its own copy of the mesh, from the rest shape it was copied with.
  BendModifier(const BendModifier& other);

  float angle = 160;         // degrees the bend region turns by; 180 folds the sheet back over itself
  float from = -0.6f;        // lower limit of the bend region, local units along d from the gizmo
  float to = 0;              // upper limit: where the sheet leaves the surface
  float gizmoPositionX = 0;  // the bend centre, local units along d
  float gizmoRotationY = 0;  // the bend axis, degrees about the local y axis

  // The bend axis d for the current gizmo rotation, in the mesh's local space (unit length).
  vec3 Axis() const;
  // Bends now if a setting changed since the last bend (it also happens once per frame, late, by
  // itself). Does nothing while disabled or without a valid mesh.
  void Apply();
  // The mesh being bent (the renderer's own copy), once it has been taken over; none before.
  const Mesh* mesh() const { return mesh_.get(); }
  // How many bends have run: a bend runs only when a setting changes.
  int deformCount() const { return deformCount_; }

  static void Register(TypeRegistry& types);

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Settings {
    float angle, from, to, position, rotation;
    bool operator==(const Settings&) const = default;
  };
  Settings Current() const { return {angle, from, to, gizmoPositionX, gizmoRotationY}; }
  bool TakeOverMesh();
  void CaptureRest(const Mesh& source);
  void PointColliderAt(const std::shared_ptr<Mesh>& original);
  void Deform();
  void RestoreRest();

  std::shared_ptr<Mesh> mesh_;       // this object's bent copy, given to its renderer
  std::shared_ptr<Mesh> inherited_;  // a copy's source mesh, whose rest shape came with the copy
  std::vector<vec3> restVertices_;
  std::vector<vec3> restNormals_;
  Settings applied_{};
  bool bent_ = false;      // the mesh shows applied_; false: it shows the rest shape or nothing yet
  bool reported_ = false;  // the missing or broken mesh has been logged
  int deformCount_ = 0;
};

}  // namespace Engine

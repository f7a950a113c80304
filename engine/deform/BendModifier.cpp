#include "engine/deform/BendModifier.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

// Below this many radians the bend is straight, and every vertex keeps its rest place.
constexpr float kStraight = 1e-5f;

// Everything about one bend that does not depend on the vertex.
struct BendFrame {
  vec3 axis;      // d, in the x-z plane
  float centre;   // gizmo position along d
  float to;       // where the curl starts, relative to the centre
  float length;   // arc length of the curl
  float radius;   // signed: negative curls towards -y
  float perUnit;  // radians turned per unit of arc length
  float sinEnd, cosEnd;
  float endAngle;
};

vec3 AxisFor(float rotationDegrees) {
  const float r = glm::radians(rotationDegrees);
  return vec3(-std::cos(r), 0, std::sin(r));
}

BendFrame MakeFrame(float angleDegrees, float from, float to, float centre, float rotationDegrees) {
  BendFrame f{};
  f.axis = AxisFor(rotationDegrees);
  f.centre = centre;
  f.to = to;
  f.length = std::max(to - from, 0.0f);
  f.endAngle = glm::radians(angleDegrees);
  f.radius = f.length / f.endAngle;
  f.perUnit = f.length > 0 ? f.endAngle / f.length : 0;
  f.sinEnd = std::sin(f.endAngle);
  f.cosEnd = std::cos(f.endAngle);
  return f;
}

// Bends one vertex: the sheet behind the gizmo rolls about the cylinder's axis, which lies `radius`
// above the line s = to; past the curl it runs on along the curl's last tangent. The normal turns with
// the point, which is exact for a flat sheet.
void BendVertex(const BendFrame& f, const vec3& restPoint, const vec3& restNormal, vec3& point,
                vec3& normal) {
  const float along = restPoint.x * f.axis.x + restPoint.z * f.axis.z;
  const float u = f.to - (along - f.centre);  // arc length into the curl
  if (u <= 0) {
    point = restPoint;
    normal = restNormal;
    return;
  }
  const bool onArc = u < f.length;
  const float s = onArc ? std::sin(u * f.perUnit) : f.sinEnd;
  const float c = onArc ? std::cos(u * f.perUnit) : f.cosEnd;
  const float past = onArc ? 0 : u - f.length;
  const float lever = f.radius - restPoint.y;
  const float newAlong = f.centre + f.to - lever * s - past * c;
  point = restPoint + f.axis * (newAlong - along);
  point.y = f.radius - lever * c + past * s;
  const float normalAlong = restNormal.x * f.axis.x + restNormal.z * f.axis.z;
  normal = restNormal + f.axis * (normalAlong * c + restNormal.y * s - normalAlong);
  normal.y = restNormal.y * c - normalAlong * s;
}

}  // namespace

BendModifier::BendModifier(const BendModifier& other)
    : ComponentOf<BendModifier>(other),
      angle(other.angle),
      from(other.from),
      to(other.to),
      gizmoPositionX(other.gizmoPositionX),
      gizmoRotationY(other.gizmoRotationY),
      inherited_(other.mesh_ ? other.mesh_ : other.inherited_),
      restVertices_(other.restVertices_),
      restNormals_(other.restNormals_) {}

void BendModifier::Register(TypeRegistry& types) {
  types.Component<BendModifier>("BendModifier")
      .Field("angle", &BendModifier::angle)
      .Field("from", &BendModifier::from)
      .Field("to", &BendModifier::to)
      .Field("gizmoPositionX", &BendModifier::gizmoPositionX)
      .Field("gizmoRotationY", &BendModifier::gizmoRotationY);
}

vec3 BendModifier::Axis() const {
  return AxisFor(gizmoRotationY);
}

void BendModifier::OnEnable() {
  bent_ = false;  // bend again at once, whatever the settings were before
}

void BendModifier::LateUpdate() {
  Apply();
}

void BendModifier::OnDisable() {
  RestoreRest();
}

void BendModifier::Apply() {
  if (!isActiveAndEnabled() || !TakeOverMesh()) return;
  if (bent_ && applied_ == Current()) return;
  Deform();
}

bool BendModifier::TakeOverMesh() {
  auto* renderer = gameObject().GetComponent<MeshRenderer>();
  if (renderer && renderer->mesh && renderer->mesh == mesh_) return true;
  const std::shared_ptr<Mesh> original = renderer ? renderer->mesh : nullptr;
  if (!original || !original->Problem().empty()) {
    if (!reported_) {
      Log::Error("BendModifier on '" + gameObject().name + "' has " +
                 (original ? "a broken mesh (" + original->Problem() + ")" : "no mesh renderer with a mesh") +
                 ": give the object a valid mesh to bend; it stays flat");
    }
    reported_ = true;
    return false;
  }
  // A copy made from a bent mesh keeps the rest shape it came with; any other mesh is taken as flat.
  if (original != inherited_ || restVertices_.size() != original->vertices().size()) CaptureRest(*original);
  inherited_.reset();
  mesh_ = std::make_shared<Mesh>(*original);
  renderer->mesh = mesh_;
  PointColliderAt(original);
  bent_ = false;
  reported_ = false;
  return true;
}

void BendModifier::CaptureRest(const Mesh& source) {
  restVertices_ = source.vertices();
  restNormals_ = source.normals();
  if (restNormals_.size() != restVertices_.size()) restNormals_.assign(restVertices_.size(), vec3(0, 1, 0));
}

void BendModifier::PointColliderAt(const std::shared_ptr<Mesh>& original) {
  // A collider with no mesh of its own reads the renderer's mesh; one that was given the same mesh as
  // the renderer must now hit the bent copy instead.
  for (MeshCollider* collider : gameObject().GetComponents<MeshCollider>()) {
    if (collider->sharedMesh == original) collider->sharedMesh = mesh_;
  }
}

void BendModifier::Deform() {
  applied_ = Current();
  const BendFrame frame = MakeFrame(angle, from, to, gizmoPositionX, gizmoRotationY);
  std::vector<vec3>& vertices = mesh_->EditVertices();
  std::vector<vec3>& normals = mesh_->EditNormals();
  normals.resize(vertices.size());  // a mesh without normals gets them here, once
  const size_t count = vertices.size();
  if (std::abs(frame.endAngle) < kStraight) {
    std::copy(restVertices_.begin(), restVertices_.end(), vertices.begin());
    std::copy(restNormals_.begin(), restNormals_.end(), normals.begin());
  } else {
    for (size_t i = 0; i < count; ++i)
      BendVertex(frame, restVertices_[i], restNormals_[i], vertices[i], normals[i]);
  }
  mesh_->bounds();  // refreshed now, so that renderer bounds and ray casts read it without a pass
  bent_ = true;
  ++deformCount_;
}

void BendModifier::RestoreRest() {
  if (!mesh_ || !bent_ || mesh_->vertices().size() != restVertices_.size()) return;
  mesh_->EditVertices() = restVertices_;
  mesh_->EditNormals() = restNormals_;
  bent_ = false;
}

}  // namespace Engine

#include "tools/models/ModelParts.h"

#include <cmath>

#include "engine/serialize/MaterialFile.h"
#include "engine/serialize/MeshForm.h"

namespace ModelParts {
namespace {

using Engine::MeshForm;

// Three decimals keep the files short and their diffs readable.
double Rounded(double value) {
  return std::round(value * 1000.0) / 1000.0;
}

json Vector(Engine::vec3 v) {
  return {Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}

void AddPose(json& object, const Pose& pose) {
  if (pose.position != Engine::vec3(0)) object["position"] = Vector(pose.position);
  if (pose.rotation != Engine::vec3(0)) object["rotation"] = Vector(pose.rotation);
  if (pose.scale != Engine::vec3(1)) object["scale"] = Vector(pose.scale);
}

}  // namespace

json Part(const std::string& name, json mesh, const std::vector<std::string>& materials, const Pose& pose) {
  json object = {{"name", name}};
  AddPose(object, pose);
  object["components"] = {{{"type", "MeshRenderer"}, {"mesh", std::move(mesh)}, {"materials", materials}}};
  return object;
}

json Group(const std::string& name, json children, const Pose& pose) {
  json object = {{"name", name}};
  AddPose(object, pose);
  object["children"] = std::move(children);
  return object;
}

json LitMaterial(const std::string& color) {
  return {{Engine::MaterialFile::kShader, "Lit"}, {Engine::Material::kBaseColor, color}};
}

json Sphere(double radius, int segments) {
  return {{MeshForm::kSphere, Rounded(radius)}, {MeshForm::kSegments, segments}};
}

json Cylinder(double bottomRadius, double topRadius, double height, int segments) {
  return {{MeshForm::kCylinder, {Rounded(bottomRadius), Rounded(topRadius), Rounded(height)}},
          {MeshForm::kSegments, segments}};
}

json Capsule(double radius, double height, int segments) {
  return {{MeshForm::kCapsule, {Rounded(radius), Rounded(height)}}, {MeshForm::kSegments, segments}};
}

json Lathe(const std::vector<Engine::vec2>& profile, int segments) {
  json points = json::array();
  for (const Engine::vec2 point : profile) points.push_back({Rounded(point.x), Rounded(point.y)});
  return {{MeshForm::kLathe, std::move(points)}, {MeshForm::kSegments, segments}};
}

}  // namespace ModelParts

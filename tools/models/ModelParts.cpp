#include "tools/models/ModelParts.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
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

json WithoutShadows(json object) {
  for (json& component : object["components"]) {
    if (component["type"] == "MeshRenderer") component["castShadows"] = false;
  }
  if (object["components"].empty()) object.erase("components");
  for (json& child : object["children"]) child = WithoutShadows(std::move(child));
  if (object["children"].empty()) object.erase("children");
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

json LitMaterial(const std::string& color, const std::string& texture, Engine::vec2 tiling) {
  json material = LitMaterial(color);
  material[Engine::Material::kBaseMap] = texture;
  if (tiling != Engine::vec2(1))
    material[Engine::MaterialFile::kTiling] = {Rounded(tiling.x), Rounded(tiling.y)};
  return material;
}

json UnlitMaterial(const std::string& texture) {
  return {{Engine::MaterialFile::kShader, "Unlit"}, {Engine::Material::kBaseMap, texture}};
}

json Box(Engine::vec3 size) {
  return {{MeshForm::kBox, Vector(size)}};
}

json Grid(double width, double height) {
  return {{MeshForm::kGrid, {Rounded(width), Rounded(height)}}};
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

// The outline of a centred puck of half-height `half` and `radius`, its two edges rounded by `corner`.
std::vector<Engine::vec2> RoundedProfile(float radius, float half, float corner) {
  std::vector<Engine::vec2> profile{{0, -half}};
  Engine::Mesh::AppendArc(profile, {radius - corner, -half + corner}, corner, -90, 0, 3);
  Engine::Mesh::AppendArc(profile, {radius - corner, half - corner}, corner, 0, 90, 3);
  profile.emplace_back(0, half);
  return profile;
}

json RoundedCylinder(double radius, double height, double corner, int segments) {
  const auto r = static_cast<float>(radius), half = static_cast<float>(height) / 2;
  return Lathe(RoundedProfile(r, half, std::min(static_cast<float>(corner), std::min(r, half))), segments);
}

json Ring(double radius, double thickness, int segments, int steps) {
  // Round the tube's section from below, outward, over the top and back in: the outside faces out.
  std::vector<Engine::vec2> profile;
  const float t = static_cast<float>(thickness) / 2;
  Engine::Mesh::AppendArc(profile, {static_cast<float>(radius), 0}, t, -90, 270, steps);
  return Lathe(profile, segments);
}

json RoundedBox(const std::string& name, Engine::vec3 size, double corner,
                const std::vector<std::string>& materials, const Pose& pose, int steps) {
  // The lathe's four corners lie on its radius: a radius of half the diagonal gives a unit square once
  // turned by 45 degrees. The group then stretches the square to the box's width and depth, so the
  // rounding is given in the unit square's terms, from the box's narrower side.
  const float width = std::min(size.x, size.z);
  const float across = std::min(0.45f, static_cast<float>(corner) / width);
  const float half = size.y / 2, rise = std::min(static_cast<float>(corner), half);
  std::vector<Engine::vec2> profile{{0, -half}};
  const float r = std::sqrt(0.5f);
  profile.emplace_back(r * (1 - 2 * across), -half);
  // Rounded on one radius vertically and another across: an elliptic quarter at each edge.
  const float step = 90.0f / static_cast<float>(std::max(steps, 1));
  for (int k = 1; k <= steps; ++k) {
    const float a = glm::radians(-90.0f + step * static_cast<float>(k));
    profile.emplace_back(r * (1 - 2 * across * (1 - std::cos(a))), -half + rise * (1 + std::sin(a)));
  }
  for (int k = 0; k <= steps; ++k) {
    const float a = glm::radians(step * static_cast<float>(k));
    profile.emplace_back(r * (1 - 2 * across * (1 - std::cos(a))), half - rise * (1 - std::sin(a)));
  }
  profile.emplace_back(0, half);
  json shape = Part("Shape", Lathe(profile, 4), materials, {Engine::vec3(0), Engine::vec3(0, 45, 0)});
  return Group(name, json::array({std::move(shape)}),
               {pose.position, pose.rotation, pose.scale * Engine::vec3(size.x, 1, size.z)});
}

}  // namespace ModelParts

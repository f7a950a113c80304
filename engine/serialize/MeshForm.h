// The inline form in which content files give a built-in mesh shape instead of naming a file:
//   {"sheet": [w, d], "cells": [x, z]}  flat in x-z, front up (Mesh::Sheet)
//   {"grid": [w, h], "cells": [x, y]}   flat in x-y, facing -z (Mesh::Grid)
//   {"box": [x, y, z]}                  (Mesh::Box)
//   {"cylinder": [bottomRadius, topRadius, height], "segments": n}   along y, a cone with a radius 0
//   {"sphere": radius, "segments": n}
//   {"capsule": [radius, height], "segments": n}
//   {"lathe": [[radius, y], ...], "segments": n}   a profile turned about y, from the bottom up
// The key names live here alone; the sticker bake writes them through these constants.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "nlohmann/json.hpp"

namespace Engine {

class ReadContext;
class TypeRegistry;

struct MeshForm {
  static constexpr const char* kSheet = "sheet";
  static constexpr const char* kGrid = "grid";
  static constexpr const char* kBox = "box";
  static constexpr const char* kCylinder = "cylinder";
  static constexpr const char* kSphere = "sphere";
  static constexpr const char* kCapsule = "capsule";
  static constexpr const char* kLathe = "lathe";
  static constexpr const char* kCells = "cells";
  static constexpr const char* kSegments = "segments";  // around a round shape; 24 when not given
  static constexpr int kMaxCells = 512;  // per side: guards against a typo allocating gigabytes
  static constexpr int kMaxProfilePoints = 256;

  // A new mesh of the form; none, with the problem recorded, when the form is not one of the above.
  static std::shared_ptr<Mesh> Read(const nlohmann::json& value, ReadContext& context);
  // Lets mesh fields (std::shared_ptr<Mesh>) be given in this form.
  static void Register(TypeRegistry& types);
};

}  // namespace Engine

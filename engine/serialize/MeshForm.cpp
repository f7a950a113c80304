/*
 * Turns the JSON description of a built-in shape into a new Mesh. Read picks the shape from the
 * key it finds, and the helpers check each number before a Mesh factory gets it, so a bad form
 * ends as a null pointer with a problem in the context. The helpers judge the FieldReading calls
 * by the context's error count before and after, so a step that records a problem counts as failed
 * even when it returns a value. Register plugs the same path into fields that hold a mesh.
 */
#include "engine/serialize/MeshForm.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/FieldReader.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

// Fills count floats and accepts them only if each is finite and above 0. After a false result,
// out may already hold some of the values, so callers drop it.
bool ReadSize(const nlohmann::json& value, float* out, int count, ReadContext& context) {
  const size_t errorsBefore = context.errors().size();
  FieldReading::ReadFloats(value, out, count, context);
  if (context.errors().size() != errorsBefore) return false;
  for (int i = 0; i < count; ++i) {
    // Written as !(x > 0) because NaN fails every comparison: x <= 0 would let it through.
    if (!(out[i] > 0) || !std::isfinite(out[i])) {
      context.Error("expected sizes above 0");
      return false;
    }
  }
  return true;
}

// Quads along each side; both 1 when the form gives none.
bool ReadCells(const nlohmann::json& form, int (&cells)[2], ReadContext& context) {
  // Without the key, cells is left untouched, so the caller's starting values stand.
  const auto found = form.find(MeshForm::kCells);
  if (found == form.end()) return true;
  ReadContext::Scope scope(context, std::string(".") + MeshForm::kCells);
  if (!FieldReading::IsArrayOfSize(*found, 2, context)) return false;
  const size_t errorsBefore = context.errors().size();
  // Both counts are read before the verdict, so the first one being wrong does not keep the second
  // from being looked at.
  for (size_t i = 0; i < 2; ++i) {
    long long count = 1;
    FieldReading::ReadInteger((*found)[i], count, 1, MeshForm::kMaxCells, context);
    cells[i] = static_cast<int>(count);
  }
  return context.errors().size() == errorsBefore;
}

// The form must contain key: operator[] on a const JSON object does not add a missing one, and
// looking it up is undefined.
std::shared_ptr<Mesh> ReadFlat(const nlohmann::json& form, const char* key, ReadContext& context) {
  vec2 size(1);
  {
    // This scope closes before the cells are read, so a problem there is placed at ".cells" and
    // not at ".sheet.cells".
    ReadContext::Scope scope(context, std::string(".") + key);
    if (!ReadSize(form[key], &size[0], 2, context)) return nullptr;
  }
  int cells[2] = {1, 1};
  if (!ReadCells(form, cells, context)) return nullptr;
  // The key is compared as text, not by pointer. {"grid": [2, 3], "cells": [4, 5]} becomes
  // Mesh::Grid((2, 3), 4, 5).
  Mesh mesh = std::string(key) == MeshForm::kSheet ? Mesh::Sheet(size, cells[0], cells[1])
                                                   : Mesh::Grid(size, cells[0], cells[1]);
  return std::make_shared<Mesh>(std::move(mesh));
}

// The result alone does not tell success from failure: the caller has to compare error counts. The
// lower limit is 3 because fewer sides cannot close a ring around the axis.
int ReadSegments(const nlohmann::json& form, ReadContext& context) {
  long long segments = 24;
  const auto found = form.find(MeshForm::kSegments);
  if (found == form.end()) return static_cast<int>(segments);
  ReadContext::Scope scope(context, std::string(".") + MeshForm::kSegments);
  FieldReading::ReadInteger(*found, segments, 3, MeshForm::kMaxCells, context);
  return static_cast<int>(segments);
}

// (radius, height) points: radii at least 0, heights any finite number.
bool ReadProfile(const nlohmann::json& value, std::vector<vec2>& profile, ReadContext& context) {
  // The size is checked before any point is read, so an overlong list costs nothing but its
  // message.
  if (!value.is_array() || value.size() < 2 || value.size() > MeshForm::kMaxProfilePoints) {
    context.Error("expected a list of 2 to " + std::to_string(MeshForm::kMaxProfilePoints) +
                  " [radius, height] points");
    return false;
  }
  const size_t errorsBefore = context.errors().size();
  for (const nlohmann::json& point : value) {
    vec2 p(0);
    FieldReading::ReadFloats(point, &p[0], 2, context);
    // Leaves at the first bad point, so a half-read one is never added. The profile may still hold
    // the points before it.
    if (context.errors().size() != errorsBefore) return false;
    if (!(p.x >= 0) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
      context.Error("expected radii of 0 or more");
      return false;
    }
    profile.push_back(p);
  }
  return true;
}

// A cylinder's radii may be 0 (a cone) as long as its height is above 0.
bool ReadCylinder(const nlohmann::json& value, float (&size)[3], ReadContext& context) {
  const size_t errorsBefore = context.errors().size();
  FieldReading::ReadFloats(value, size, 3, context);
  if (context.errors().size() != errorsBefore) return false;
  // With neither radius negative, their sum is 0 only if both are 0: [0, 1, 2] passes as a cone,
  // [0, 0, 2] does not.
  const bool radiiOk = size[0] >= 0 && size[1] >= 0 && size[0] + size[1] > 0;
  // One infinite value makes the whole sum infinite, so a single test covers all three. It also
  // turns down finite values so large that their sum overflows.
  if (radiiOk && size[2] > 0 && std::isfinite(size[0] + size[1] + size[2])) return true;
  context.Error("expected radii of 0 or more (not both 0) and a height above 0");
  return false;
}

// Expects key to be in the form and segments to be checked already. A key that is not the lathe,
// cylinder or sphere is read as a capsule, so a new round shape needs its own branch above that
// last step.
std::shared_ptr<Mesh> ReadRoundShape(const nlohmann::json& form, const char* key, int segments,
                                     ReadContext& context) {
  ReadContext::Scope scope(context, std::string(".") + key);
  const nlohmann::json& value = form[key];
  float size[3] = {1, 1, 1};
  if (std::string_view(key) == MeshForm::kLathe) {
    std::vector<vec2> profile;
    if (!ReadProfile(value, profile, context)) return nullptr;
    return std::make_shared<Mesh>(Mesh::Lathe(profile, segments));
  }
  if (std::string_view(key) == MeshForm::kCylinder) {
    if (!ReadCylinder(value, size, context)) return nullptr;
    return std::make_shared<Mesh>(Mesh::Cylinder(size[0], size[1], size[2], segments));
  }
  if (std::string_view(key) == MeshForm::kSphere) {
    // A bare radius is wrapped into a list of one, 0.5 into [0.5], to go through the same check as
    // the other sizes. A radius already given as a list is passed on as it is.
    if (!ReadSize(value.is_number() ? nlohmann::json::array({value}) : value, size, 1, context))
      return nullptr;
    return std::make_shared<Mesh>(Mesh::Sphere(size[0], segments));
  }
  if (!ReadSize(value, size, 2, context)) return nullptr;
  return std::make_shared<Mesh>(Mesh::Capsule(size[0], size[1], segments));
}

}  // namespace

std::shared_ptr<Mesh> MeshForm::Read(const nlohmann::json& value, ReadContext& context) {
  // An explicit null means no mesh and is not a problem, unlike the other null results here.
  if (value.is_null()) return nullptr;
  // The first shape key found in this order decides, so a form with both "sheet" and "box" is a
  // sheet.
  if (value.is_object() && value.contains(kSheet)) return ReadFlat(value, kSheet, context);
  if (value.is_object() && value.contains(kGrid)) return ReadFlat(value, kGrid, context);
  if (value.is_object() && value.contains(kBox)) {
    vec3 size(1);
    ReadContext::Scope scope(context, std::string(".") + kBox);
    if (!ReadSize(value[kBox], &size[0], 3, context)) return nullptr;
    return std::make_shared<Mesh>(Mesh::Box(size));
  }
  for (const char* round : {kCylinder, kSphere, kCapsule, kLathe}) {
    if (!value.is_object() || !value.contains(round)) continue;
    // The segments are read first, and a problem there ends the form before its dimensions are
    // looked at.
    const size_t errorsBefore = context.errors().size();
    const int segments = ReadSegments(value, context);
    return context.errors().size() == errorsBefore ? ReadRoundShape(value, round, segments, context)
                                                   : nullptr;
  }
  // Reached by an object without a shape key and by any string, number or list.
  context.Error(
      R"(expected a mesh as {"sheet": [w, d], "cells": [x, z]}, {"grid": [w, h], "cells": [x, y]}, {"box": [x, y, z]}, )"
      R"({"cylinder": [r1, r2, h]}, {"sphere": r}, {"capsule": [r, h]} or {"lathe": [[r, y], ...]})");
  return nullptr;
}

void MeshForm::Register(TypeRegistry& types) {
  // The field takes whatever Read returns, so a faulty form sets it to null instead of leaving its
  // earlier mesh.
  types.Reader<std::shared_ptr<Mesh>>("Mesh", [](const nlohmann::json& value, std::shared_ptr<Mesh>& out,
                                                 ReadContext& context) { out = Read(value, context); });
}

}  // namespace Engine

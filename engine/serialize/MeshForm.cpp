#include "engine/serialize/MeshForm.h"

#include <cmath>
#include <string>

#include "engine/serialize/FieldReader.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

bool ReadSize(const nlohmann::json& value, float* out, int count, ReadContext& context) {
  const size_t errorsBefore = context.errors().size();
  FieldReading::ReadFloats(value, out, count, context);
  if (context.errors().size() != errorsBefore) return false;
  for (int i = 0; i < count; ++i) {
    if (!(out[i] > 0) || !std::isfinite(out[i])) {
      context.Error("expected sizes above 0");
      return false;
    }
  }
  return true;
}

// Quads along each side; both 1 when the form gives none.
bool ReadCells(const nlohmann::json& form, int (&cells)[2], ReadContext& context) {
  const auto found = form.find(MeshForm::kCells);
  if (found == form.end()) return true;
  ReadContext::Scope scope(context, std::string(".") + MeshForm::kCells);
  if (!FieldReading::IsArrayOfSize(*found, 2, context)) return false;
  const size_t errorsBefore = context.errors().size();
  for (size_t i = 0; i < 2; ++i) {
    long long count = 1;
    FieldReading::ReadInteger((*found)[i], count, 1, MeshForm::kMaxCells, context);
    cells[i] = static_cast<int>(count);
  }
  return context.errors().size() == errorsBefore;
}

std::shared_ptr<Mesh> ReadFlat(const nlohmann::json& form, const char* key, ReadContext& context) {
  vec2 size(1);
  {
    ReadContext::Scope scope(context, std::string(".") + key);
    if (!ReadSize(form[key], &size[0], 2, context)) return nullptr;
  }
  int cells[2] = {1, 1};
  if (!ReadCells(form, cells, context)) return nullptr;
  Mesh mesh = std::string(key) == MeshForm::kSheet ? Mesh::Sheet(size, cells[0], cells[1])
                                                   : Mesh::Grid(size, cells[0], cells[1]);
  return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

std::shared_ptr<Mesh> MeshForm::Read(const nlohmann::json& value, ReadContext& context) {
  if (value.is_null()) return nullptr;
  if (value.is_object() && value.contains(kSheet)) return ReadFlat(value, kSheet, context);
  if (value.is_object() && value.contains(kGrid)) return ReadFlat(value, kGrid, context);
  if (value.is_object() && value.contains(kBox)) {
    vec3 size(1);
    ReadContext::Scope scope(context, std::string(".") + kBox);
    if (!ReadSize(value[kBox], &size[0], 3, context)) return nullptr;
    return std::make_shared<Mesh>(Mesh::Box(size));
  }
  context.Error(
      R"(expected a mesh as {"sheet": [w, d], "cells": [x, z]}, {"grid": [w, h], "cells": [x, y]} or {"box": [x, y, z]})");
  return nullptr;
}

void MeshForm::Register(TypeRegistry& types) {
  types.Reader<std::shared_ptr<Mesh>>("Mesh", [](const nlohmann::json& value, std::shared_ptr<Mesh>& out,
                                                 ReadContext& context) { out = Read(value, context); });
}

}  // namespace Engine

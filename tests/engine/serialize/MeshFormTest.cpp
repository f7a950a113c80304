/*
 * Feeds a table of JSON shape descriptions to MeshForm::Read. A good form must give a mesh with
 * the expected vertex count and size and no problems; a bad one must give no mesh and mark the
 * context as failed.
 */
#include "engine/serialize/MeshForm.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/serialize/ReadContext.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine::Testing {
namespace {

struct FormCase {
  const char* json;
  int vertices;  // 0: refused
  vec3 boundsSize;
};

TEST(MeshFormTest, BuildsEachShapeAndRefusesBadForms) {
  // No form here loads an asset, so the folder name is never needed.
  AssetDatabase assets("unused");
  // A flat shape has (cells + 1) vertices along each side: 64 by 64 cells give 65 * 65. Round
  // shapes count bands * 2 rings * (segments + 1), the extra one closing the seam: a cylinder of 8
  // segments has a side and two caps, 3 * 2 * 9 = 54. With one radius at zero a cap goes, and
  // without "segments" there are 24. Bounds are full widths, so a radius of 0.5 measures 1.
  const FormCase cases[] = {
      {R"({"sheet": [1.2, 1.2], "cells": [64, 64]})", 65 * 65, vec3(1.2f, 0, 1.2f)},
      {R"({"sheet": [2, 1]})", 4, vec3(2, 0, 1)},
      {R"({"grid": [2, 3], "cells": [2, 1]})", 6, vec3(2, 3, 0)},
      {R"({"box": [1, 2, 3]})", 24, vec3(1, 2, 3)},
      {R"({"sheet": [1, -1]})", 0, {}},
      {R"({"sheet": [1, 1], "cells": [0, 4]})", 0, {}},
      {R"({"sheet": [1, 1], "cells": [100000, 100000]})", 0, {}},
      {R"({"sheet": [1, 1], "cells": [2]})", 0, {}},
      {R"({"cylinder": [0.5, 0.5, 2], "segments": 8})", 3 * 2 * 9, vec3(1, 2, 1)},
      {R"({"cylinder": [0.5, 0, 1]})", 2 * 2 * 25, vec3(1, 1, 1)},
      {R"({"sphere": 0.5, "segments": 8})", 4 * 2 * 9, vec3(1, 1, 1)},
      {R"({"sphere": [0.5]})", 12 * 2 * 25, vec3(1, 1, 1)},
      {R"({"capsule": [0.25, 1], "segments": 8})", 5 * 2 * 9, vec3(0.5f, 1, 0.5f)},
      {R"({"lathe": [[0, 0], [1, 0], [0.5, 1]], "segments": 4})", 2 * 2 * 5, vec3(2, 1, 2)},
      {R"({"cylinder": [0, 0, 1]})", 0, {}},
      {R"({"cylinder": [1, 1]})", 0, {}},
      {R"({"sphere": -1})", 0, {}},
      {R"({"sphere": 1, "segments": 2})", 0, {}},
      {R"({"capsule": [1, "tall"]})", 0, {}},
      {R"({"lathe": [[1, 0]]})", 0, {}},
      {R"({"lathe": [[-1, 0], [1, 1]]})", 0, {}},
      {R"({"cone": 1})", 0, {}},
      {R"("Meshes/Cat")", 0, {}},
  };
  for (const FormCase& form : cases) {
    SCOPED_TRACE(form.json);
    // A new context for each form keeps one failure from marking the next.
    ReadContext context("test.json", assets, TypeRegistry::Global());
    const std::shared_ptr<Mesh> mesh = MeshForm::Read(nlohmann::json::parse(form.json), context);
    if (form.vertices == 0) {
      EXPECT_FALSE(mesh);
      EXPECT_TRUE(context.failed());
      continue;
    }
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(context.failed());
    EXPECT_EQ(mesh->vertexCount(), form.vertices);
    EXPECT_TRUE(mesh->Problem().empty());
    const vec3 size = mesh->bounds().size();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], form.boundsSize[axis], 1e-5f);
  }
}

}  // namespace
}  // namespace Engine::Testing

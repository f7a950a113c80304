#include "engine/deform/BendModifier.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCells = 64;

// A 1.2 × 1.2 sticker sheet lying in the x-z plane, front up, as stickers lie on their paper.
Mesh FlatSheet() {
  return Mesh::Sheet(vec2(1.2f), kCells, kCells);
}

class BendModifierTest : public Testing::EngineFixture {
 protected:
  BendModifierTest() {
    GameObject* object = scene().CreateObject("Sticker");
    renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(FlatSheet());
    rest = renderer->mesh;
    collider = object->AddComponent<MeshCollider>();
    bend = object->AddComponent<BendModifier>();
    bend->angle = 180;
    bend->from = -0.6f;
    bend->to = 0;
    bend->gizmoRotationY = 180;  // peel towards +x: the -x side lifts first
  }

  const std::vector<vec3>& Bent() const { return renderer->mesh->vertices(); }
  // The vertex of row `row`, column `column` of the grid (column 0 at x = -0.6).
  vec3 At(int column, int row = kCells / 2) const { return Bent()[column + row * (kCells + 1)]; }

  MeshRenderer* renderer = nullptr;
  MeshCollider* collider = nullptr;
  BendModifier* bend = nullptr;
  std::shared_ptr<Mesh> rest;
};

TEST_F(BendModifierTest, CentreDecidesWhichPartLifts) {
  struct Case {
    float centre;
    float firstFlatX;  // vertices from here on stay on the surface
  };
  const Case cases[] = {{-0.6f, -0.6f}, {-0.3f, -0.3f}, {0, 0}, {0.6f, 0.6f}};
  for (const Case& c : cases) {
    bend->gizmoPositionX = c.centre;
    Step();
    for (size_t i = 0; i < Bent().size(); ++i) {
      const vec3& restPoint = rest->vertices()[i];
      if (restPoint.x >= c.firstFlatX + 1e-4f) {
        EXPECT_EQ(Bent()[i], restPoint) << "centre " << c.centre << ", vertex " << i;
      } else if (restPoint.x < c.firstFlatX - 1e-4f) {
        EXPECT_GT(Bent()[i].y, 0) << "centre " << c.centre << ", vertex " << i;
      }
    }
  }
}

TEST_F(BendModifierTest, CurlFollowsItsCylinderAndKeepsTheSheetsLength) {
  bend->gizmoPositionX = 0.6f;  // the whole sheet is behind the centre
  Step();
  const float radius = 0.6f / kPi;
  // On the arc (the first 0.6 behind the centre) every point lies on the cylinder about (0.6, radius).
  for (int column = kCells / 2; column <= kCells; ++column) {
    const vec3 p = At(column);
    EXPECT_NEAR(std::hypot(p.x - 0.6f, p.y - radius), radius, 1e-4f) << column;
  }
  // Past the arc, a half turn has folded the sheet back: flat, upside down, 2 radii up, pointing +x.
  EXPECT_NEAR(At(0).y, 2 * radius, 1e-4f);
  EXPECT_NEAR(At(0).x, 0.6f + 0.6f, 1e-4f);
  EXPECT_NEAR(glm::distance(renderer->mesh->normals()[kCells / 2 * (kCells + 1)], vec3(0, -1, 0)), 0, 1e-4f);
  // Bending does not stretch: neighbours keep their distance (a chord is a little shorter than its arc).
  const float cell = 1.2f / kCells;
  for (int column = 0; column < kCells; ++column) {
    EXPECT_NEAR(glm::distance(At(column), At(column + 1)), cell, cell * 1e-3f) << column;
  }
}

TEST_F(BendModifierTest, NormalsStayUnitAndAgreeWithTheBentTriangles) {
  bend->gizmoPositionX = 0.2f;
  bend->gizmoRotationY = 150;  // a diagonal pull, so that both x and z matter
  bend->angle = 130;
  Step();
  Mesh fromTriangles = *renderer->mesh;
  fromTriangles.RecalculateNormals();
  const auto& normals = renderer->mesh->normals();
  for (size_t i = 0; i < normals.size(); ++i) {
    EXPECT_NEAR(glm::length(normals[i]), 1, 1e-4f) << i;
    EXPECT_GT(glm::dot(normals[i], fromTriangles.normals()[i]), 0.99f) << i;
  }
}

TEST_F(BendModifierTest, RotationTurnsTheAxisTheSheetPeelsAlong) {
  struct Case {
    float rotation;
    vec3 liftsFirst;  // the corner of the sheet that a centre just inside the edge lifts
    vec3 staysDown;
  };
  const Case cases[] = {
      {180, {-0.6f, 0, 0}, {0.6f, 0, 0}},  // towards +x
      {0, {0.6f, 0, 0}, {-0.6f, 0, 0}},    // towards -x
      {90, {0, 0, -0.6f}, {0, 0, 0.6f}},   // towards +z
      {270, {0, 0, 0.6f}, {0, 0, -0.6f}},  // towards -z
  };
  bend->gizmoPositionX = -0.4f;
  for (const Case& c : cases) {
    bend->gizmoRotationY = c.rotation;
    Step();
    float liftedY = 0, downY = 1;
    for (size_t i = 0; i < Bent().size(); ++i) {
      if (glm::distance(rest->vertices()[i], c.liftsFirst) < 1e-4f) liftedY = Bent()[i].y;
      if (glm::distance(rest->vertices()[i], c.staysDown) < 1e-4f) downY = Bent()[i].y;
    }
    EXPECT_GT(liftedY, 0.05f) << c.rotation;
    EXPECT_EQ(downY, 0) << c.rotation;
  }
}

TEST_F(BendModifierTest, SignAndLimitsShapeTheCurl) {
  bend->gizmoPositionX = 0.6f;
  struct Case {
    const char* what;
    float angle, from, to;
    float farEdgeY;  // height of the sheet's -x edge, 1.2 behind the centre
  };
  const Case cases[] = {
      {"straight", 0, -0.6f, 0, 0},
      {"a quarter turn stands the rest up", 90, -0.6f, 0, 0.6f * 2 / kPi + 0.6f},
      {"downwards", -90, -0.6f, 0, -(0.6f * 2 / kPi + 0.6f)},
      {"no region folds sharply", 90, 0, 0, 1.2f},
      {"the curl starts later", 180, -0.3f, -0.3f, 0},
  };
  for (const Case& c : cases) {
    bend->angle = c.angle;
    bend->from = c.from;
    bend->to = c.to;
    Step();
    EXPECT_NEAR(At(0).y, c.farEdgeY, 1e-4f) << c.what;
  }
}

TEST_F(BendModifierTest, BendsOnlyWhenASettingChanges) {
  Step(1.0f / 60, 5);
  EXPECT_EQ(bend->deformCount(), 1);  // the first frame shows the settings once
  const uint64_t version = renderer->mesh->version();
  Step(1.0f / 60, 5);
  EXPECT_EQ(renderer->mesh->version(), version);
  bend->gizmoPositionX = 0.1f;
  bend->gizmoRotationY = 170;
  Step();
  EXPECT_EQ(bend->deformCount(), 2);  // two changes in one frame, one bend
  bend->Apply();
  EXPECT_EQ(bend->deformCount(), 2);
  bend->from = -0.3f;
  bend->Apply();  // at once, without waiting for the frame's end
  EXPECT_EQ(bend->deformCount(), 3);
}

TEST_F(BendModifierTest, DisabledLiesFlatAndCostsNothing) {
  bend->gizmoPositionX = 0.3f;
  Step();
  ASSERT_GT(renderer->bounds().max().y, 0.1f);
  bend->SetEnabled(false);
  EXPECT_EQ(Bent(), rest->vertices());
  EXPECT_EQ(renderer->mesh->normals(), rest->normals());
  const int bends = bend->deformCount();
  bend->gizmoPositionX = 0.5f;
  Step(1.0f / 60, 3);
  EXPECT_EQ(bend->deformCount(), bends);
  EXPECT_NEAR(renderer->bounds().max().y, 0, 1e-6f);
  bend->SetEnabled(true);
  Step();
  EXPECT_EQ(bend->deformCount(), bends + 1);
  EXPECT_GT(renderer->bounds().max().y, 0.1f);
}

TEST_F(BendModifierTest, BendsItsOwnCopyAndRayCastsHitTheCurl) {
  bend->gizmoPositionX = 0.6f;
  Step();
  EXPECT_NE(renderer->mesh, rest);
  EXPECT_EQ(rest->vertices(), FlatSheet().vertices());  // the shared asset is untouched
  // Straight down through where the folded-back sheet now lies, above the surface.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(vec3(1.0f, 5, 0), vec3(0, -1, 0)), hit));
  EXPECT_NEAR(hit.point.y, 2 * 0.6f / kPi, 1e-3f);
  EXPECT_EQ(hit.collider.get(), collider);
}

TEST_F(BendModifierTest, ColliderGivenTheRenderersMeshFollowsTheBend) {
  collider->sharedMesh = rest;
  bend->gizmoPositionX = 0.6f;
  Step();
  EXPECT_EQ(collider->sharedMesh, renderer->mesh);
}

TEST_F(BendModifierTest, CopyOfABentStickerStartsFromTheRestShape) {
  bend->gizmoPositionX = 0.3f;
  Step();
  const std::vector<vec3> originalBent = Bent();
  GameObject* copy = scene().Instantiate(renderer->gameObject());
  auto* copyBend = copy->GetComponent<BendModifier>();
  auto* copyRenderer = copy->GetComponent<MeshRenderer>();
  copyBend->gizmoPositionX = -0.6f;  // nothing lifted
  Step();
  EXPECT_NE(copyRenderer->mesh, renderer->mesh);
  EXPECT_EQ(copyRenderer->mesh->vertices(), rest->vertices());
  EXPECT_EQ(Bent(), originalBent);
}

TEST_F(BendModifierTest, MissingMeshIsReportedOnceAndNothingBends) {
  GameObject* bare = scene().CreateObject("Bare");
  auto* lonely = bare->AddComponent<BendModifier>();
  Step(1.0f / 60, 3);
  EXPECT_EQ(lonely->deformCount(), 0);
  const auto errors = LogLines(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("BendModifier on 'Bare' has no mesh renderer with a mesh"), std::string::npos);
}

}  // namespace
}  // namespace Engine

/*
 * Casts rays at box and mesh colliders and compares the hits with distances worked out from where
 * the objects stand. Box and Sticker place the targets, and most tests reuse the same ray from the
 * origin along +z. The first group covers boxes, filters and the order of several hits. The second
 * covers meshes, which also report a texture coordinate and a triangle, and must follow their
 * renderer's vertices as these move.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

constexpr int kStickerLayer = 9;

class RaycastTest : public Testing::EngineFixture {
 protected:
  // The position is the centre of the box. With the default size of 1 its near face is half a unit
  // closer to the origin.
  BoxCollider* Box(const std::string& name, vec3 position, int layer = 0) {
    GameObject* object = scene().CreateObject(name);
    object->layer = layer;
    object->transform().localPosition = position;
    return object->AddComponent<BoxCollider>();
  }
  // A 2 × 2 grid facing -z at `position`, drawn and hit through its renderer's mesh.
  MeshRenderer* Sticker(vec3 position) {
    GameObject* object = scene().CreateObject("Sticker");
    object->layer = kStickerLayer;
    object->transform().localPosition = position;
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(Mesh::Grid(vec2(2, 2), 8, 8));
    object->AddComponent<MeshCollider>();
    return renderer;
  }
  const Ray forward{vec3(0), kForward};
};

TEST_F(RaycastTest, BoxHitReportsPointNormalDistanceAndObject) {
  BoxCollider* box = Box("Box", vec3(0, 0, 5));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  // The centre at 5 less half the depth of 1.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  EXPECT_NEAR(glm::distance(hit.point, vec3(0, 0, 4.5f)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(hit.normal, vec3(0, 0, -1)), 0, 1e-5f);
  EXPECT_EQ(hit.gameObject(), &box->gameObject());
}

TEST_F(RaycastTest, BoxTurnsAndScalesWithItsObject) {
  BoxCollider* box = Box("Box", vec3(0, 0, 10));
  // Size and scale multiply: 2 × 2 = 4 along z. The quarter turn lays that length along x, from -2
  // to 2, and leaves a depth of 1 along the ray, so the near face is at 10 - 0.5 = 9.5. The rays
  // at x = 1.9 and 2.1 pass on either side of the edge.
  box->size = vec3(1, 1, 2);
  box->transform().localScale = vec3(1, 1, 2);          // 4 deep
  box->transform().localRotation = AngleAxis(90, kUp);  // now 4 wide, 1 deep
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
  EXPECT_TRUE(Physics::Raycast(Ray(vec3(1.9f, 0, 0), kForward), hit));
  EXPECT_FALSE(Physics::Raycast(Ray(vec3(2.1f, 0, 0), kForward), hit));
}

TEST_F(RaycastTest, MaskLengthAndStateDecideWhatIsHit) {
  BoxCollider* box = Box("Box", vec3(0, 0, 5), kStickerLayer);
  RaycastHit hit;
  struct Case {
    const char* what;
    float length;
    int mask;
    bool hits;
  };
  // The near face is at 4.5, so the lengths 4.4 and 4.6 lie just short of it and just beyond it.
  const Case cases[] = {
      {"the box's layer", Physics::kInfinity, Physics::LayerMask(kStickerLayer), true},
      {"another layer", Physics::kInfinity, Physics::LayerMask(12), false},
      {"too short", 4.4f, Physics::kAllLayers, false},
      {"just long enough", 4.6f, Physics::kAllLayers, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Physics::Raycast(forward, hit, c.length, c.mask), c.hits) << c.what;
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(forward, hit));
  // Enabled again first, so that the next miss can come from the inactive object alone.
  box->SetEnabled(true);
  box->gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(forward, hit));
}

TEST_F(RaycastTest, RayStartingInsideABoxDoesNotHitIt) {
  Box("Box", vec3(0));
  RaycastHit hit;
  // The ray starts at the box's centre. The far face it leaves through, at 0.5, does not count as
  // a hit.
  EXPECT_FALSE(Physics::Raycast(forward, hit));
}

TEST_F(RaycastTest, SeveralHitsComeNearestFirstUpToTheBuffer) {
  // Created out of order, so that the order of creation cannot pass for the order of distance.
  Box("Far", vec3(0, 0, 30));
  Box("Near", vec3(0, 0, 10));
  Box("Middle", vec3(0, 0, 20));
  // The buffer's size, not its capacity, limits the count. With three boxes in line it must keep
  // the two nearest, not the first two made.
  std::vector<RaycastHit> buffer(2);
  ASSERT_EQ(Physics::RaycastNonAlloc(forward, buffer), 2);
  EXPECT_EQ(buffer[0].gameObject()->name, "Near");
  EXPECT_EQ(buffer[1].gameObject()->name, "Middle");
  const auto all = Physics::RaycastAll(forward);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].gameObject()->name, "Far");
  std::vector<RaycastHit> none;
  EXPECT_EQ(Physics::RaycastNonAlloc(forward, none), 0);
}

TEST_F(RaycastTest, MeshHitInterpolatesTheTextureCoordinate) {
  Sticker(vec3(0, 0, 3));
  struct Case {
    vec2 at;
    vec2 uv;
  };
  // The grid runs from -1 to 1 on both axes, so uv = (at + 1) / 2: x = 0.5 gives 0.75 and y =
  // -0.25 gives 0.375.
  const Case cases[] = {
      {{0, 0}, {0.5f, 0.5f}}, {{-0.9f, -0.9f}, {0.05f, 0.05f}}, {{0.5f, -0.25f}, {0.75f, 0.375f}}};
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(vec3(c.at, 0), kForward), hit, Physics::kInfinity,
                                 Physics::LayerMask(kStickerLayer)));
    EXPECT_NEAR(glm::distance(hit.textureCoord, c.uv), 0, 1e-5f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(hit.distance, 3, 1e-5f);
    EXPECT_GE(hit.triangleIndex, 0);
  }
  RaycastHit miss;
  // The grid ends at x = 1, so 1.1 passes beside it.
  EXPECT_FALSE(Physics::Raycast(Ray(vec3(1.1f, 0, 0), kForward), miss));
}

TEST_F(RaycastTest, MeshHitFromBehindAndOnATurnedObject) {
  MeshRenderer* sticker = Sticker(vec3(0, 0, 3));
  sticker->transform().localRotation = AngleAxis(90, kRight);  // now lying flat, facing up
  sticker->transform().localPosition = vec3(0, -1, 3);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(vec3(0.5f, 5, 3), -kUp), hit));
  // From y = 5 down to the sheet at y = -1.
  EXPECT_NEAR(hit.distance, 6, 1e-4f);
  EXPECT_NEAR(glm::distance(hit.normal, kUp), 0, 1e-4f);
  ASSERT_TRUE(Physics::Raycast(Ray(vec3(0.5f, -5, 3), kUp), hit));  // the back side is hit too
  // The normal turns towards the side the ray comes from, while the texture coordinate stays that
  // of the surface: x = 0.5 still gives 0.75.
  EXPECT_NEAR(glm::distance(hit.normal, -kUp), 0, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
}

TEST_F(RaycastTest, MeshColliderFollowsTheDeformedVertices) {
  MeshRenderer* sticker = Sticker(vec3(0, 0, 3));
  // Another instance owns its own copy: bending this one must not move the other.
  MeshRenderer* other = Sticker(vec3(5, 0, 3));
  // The renderer gets a new mesh after its collider was added, and the vertices are then moved in
  // place from z = 3 to z = 2. A hit at 2 shows that the collider uses the renderer's present mesh
  // and not the one it first saw.
  sticker->mesh = std::make_shared<Mesh>(*sticker->mesh);
  for (vec3& v : sticker->mesh->EditVertices()) v.z -= 1;  // lifted towards the camera
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_NEAR(hit.distance, 2, 1e-5f);
  ASSERT_TRUE(Physics::Raycast(Ray(vec3(5, 0, 0), kForward), hit));
  EXPECT_NEAR(hit.distance, 3, 1e-5f);
  EXPECT_EQ(hit.gameObject(), &other->gameObject());
}

TEST_F(RaycastTest, KeptHitReadsAsNoneOnceTheObjectIsDestroyed) {
  BoxCollider* box = Box("Box", vec3(0, 0, 5));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  scene().Destroy(&box->gameObject());
  // The destroyed box must not be used after this step. The kept hit gives null instead of a
  // pointer to the dead object.
  Step();
  EXPECT_EQ(hit.gameObject(), nullptr);
  EXPECT_FALSE(Physics::Raycast(forward, hit));
}

TEST_F(RaycastTest, BrokenMeshIsNotHit) {
  MeshRenderer* sticker = Sticker(vec3(0, 0, 3));
  // The last index lies far beyond the grid's vertices, so the mesh has to be refused before a
  // triangle is looked up.
  sticker->mesh->SetIndices({0, 1, 100000});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(forward, hit));
}

}  // namespace
}  // namespace Engine

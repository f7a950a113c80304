// The lit shader in a real window: light adds up in linear light, so a surface whose light sums to one
// shows its own colour; textures repeat by their material's tiling; and the main light's shadow map
// darkens what lies behind a caster, only where shadows are asked for, and follows every change of the
// casters and the light though the map is kept while they keep still.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/WindowFixture.h"

namespace Engine {
namespace {

class GlLightingTest : public Testing::WindowFixture {
 protected:
  // A light shining along `forward`, whose direct and ambient light sum to `direct` and `ambient` of
  // white in linear light.
  Light* Sun(vec3 forward, float direct, float ambient) {
    auto* light = scene().CreateObject("Sun")->AddComponent<Light>();
    light->transform().localRotation = LookRotation(forward);
    light->intensity = direct;
    light->ambient = Color(ambient, ambient, ambient).gamma();
    return light;
  }
  static std::shared_ptr<Material> Lit(Color color) {
    auto material = std::make_shared<Material>("Lit");
    material->SetColor(color);
    return material;
  }
  // What the lit shader makes of `albedo` lit by `light` of white, in linear light.
  static Color32 Expected(Color albedo, float light) {
    const Color linear = albedo.linear();
    return Color32(Color(linear.r * light, linear.g * light, linear.b * light).gamma());
  }
};

TEST_F(GlLightingTest, ASurfaceWhoseLightSumsToOneShowsItsOwnColour) {
  const Color cream = Color::FromHex("#F8F0E3"), wood = Color::FromHex("#C8A27A");
  MeshRenderer* wall = Wall({Lit(cream)});
  Light* sun = Sun(kForward, 0.55f, 0.45f);  // straight at the wall, which faces the camera
  ExpectPixel(*Frame(), 100, 100, Color32(cream), 1);
  wall->GetMaterial(0)->SetColor(wood);
  ExpectPixel(*Frame(), 100, 100, Color32(wood), 1);
  // At 60 degrees the direct light halves: the sum is taken in linear light, not on the screen's values.
  sun->transform().localRotation = LookRotation(vec3(0, -std::sqrt(3.0f), 1));
  ExpectPixel(*Frame(), 100, 100, Expected(wood, 0.45f + 0.55f * 0.5f), 2);
}

// A checker of two texels repeated four times across the wall, seen a texel either side of the middle:
// clamped, both would show the last texel.
TEST_F(GlLightingTest, ATiledMaterialRepeatsItsTexture) {
  auto checker = std::make_shared<Texture>(2, 1, false);
  checker->filter = FilterMode::Point;
  checker->SetPixel(0, 0, Color32(255, 0, 0));
  checker->SetPixel(1, 0, Color32(0, 0, 255));
  auto material = Flat(kWhite);
  material->SetMainTexture(checker);
  material->tiling = vec2(4, 1);
  Wall({material});
  // The wall is 4 wide at depth 1, the view 1.15: a repeat is one unit, about 173 pixels.
  const auto shot = Frame();
  ExpectPixel(*shot, 100 + 43, 100, {255, 0, 0});
  ExpectPixel(*shot, 100 - 43, 100, {0, 0, 255});
  EXPECT_EQ(checker->wrap, WrapMode::Clamp) << "the texture itself is left as it was";
}

class GlShadowTest : public GlLightingTest {
 protected:
  // A floor seen from above and in front, a box floating over its middle, the light straight down.
  void SetUp() override {
    GlLightingTest::SetUp();
    floor_ = scene().CreateObject("Floor")->AddComponent<MeshRenderer>();
    floor_->mesh = std::make_shared<Mesh>(Mesh::Sheet(vec2(20, 20)));
    floor_->SetSharedMaterials({Lit(kFloorColor)});
    floor_->castShadows = false;
    box_ = scene().CreateObject("Box")->AddComponent<MeshRenderer>();
    box_->mesh = std::make_shared<Mesh>(Mesh::Box(vec3(1)));
    box_->transform().localPosition = vec3(0, 1.5f, 0);
    box_->SetSharedMaterials({Lit(kWhite)});
    camera_->transform().localPosition = vec3(0, 4, -4);
    camera_->transform().localRotation = LookRotation(vec3(0, -4, 4));
    sun_ = Sun(vec3(0, -1, 0), 0.6f, 0.4f);
    sun_->shadowStrength = 0.5f;
  }

  const Color kFloorColor{0.8f, 0.8f, 0.8f};
  // The floor under the box is at the middle of the screen; beside the box it is in the sun.
  const glm::ivec2 under{100, 100}, beside{100 + 70, 100};
  MeshRenderer* floor_ = nullptr;
  MeshRenderer* box_ = nullptr;
  Light* sun_ = nullptr;
};

TEST_F(GlShadowTest, ACasterShadowsTheFloorOnlyWhereShadowsAreAskedFor) {
  const Color floorColor = kFloorColor;
  MeshRenderer* box = box_;
  Light* sun = sun_;
  const auto lit = Frame();
  ExpectPixel(*lit, under.x, under.y, Expected(floorColor, 1), 2);
  sun->shadows = true;
  const auto shadowed = Frame();
  ExpectPixel(*shadowed, under.x, under.y, Expected(floorColor, 0.4f + 0.6f * 0.5f), 2);
  ExpectPixel(*shadowed, beside.x, beside.y, Expected(floorColor, 1), 2);
  box->castShadows = false;
  ExpectPixel(*Frame(), under.x, under.y, Expected(floorColor, 1), 2);
}

// The map is kept while the view and the casters keep still: every change that moves the shadow must
// still show in the very next frame, and undoing it must bring the shadow back.
TEST_F(GlShadowTest, TheKeptMapFollowsEveryChangeOfTheCastersAndTheLight) {
  sun_->shadows = true;
  const Color32 shadowed = Expected(kFloorColor, 0.4f + 0.6f * 0.5f);
  const auto shift = [](Mesh& mesh, float dx) {
    for (vec3& v : mesh.EditVertices()) v.x += dx;
  };
  const quat down = sun_->transform().localRotation;
  std::shared_ptr<Mesh> kept;
  const struct {
    const char* change;
    std::function<void()> apply, undo;
    float light = 1;  // on the floor under the box once changed
  } cases[] = {
      {"the caster moves away", [&] { box_->transform().localPosition.x += 3; },
       [&] { box_->transform().localPosition.x -= 3; }},
      {"the caster's mesh is bent away", [&] { shift(*box_->mesh, 3); }, [&] { shift(*box_->mesh, -3); }},
      {"the caster is disabled", [&] { box_->SetEnabled(false); }, [&] { box_->SetEnabled(true); }},
      {"the caster's mesh is replaced",
       [&] {
         kept = box_->mesh;
         box_->mesh = std::make_shared<Mesh>(*kept);
         shift(*box_->mesh, 3);
       },
       [&] { box_->mesh = kept; }},
      {"the light turns", [&] { sun_->transform().localRotation = LookRotation(vec3(1, -1, 0)); },
       [&] { sun_->transform().localRotation = down; }, 0.4f + 0.6f * std::sqrt(0.5f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    ExpectPixel(*Frame(), under.x, under.y, shadowed, 2);
    ExpectPixel(*Frame(), under.x, under.y, shadowed, 2);  // nothing changed: the kept map
    c.apply();
    ExpectPixel(*Frame(), under.x, under.y, Expected(kFloorColor, c.light), 2);
    c.undo();
    ExpectPixel(*Frame(), under.x, under.y, shadowed, 2);
  }
}

}  // namespace
}  // namespace Engine

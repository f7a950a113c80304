// The cached view of what keeps still in a real window: a frame drawn from it shows, pixel for pixel,
// what the same scene drawn whole shows, whatever moves in front of, behind or between the still
// parts, and whatever changes about them, the camera or the window; and it is used where it can be.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/SdlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/WindowFixture.h"

namespace Engine {
namespace {

class GlViewCacheTest : public Testing::WindowFixture {
 protected:
  WindowOptions Options() const override {
    WindowOptions options = WindowFixture::Options();
    options.viewCache = true;
    return options;
  }
  void SetUp() override {
    WindowFixture::SetUp();
    if (!IsSkipped() && !backend().SetViewCache(true))
      GTEST_SKIP() << "a multisampled window has no view cache";
  }
  SdlBackend& backend() { return static_cast<SdlBackend&>(runtime_->backend()); }

  // A square of side `size` at `position`, facing the camera, of one colour.
  MeshRenderer* Quad(vec3 position, float size, std::shared_ptr<Material> material) {
    auto* quad = scene().CreateObject("Quad")->AddComponent<MeshRenderer>();
    quad->transform().localPosition = position;
    quad->mesh = std::make_shared<Mesh>(Mesh::Grid(vec2(size), 2, 2));
    quad->SetSharedMaterials({std::move(material)});
    return quad;
  }
  static std::shared_ptr<Material> Lit(Color color) {
    auto material = std::make_shared<Material>("Lit");
    material->SetColor(color);
    return material;
  }
  // A sun shining down and forward whose shadows fall on a floor seen from above, and the floor.
  MeshRenderer* ShadowedFloor() {
    auto* light = scene().CreateObject("Sun")->AddComponent<Light>();
    light->transform().localRotation = LookRotation(vec3(0.7f, -1, 0.3f));
    light->shadows = true;
    light->shadowStrength = 0.6f;
    auto* floor = scene().CreateObject("Floor")->AddComponent<MeshRenderer>();
    floor->mesh = std::make_shared<Mesh>(Mesh::Sheet(vec2(20, 20), 4, 4));
    floor->SetSharedMaterials({Lit(Color(0.8f, 0.75f, 0.7f))});
    floor->castShadows = false;
    camera_->transform().localPosition = vec3(0, 4, -4);
    camera_->transform().localRotation = LookRotation(vec3(0, -4, 4));
    return floor;
  }
};

class GlViewCacheCases;

// What a case puts in the scene; then, before each frame, what it changes (frame counts from 0).
struct Case {
  std::string name;
  std::function<std::function<void(int)>(GlViewCacheCases&)> build;
  bool cached;  // whether the last frame is drawn from the cached view
};

constexpr int kFrames = 8;  // frames before the one compared: the still parts have settled long since

class GlViewCacheCases : public GlViewCacheTest, public ::testing::WithParamInterface<Case> {
 public:
  using GlViewCacheTest::Flat;
  using GlViewCacheTest::kSize;
  using GlViewCacheTest::Lit;
  using GlViewCacheTest::Quad;
  using GlViewCacheTest::ShadowedFloor;
  using GlViewCacheTest::Wall;
  Camera& camera() { return *camera_; }
  // Makes the window lower and waits until the backend has taken the new size.
  void ShrinkWindow() {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), kSize, kSize - 40);
    for (int i = 0; i < 200 && backend().gameArea().height != kSize - 40; ++i) {
      SDL_Delay(5);
      backend().PollEvents();
    }
    ASSERT_EQ(backend().gameArea().height, kSize - 40);
  }
};

std::vector<Case> Cases() {
  const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
  const auto half = [](Color c) { return Color(c.r, c.g, c.b, 0.5f); };
  const auto nothing = [](int) {};
  // Across the view, left to right, one step a frame.
  const auto sweep = [](MeshRenderer* renderer, float z) {
    return
        [renderer, z](int frame) { renderer->transform().localPosition = vec3(-1.2f + 0.3f * frame, 0, z); };
  };
  return {
      {"StillView",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Flat(red)}, 3);
         t.Quad(vec3(0.3f, 0, 2), 1, t.Lit(green));
         return nothing;
       },
       true},
      {"MovingInFrontOfStill",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Lit(red)}, 3);
         t.Quad(vec3(0, 0.2f, 2), 1.2f, t.Flat(green));
         return sweep(t.Quad(vec3(0), 0.8f, t.Flat(blue)), 1.5f);
       },
       true},
      {"MovingBehindStill",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Lit(red)}, 3);
         t.Quad(vec3(0, 0.2f, 1.5f), 1.2f, t.Flat(green));
         return sweep(t.Quad(vec3(0), 1.4f, t.Flat(blue)), 2);
       },
       true},
      {"MovingOnAStillWallTiesByOrder",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Flat(red)}, 2);
         MeshRenderer* moving = t.Quad(vec3(0), 1, t.Flat(blue));
         t.Quad(vec3(0.4f, 0, 2), 1, t.Flat(green));  // drawn after the moving one, at the same depth
         return sweep(moving, 2);
       },
       true},
      {"StillChangesColour",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Lit(red)}, 3);
         MeshRenderer* quad = t.Quad(vec3(0, 0, 2), 1, t.Flat(green));
         return [quad, blue](int frame) {
           if (frame == kFrames) quad->material()->SetColor(blue);
         };
       },
       false},
      {"StillChangesTexture",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Lit(red)}, 3);
         auto picture = std::make_shared<Texture>(4, 4);
         picture->filter = FilterMode::Point;
         picture->Fill(Color32(0, 255, 0));
         auto material = t.Flat(kWhite);
         material->SetMainTexture(picture);
         t.Quad(vec3(0, 0, 2), 1.5f, material);
         return [picture](int frame) {
           if (frame == kFrames) picture->SetPixel(1, 2, Color32(255, 255, 0));
         };
       },
       false},
      {"StillDisabled",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Lit(red)}, 3);
         MeshRenderer* quad = t.Quad(vec3(0, 0, 2), 1, t.Flat(green));
         return [quad](int frame) {
           if (frame == kFrames) quad->SetEnabled(false);
         };
       },
       false},
      {"TransparentMovingBetweenStillOnes",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Lit(red)}, 4);
         t.Quad(vec3(0.3f, 0, 3), 1.6f, t.Flat(half(green), BlendMode::Transparent));
         t.Quad(vec3(-0.3f, 0, 1), 1.6f, t.Flat(half(kWhite), BlendMode::Transparent));
         return sweep(t.Quad(vec3(0), 1, t.Flat(half(blue), BlendMode::Transparent)), 2);
       },
       true},
      {"MovingShadowCaster",
       [=](GlViewCacheCases& t) {
         t.ShadowedFloor();
         MeshRenderer* patch = t.Quad(vec3(0.6f, 0.01f, 0.6f), 1, t.Lit(green));
         patch->mesh = std::make_shared<Mesh>(Mesh::Sheet(vec2(1.2f)));
         MeshRenderer* box = t.Quad(vec3(0), 1, t.Lit(kWhite));
         box->mesh = std::make_shared<Mesh>(Mesh::Box(vec3(0.5f)));
         // Its shadow falls well beside it, over the floor and the patch, further each frame.
         return
             [box](int frame) { box->transform().localPosition = vec3(-1.6f + 0.25f * frame, 1.4f, 0.2f); };
       },
       true},
      {"CameraMoves",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Lit(red)}, 3);
         t.Quad(vec3(0, 0, 2), 1, t.Flat(green));
         return [&t](int frame) { t.camera().transform().localPosition = vec3(0.05f * frame, 0, 0); };
       },
       false},
      {"WindowResized",
       [=](GlViewCacheCases& t) {
         t.Wall({t.Lit(red)}, 3);
         t.Quad(vec3(0, 0, 2), 1, t.Flat(green));
         return [&t](int frame) {
           if (frame == 3) t.ShrinkWindow();
         };
       },
       true},
  };
}

TEST_P(GlViewCacheCases, DrawsWhatTheWholeViewDraws) {
  const std::function<void(int)> change = GetParam().build(*this);
  for (int frame = 0; frame < kFrames; ++frame) {
    change(frame);
    runtime_->Step(1.0f / 60.0f);
  }
  change(kFrames);
  const auto cached = Frame();
  const size_t fromCache = backend().cachedDraws();
  backend().SetViewCache(false);
  const auto whole = Frame();
  ASSERT_EQ(cached->width(), whole->width());
  ASSERT_EQ(cached->height(), whole->height());
  ExpectSameColours(*whole, *cached, 1, 1);
  EXPECT_EQ(fromCache > 0, GetParam().cached) << fromCache << " draws came from the cached view";
  EXPECT_EQ(backend().cachedDraws(), 0u) << "off, it draws everything";
}

INSTANTIATE_TEST_SUITE_P(Scenes, GlViewCacheCases, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(GlViewCacheTest, AStillViewIsCopiedOnlyOnceItHasHeldAndAgainAfterEachChange) {
  Wall({Lit(Color(1, 0, 0))}, 3);
  MeshRenderer* quad = Quad(vec3(0, 0, 2), 1, Flat(Color(0, 1, 0)));
  std::vector<size_t> draws;
  for (int frame = 0; frame < 12; ++frame) {
    if (frame == 6) quad->transform().localPosition.x = 0.5f;
    runtime_->Step(1.0f / 60.0f);
    draws.push_back(backend().cachedDraws());
  }
  // New renderers settle for two frames and the view is cached once their key has held for two. The
  // move unsettles the quad: a view of the wall alone is cached once that has held, then, the quad
  // settled again, a view of both.
  EXPECT_EQ(draws, (std::vector<size_t>{0, 0, 0, 2, 2, 2, 0, 1, 0, 2, 2, 2}));
}

TEST_F(GlViewCacheTest, AnEmptyMeshThatChangesEveryFrameLeavesTheStillDrawsCached) {
  Wall({Lit(Color(1, 0, 0))}, 4);
  Quad(vec3(0.3f, 0, 3), 1.6f, Flat(Color(0, 1, 0, 0.5f), BlendMode::Transparent));
  Quad(vec3(-0.3f, 0, 1), 1.6f, Flat(Color(1, 1, 1, 0.5f), BlendMode::Transparent));
  MeshRenderer* burst = Quad(vec3(0, 0, 3.5f), 1, Flat(Color(0, 0, 1, 0.5f), BlendMode::Transparent));
  for (int frame = 0; frame < 8; ++frame) {
    burst->mesh->SetVertices({});  // as particles between bursts: nothing, rebuilt every frame
    burst->mesh->SetIndices({});
    runtime_->Step(1.0f / 60.0f);
  }
  EXPECT_EQ(backend().cachedDraws(), 3u) << "the wall and both still transparent squares";
}

}  // namespace
}  // namespace Engine

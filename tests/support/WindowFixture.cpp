/*
 * Opens a real window with a camera for each test and compares drawn pixels with expected ones.
 * SetUp gets a display, then a backend, then the runtime that takes the backend over. Wall and
 * Frame work through that runtime, so they need a SetUp that got that far.
 */
#include "tests/support/WindowFixture.h"

#include <string>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "tests/support/Screenshot.h"

namespace Engine::Testing {

void WindowFixture::SetUp() {
  const std::string why = display_.Start();
  // The skip returns from SetUp at once and leaves runtime_ null, which TearDown's reset accepts.
  if (!why.empty()) GTEST_SKIP() << why;
  Log::SetEchoMessages(false);
  std::string error;
  auto backend = SdlBackend::Create(Options(), error);
  ASSERT_TRUE(backend) << error;
  runtime_ = std::make_unique<Runtime>(RuntimeOptions{}, std::move(backend));
  GameObject* eye = scene().CreateObject("Camera");
  camera_ = eye->AddComponent<Camera>();
  camera_->backgroundColor = Color(0, 0, 0);
}

MeshRenderer* WindowFixture::Wall(std::vector<std::shared_ptr<Material>> materials, float z) {
  GameObject* wall = scene().CreateObject("Wall");
  wall->transform().localPosition = vec3(0, 0, z);
  auto* renderer = wall->AddComponent<MeshRenderer>();
  renderer->mesh = std::make_shared<Mesh>(Mesh::Grid(vec2(4, 4), 4, 4));
  renderer->SetSharedMaterials(std::move(materials));
  return renderer;
}

std::shared_ptr<Material> WindowFixture::Flat(Color color, BlendMode blend) {
  auto material = std::make_shared<Material>("Unlit", blend);
  material->SetColor(color);
  return material;
}

std::shared_ptr<Texture> WindowFixture::Frame() {
  return Screenshot(*runtime_);
}

void WindowFixture::ExpectPixel(const Texture& shot, int x, int y, Color32 expected, int tolerance) {
  const Color32 got = shot.GetPixel(x, y);
  EXPECT_NEAR(got.r, expected.r, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(got.g, expected.g, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(got.b, expected.b, tolerance) << "at " << x << "," << y;
  // Alpha must match exactly, whatever the tolerance; expected.a is not looked at.
  EXPECT_EQ(got.a, 255) << "at " << x << "," << y;
}

void WindowFixture::ExpectSameColours(const Texture& want, const Texture& shot, int step, int tolerance) {
  // A step of 10 on a 200-pixel side samples 5, 15 and so on up to 195. The bounds come from
  // `shot` alone, so `want` should be of the same size.
  for (int y = step / 2; y < shot.height(); y += step) {
    for (int x = step / 2; x < shot.width(); x += step) {
      const Color32 colour = want.GetPixel(x, y);
      ExpectPixel(shot, x, y, Color32(colour.r, colour.g, colour.b), tolerance);
    }
  }
}

}  // namespace Engine::Testing

// The fixture of tests that look at what the GPU draws: a real 200×200 window on a (virtual) display,
// a camera at the origin looking along +z over a black background, walls that fill the view, and
// frames read back through screenshots. Skips when no display can be had.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/WindowOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/KeptScreen.h"
#include "tests/support/VirtualDisplay.h"

namespace Engine::Testing {

class WindowFixture : public ::testing::Test {
 protected:
  static constexpr int kSize = 200;  // the window's width and height in pixels

  void SetUp() override;
  // How the window is opened (a plain 200×200 one unless a test asks for more).
  virtual WindowOptions Options() const { return {"test", kSize, kSize, false}; }
  void TearDown() override { runtime_.reset(); }

  Scene& scene() { return runtime_->scene(); }

  // A square of side 4 at depth `z` that covers the whole view, drawn with `materials`.
  MeshRenderer* Wall(std::vector<std::shared_ptr<Material>> materials, float z = 1);
  // An unlit material of one colour.
  static std::shared_ptr<Material> Flat(Color color, BlendMode blend = BlendMode::Opaque);
  // Draws one frame and returns what it showed.
  std::shared_ptr<Texture> Frame();
  // Checks the colour of one pixel (from the bottom left) within `tolerance` per channel, and that it is
  // opaque.
  static void ExpectPixel(const Texture& shot, int x, int y, Color32 expected, int tolerance = 2);
  // Checks every `step`th pixel of `shot`, both ways from half a step in, against the colour `want`
  // shows there, within `tolerance` per channel; for one way of drawing against another.
  static void ExpectSameColours(const Texture& want, const Texture& shot, int step, int tolerance);

  KeptScreen screen_;  // destroyed after the runtime, whose window set the size
  VirtualDisplay display_;
  std::unique_ptr<Runtime> runtime_;
  Camera* camera_ = nullptr;
};

}  // namespace Engine::Testing

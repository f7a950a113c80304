/*
 * Runs the real game executable to take a screenshot and compares chosen pixels with colours
 * worked out from the same scene built in this process. Both sides use the size given by the test
 * parameter, so a pixel position means the same spot in each. The remaining tests start the
 * executable with different display settings and flags, and check its exit code and error text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/RenderDemo.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/app/support/RunGame.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Engine;
using Engine::Testing::RunGame;

constexpr int kTolerance = 6;  // per channel, of 255: filtering and mipmaps blur a little

struct Size {
  int width, height;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter
// in its messages.
void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

// The demo, built headless in this process at the screenshot's size: its camera, light and textures
// say what colour each pixel of the real frame must have.
class RenderDemoScreenshotTest : public Testing::EngineFixture, public ::testing::WithParamInterface<Size> {
 protected:
  // The screen size is set before the scene is built, so the camera's conversions between world
  // and pixels are made for the screenshot's size.
  void SetUp() override {
    Screen::Set(GetParam().width, GetParam().height);
    RenderDemo::Build(scene());
    Step();
  }

  // Returns null when the virtual display cannot start, which the test turns into a skip. The
  // process id in the folder name keeps test processes running at the same time apart, and the
  // folder is removed only after the picture has been loaded.
  std::shared_ptr<Texture> Screenshot() {
    const std::string why = display_.Start();
    if (!why.empty()) return nullptr;
    const auto folder =
        std::filesystem::temp_directory_path() / ("sticker-room-demo-" + std::to_string(getpid()));
    const auto shot = folder / "demo.png";
    std::ostringstream arguments;
    // Streaming a filesystem path writes it in double quotes, so both paths reach the command line
    // quoted.
    arguments << "--demo render --no-vsync --frames 3 --size " << GetParam().width << "x" << GetParam().height
              << " --screenshot " << shot << " --data-dir " << folder / "data";
    std::string errors;
    EXPECT_EQ(RunGame(arguments.str(), errors), 0) << errors;
    auto texture = Texture::LoadPng(shot, false);
    std::filesystem::remove_all(folder);
    return texture;
  }

  // Ambient light plus the sun's diffuse share, multiplied into the albedo per channel. The sun's
  // forward points along its rays, hence the minus sign, and surfaces turned away get zero rather
  // than negative light. With white light, ambient 0.4, intensity 1 and a dot product of 0.5, an
  // albedo of 0.5 gives 0.5 * 0.9 = 0.45.
  static Color Lit(const Color& albedo, const vec3& normal) {
    const Light* sun = Light::main();
    const float diffuse = std::max(glm::dot(normal, -sun->transform().forward()), 0.0f);
    const Color light = Light::ambient + sun->color * (sun->intensity * diffuse);
    return Color(albedo.r * light.r, albedo.g * light.g, albedo.b * light.b);
  }

  // What the floor shows at a pixel, when both of its layers are even around that spot (no cell edge).
  std::optional<Color> FloorAt(vec2 pixel) {
    RaycastHit hit;
    if (!Physics::Raycast(Camera::main()->ScreenPointToRay(pixel), hit)) return std::nullopt;
    // If the ray meets another object first, that object hides the floor here and the spot is left
    // out.
    if (hit.gameObject()->name != RenderDemo::kFloorName) return std::nullopt;
    auto* floor = hit.gameObject()->GetComponent<MeshRenderer>();
    const auto base = Even(*floor->materials()[0]->mainTexture(), hit.textureCoord);
    const auto layer = Even(*floor->materials()[1]->mainTexture(), hit.textureCoord);
    if (!base || !layer) return std::nullopt;
    const Color lit = Lit(Color(*base), kUp);
    // Only the base is lit; the second layer goes over it unlit, weighted by its own alpha. An
    // alpha of 0.25 keeps three quarters of the lit base.
    return Color::Lerp(lit, Color(*layer), Color(*layer).a);
  }

  // Gives the texel at uv only if the four texels 12 away along both axes equal it exactly, since
  // filtering near an edge would mix two colours. In a texture 256 wide, u = 0.5 reads x = 128 and
  // compares 116 and 140.
  static std::optional<Color32> Even(const Texture& texture, vec2 uv) {
    const int x = static_cast<int>(uv.x * texture.width()), y = static_cast<int>(uv.y * texture.height());
    const Color32 centre = texture.GetPixel(x, y);
    for (int d : {-12, 12}) {
      if (texture.GetPixel(x + d, y) != centre || texture.GetPixel(x, y + d) != centre) return std::nullopt;
    }
    return centre;
  }

  // Pixel positions are truncated to whole numbers. Colour channels may differ by the tolerance,
  // so 100 accepts 94 to 106, but alpha must be fully opaque.
  static void ExpectColour(const Texture& shot, vec2 pixel, const Color& expected, const char* what) {
    const Color32 got = shot.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    const Color32 want(expected);
    EXPECT_NEAR(got.r, want.r, kTolerance) << what << " at " << pixel.x << "," << pixel.y;
    EXPECT_NEAR(got.g, want.g, kTolerance) << what << " at " << pixel.x << "," << pixel.y;
    EXPECT_NEAR(got.b, want.b, kTolerance) << what << " at " << pixel.x << "," << pixel.y;
    EXPECT_EQ(got.a, 255) << what;
  }

  Testing::VirtualDisplay display_;
};

TEST_P(RenderDemoScreenshotTest, ShowsTheSceneAtKnownPixels) {
  const auto shot = Screenshot();
  if (!shot) GTEST_SKIP() << display_.Start();
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  ASSERT_EQ(shot->width(), GetParam().width);
  ASSERT_EQ(shot->height(), GetParam().height);
  const Camera* camera = Camera::main();
  ExpectColour(*shot, {w * 0.5f, h * 0.97f}, camera->backgroundColor, "sky");
  // The overlay button, and its ink stripe cut off at the button's left edge.
  const float middle = h * (0.06f + 0.045f);
  ExpectColour(*shot, {w * 0.7f, middle}, Color::FromHex("#FFD43B"), "button");
  // This and the next check sit 6 pixels either side of the clip edge at the same height: at width
  // 540 the edge is at 118.8, so columns 124 and 112 are read.
  ExpectColour(*shot, {w * 0.22f + 6, middle}, Color::FromHex("#343A40"), "stripe");
  ExpectColour(*shot, {w * 0.22f - 6, middle}, camera->backgroundColor, "stripe outside its clip");
  // The box's lit top face.
  const Transform& box = scene().Find(RenderDemo::kBoxName)->transform();
  // The offset is added along world up and the colour is lit with an upward normal, so both rely
  // on the box not being tilted.
  const vec3 top = camera->WorldToScreenPoint(box.position() + vec3(0, 0.45f, 0));
  const Color teal =
      scene().Find(RenderDemo::kBoxName)->GetComponent<MeshRenderer>()->materials()[0]->color();
  ExpectColour(*shot, vec2(top), Lit(teal, kUp), "box top");
  // The floor, with and without the transparent layer over it.
  int checked = 0;
  // Eleven columns by nine rows give 99 candidate spots; those hidden or near a cell edge are
  // skipped.
  for (float fx = 0.1f; fx < 0.95f; fx += 0.08f) {
    for (float fy = 0.3f; fy < 0.55f; fy += 0.03f) {
      const auto expected = FloorAt({w * fx, h * fy});
      if (!expected) continue;
      ExpectColour(*shot, {w * fx, h * fy}, *expected, "floor");
      ++checked;
    }
  }
  // Without this minimum the floor check would pass even if every spot had been skipped.
  EXPECT_GT(checked, 30);
}

// The second size doubles the first in both directions, so the fractional positions frame the same
// view at twice the resolution.
INSTANTIATE_TEST_SUITE_P(Sizes, RenderDemoScreenshotTest, ::testing::Values(Size{540, 960}, Size{1080, 1920}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The command prefix removes DISPLAY from the game's environment, so a run that needed a display
// would not end with exit code 0.
TEST(PresentationFlagsTest, HeadlessRunsWithoutAnyDisplay) {
  std::string errors;
  const auto folder =
      std::filesystem::temp_directory_path() / ("sticker-room-headless-" + std::to_string(getpid()));
  EXPECT_EQ(
      RunGame("--headless --demo render --frames 30 --data-dir " + folder.string(), errors, "env -u DISPLAY"),
      0)
      << errors;
  std::filesystem::remove_all(folder);
}

// Failing to open a window exits with 1, and the message has to name both ways out: the headless
// flag and xvfb-run.
TEST(PresentationFlagsTest, WindowWithoutADisplaySaysWhatToDo) {
  std::string errors;
  EXPECT_EQ(RunGame("--frames 1 --data-dir /tmp/sticker-room-nodisplay", errors, "env -u DISPLAY"), 1);
  EXPECT_NE(errors.find("--headless"), std::string::npos) << errors;
  EXPECT_NE(errors.find("xvfb-run"), std::string::npos) << errors;
}

// Wrong flag combinations exit with 2, unlike the 1 for a missing display, and print the usage
// text beside the specific reason.
TEST(PresentationFlagsTest, ScreenshotNeedsTheWindowAndAFrameCount) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"--headless --frames 2 --screenshot /tmp/x.png", "cannot be used with --headless"},
      {"--screenshot /tmp/x.png", "needs --frames N"},
  };
  for (const Case& c : cases) {
    std::string errors;
    EXPECT_EQ(RunGame(c.arguments, errors), 2) << c.arguments;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_NE(errors.find("Usage"), std::string::npos) << errors;
  }
}

}  // namespace

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/GlTexture.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/WindowFixture.h"

namespace Engine {
namespace {

// Puts two overlay rectangles on screen, the second clipped to the left half.
class TwoRects : public ComponentOf<TwoRects>, public OverlaySource {
 public:
  void BuildOverlay(OverlayBatch& batch) override {
    batch.AddRect({0, 0, 50, 50}, Color(0, 1, 0));
    batch.AddRect({50, 150, 100, 50}, Color(1, 1, 0), nullptr, {0, 0, 1, 1}, Rect{0, 0, 100, 200});
  }
};

// A whole-screen rectangle of one colour, drawn in overlay order `order`.
class Backdrop : public ComponentOf<Backdrop>, public OverlaySource {
 public:
  Color color;
  int order = 0;
  void BuildOverlay(OverlayBatch& batch) override { batch.AddRect({0, 0, 200, 200}, color); }
  int overlayOrder() const override { return order; }
};

// A real window on a real (virtual) display: what the GPU shows, read back through screenshots.
using GlBackendTest = Testing::WindowFixture;

TEST_F(GlBackendTest, TexelsWrittenAfterTheFirstUploadReachTheScreen) {
  auto texture = std::make_shared<Texture>(64, 64, false);
  texture->filter = FilterMode::Point;
  texture->Fill(Color32(255, 255, 255));
  auto material = Flat(kWhite);
  material->SetMainTexture(texture);
  Wall({material});
  ExpectPixel(*Frame(), 100, 100, {255, 255, 255});
  // The view shows texels 23 to 41 of the square: 28 to 35 fill the middle of the screen.
  texture->SetPixels({28, 28, 8, 8}, std::vector<Color32>(64, Color32(255, 0, 0)));
  EXPECT_EQ(texture->dirtyRect(), (RectInt{28, 28, 8, 8}));
  const auto shot = Frame();
  EXPECT_TRUE(texture->dirtyRect().empty());
  ExpectPixel(*shot, 100, 100, {255, 0, 0});
  ExpectPixel(*shot, 20, 20, {255, 255, 255});
}

// Grey texels (red = green = blue) and an outline's part numbers (red alone) are held in two channels
// and drawn as they are; a write that two channels cannot hold sends the texture again in four.
TEST_F(GlBackendTest, TexturesOfTwoChannelsAreHeldInTwoAndDrawnAsTheyAre) {
  struct Case {
    Color32 texel;
    GlTexture::Packing packing;
  };
  const Case cases[] = {{Color32(255, 255, 255), GlTexture::Packing::Grey},
                        {Color32(0, 0, 0, 0), GlTexture::Packing::Grey},
                        {Color32(255, 0, 0), GlTexture::Packing::Red},
                        {Color32(255, 255, 0), GlTexture::Packing::Rgba}};
  for (const Case& c : cases) {
    auto texture = std::make_shared<Texture>(64, 64, true);
    texture->Fill(c.texel);
    auto material = Flat(kWhite, BlendMode::Transparent);
    material->SetMainTexture(texture);
    MeshRenderer* wall = Wall({material});
    const auto shot = Frame();
    const Color32 shown = c.texel.a == 0 ? Color32(0, 0, 0) : c.texel;  // over the black clear colour
    ExpectPixel(*shot, 100, 100, shown);
    const auto* gpu = dynamic_cast<const GlTexture*>(texture->gpu().get());
    ASSERT_NE(gpu, nullptr);
    EXPECT_EQ(gpu->packing(), c.packing) << int(c.texel.r) << "," << int(c.texel.g) << "," << int(c.texel.b);
    texture->SetPixels({0, 0, 64, 64}, std::vector<Color32>(64 * 64, Color32(0, 0, 255)));
    ExpectPixel(*Frame(), 100, 100, {0, 0, 255});
    EXPECT_EQ(gpu->packing(), GlTexture::Packing::Rgba);
    scene().Destroy(&wall->gameObject());
    Frame();  // the frame at whose end the wall goes
  }
}

TEST_F(GlBackendTest, MeshEditsShowInTheNextFrame) {
  MeshRenderer* wall = Wall({Flat(Color(0, 0, 1))});
  ExpectPixel(*Frame(), 180, 100, {0, 0, 255});
  for (vec3& v : wall->mesh->EditVertices()) v.x = std::min(v.x, 0.0f);  // only the left half stays
  const auto shot = Frame();
  ExpectPixel(*shot, 180, 100, {0, 0, 0});
  ExpectPixel(*shot, 20, 100, {0, 0, 255});
}

TEST_F(GlBackendTest, LayersBlendOverTheSameMeshInListOrder) {
  Wall({Flat(Color(1, 0, 0)), Flat(Color(0, 0, 1, 0.5f), BlendMode::Transparent),
        Flat(Color(0, 1, 0, 0.25f), BlendMode::Transparent)});
  const auto shot = Frame();
  // Red, then half blue, then a quarter green: no layer fights another for depth.
  for (const auto& at : {glm::ivec2(5, 5), glm::ivec2(100, 100), glm::ivec2(190, 30)}) {
    ExpectPixel(*shot, at.x, at.y, {96, 64, 96}, 3);
  }
}

TEST_F(GlBackendTest, TransparentDrawsAfterOpaqueWhateverTheSceneOrder) {
  Wall({Flat(Color(0, 0, 1, 0.5f), BlendMode::Transparent)}, 1);  // near, made first
  Wall({Flat(Color(1, 0, 0))}, 2);                                // far, made second
  ExpectPixel(*Frame(), 100, 100, {128, 0, 128}, 3);
}

TEST_F(GlBackendTest, OverlayDrawsOverTheSceneAndKeepsToItsClip) {
  Wall({Flat(Color(0, 0, 1))});
  scene().CreateObject("Overlay")->AddComponent<TwoRects>();
  const auto shot = Frame();
  ExpectPixel(*shot, 25, 25, {0, 255, 0});
  ExpectPixel(*shot, 75, 175, {255, 255, 0});
  ExpectPixel(*shot, 125, 175, {0, 0, 255});  // clipped away
}

// A preview camera over the UI draws its small square over a backdrop ordered below it, and under the
// same backdrop ordered above it; the main view is drawn first, under everything.
TEST_F(GlBackendTest, ACameraOverTheUiDrawsBetweenTheCanvasesBelowAndAboveItsOrder) {
  Wall({Flat(Color(1, 0, 0))});
  auto* preview = scene().CreateObject("Preview")->AddComponent<Camera>();
  preview->SetEnabled(false);
  preview->overUi = true;
  preview->overUiOrder = 10;
  preview->transform().localPosition = vec3(100, 0, 0);
  preview->SetEnabled(true);
  MeshRenderer* model = Wall({Flat(Color(0, 0, 1))}, 0.5f);
  model->transform().localPosition = vec3(100, 0, 0.5f);
  model->transform().localScale = vec3(0.1f);  // a small square in the middle of the preview
  auto* below = scene().CreateObject("Below")->AddComponent<Backdrop>();
  below->color = Color(0, 1, 0);
  below->order = 5;
  auto shot = Frame();
  ExpectPixel(*shot, 100, 100, {0, 0, 255});  // the preview's model over the backdrop
  ExpectPixel(*shot, 10, 190, {0, 255, 0});   // the backdrop over the main view's red wall
  below->order = 20;                          // now the backdrop is above the preview too
  shot = Frame();
  ExpectPixel(*shot, 100, 100, {0, 255, 0});
  EXPECT_EQ(Camera::main(), camera_) << "the preview never becomes the main view";
}

TEST_F(GlBackendTest, CameraLayersAndDisabledRenderersAreLeftOut) {
  MeshRenderer* wall = Wall({Flat(Color(1, 0, 0))});
  wall->gameObject().layer = 9;
  camera_->cullingMask = ~(1 << 9);
  ExpectPixel(*Frame(), 100, 100, {0, 0, 0});
  camera_->cullingMask = ~0;
  wall->SetEnabled(false);
  ExpectPixel(*Frame(), 100, 100, {0, 0, 0});
}

TEST_F(GlBackendTest, ScreenIsTheDrawableSize) {
  EXPECT_EQ(Screen::width(), kSize);
  EXPECT_EQ(Screen::height(), kSize);
  const auto shot = Frame();
  EXPECT_EQ(shot->width(), kSize);
}

// Starting the window is what fails here, so these do without the fixture's window.
class GlStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string why = display_.Start();
    if (!why.empty()) GTEST_SKIP() << why;
    Log::SetEchoMessages(false);
  }
  Testing::VirtualDisplay display_;
};

// Every program's compile is started before any is waited for: the broken one still stops the start,
// named, with the stage at fault and the driver's own words.
struct BrokenShader {
  const char* title;
  const char* vertex;  // empty: the standard vertex stage
  const char* fragment;
  const char* message;
  const char* driverWord;
};

class BrokenShaderTest : public GlStartTest, public ::testing::WithParamInterface<BrokenShader> {};

TEST_P(BrokenShaderTest, StopsTheStartWithTheDriversMessage) {
  const BrokenShader& broken = GetParam();
  ShaderLibrary::Register("Broken", {broken.vertex, broken.fragment});
  std::string error;
  auto backend = SdlBackend::Create({}, error);
  ShaderLibrary::Remove("Broken");
  EXPECT_EQ(backend, nullptr);
  EXPECT_NE(error.find(broken.message), std::string::npos) << error;
  EXPECT_NE(error.find(broken.driverWord), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BrokenShaderTest,
    ::testing::Values(
        BrokenShader{"Fragment", "", "out vec4 fragColor;\nvoid main() { fragColor = undefinedThing; }\n",
                     "Shader 'Broken' does not compile, fragment stage", "undefinedThing"},
        BrokenShader{"Vertex", "void main() { gl_Position = vertexNowhere; }\n",
                     "out vec4 fragColor;\nvoid main() { fragColor = vec4(1); }\n",
                     "Shader 'Broken' does not compile, vertex stage", "vertexNowhere"},
        // Declared and never defined: each stage compiles, the link finds nothing to call.
        BrokenShader{
            "Link", "void main() { gl_Position = vec4(0); }\n",
            "vec4 neverDefined();\nout vec4 fragColor;\nvoid main() { fragColor = neverDefined(); }\n",
            "Shader 'Broken' does not link", "neverDefined"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(GlStartTest, MissingOpenGl33NamesWhatWasFound) {
  setenv("MESA_GL_VERSION_OVERRIDE", "3.0", 1);
  std::string error;
  auto backend = SdlBackend::Create({}, error);
  unsetenv("MESA_GL_VERSION_OVERRIDE");
  if (backend) GTEST_SKIP() << "this driver ignores MESA_GL_VERSION_OVERRIDE";
  EXPECT_NE(error.find("OpenGL 3.3 core is not available"), std::string::npos) << error;
  EXPECT_NE(error.find("found OpenGL 3.0"), std::string::npos) << error;
}

}  // namespace
// A file dropped onto the window reaches the game as the backend's event, before the next frame.
TEST_F(GlBackendTest, AFileDroppedOntoTheWindowIsRaisedAsAnEvent) {
  std::vector<std::filesystem::path> dropped;
  runtime_->backend().fileDropped.AddListener(
      [&](const std::filesystem::path& path) { dropped.push_back(path); });
  SDL_Event event{};
  event.type = SDL_DROPFILE;
  event.drop.file = SDL_strdup("/tmp/drawing.png");
  ASSERT_EQ(SDL_PushEvent(&event), 1);
  EXPECT_TRUE(runtime_->backend().PollEvents());
  EXPECT_EQ(dropped, (std::vector<std::filesystem::path>{"/tmp/drawing.png"}));
}

}  // namespace Engine

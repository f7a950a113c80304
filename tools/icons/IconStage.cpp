/*
 * Photographs a named model twice, over black and over white, with the same pose and camera, so
 * that its transparency can be worked out from the pair. Creation sets up an offscreen runtime and
 * a scratch folder, which live as long as the stage. Each shot rebuilds the scene, steps it once
 * to pose the model, fits the camera to it and then draws both backgrounds through screenshot
 * files. The camera made at the start of a shot is shared by the framing and drawing steps, so
 * neither works before it.
 */
#include "tools/icons/IconStage.h"

#include <unistd.h>
#include <cmath>

#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/Template.h"
#include "game/customization/PenSkin.h"

namespace {

using Engine::vec3;

constexpr float kFieldOfView = 18;  // narrow: the icon shows the model nearly flat on, like a photo
constexpr float kFill = 0.9f;       // share of the frame the model's larger side takes
constexpr float kStep = 1.0f / 60;  // the pets' idle loop is shot at its first frames

// The union of every renderer's bounds below `root`.
bool ModelBounds(Engine::GameObject& root, Engine::Bounds& bounds) {
  // The corners start inside out, so the first renderer's box replaces both. Without a renderer
  // they stay that way and `bounds` means nothing, so the caller must check the result.
  bool any = false;
  vec3 low(1e9f), high(-1e9f);
  for (const Engine::MeshRenderer* renderer : root.GetComponentsInChildren<Engine::MeshRenderer>(false)) {
    const Engine::Bounds b = renderer->bounds();
    low = glm::min(low, b.min());
    high = glm::max(high, b.max());
    any = true;
  }
  bounds = Engine::Bounds::MinMax(low, high);
  return any;
}

RgbaImage FromTexture(const Engine::Texture& texture) {
  RgbaImage picture(texture.width(), texture.height());
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      // The texture's rows run bottom-up, the picture's top-down.
      const Engine::Color32 t =
          texture.pixels()[static_cast<size_t>(x + (texture.height() - 1 - y) * texture.width())];
      // Each picture is opaque; transparency shows only in how the two backgrounds differ.
      picture.At(x, y) = {t.r, t.g, t.b, 255};
    }
  }
  return picture;
}

}  // namespace

std::unique_ptr<IconStage> IconStage::Create(const std::filesystem::path& content, int size,
                                             std::string& error) {
  // No display is needed: the offscreen driver draws through EGL. A developer may pick another.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Engine::WindowOptions window;
  window.title = "sticker-icons";
  window.width = size;
  window.height = size;
  window.vsync = false;
  auto backend = Engine::SdlBackend::Create(window, error);
  if (!backend) return nullptr;
  Engine::RuntimeOptions options;
  options.contentFolder = content;
  options.seed = 1;
  auto runtime = std::make_unique<Engine::Runtime>(options, std::move(backend));
  // The process id keeps runs at the same time from overwriting each other's screenshots.
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                        ("sticker-icons-" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(scratch);
  return std::unique_ptr<IconStage>(new IconStage(std::move(runtime), scratch));
}

IconStage::IconStage(std::unique_ptr<Engine::Runtime> runtime, std::filesystem::path scratch)
    : runtime_(std::move(runtime)), scratch_(std::move(scratch)) {}

IconStage::~IconStage() {
  // With an error code, a folder that cannot be removed does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

bool IconStage::Shoot(const std::string& name, const Pose& pose, RgbaImage& onBlack, RgbaImage& onWhite,
                      std::string& error) {
  Engine::Scene& scene = runtime_->scene();
  scene.Clear();
  camera_ = scene.CreateObject("Camera");
  camera_->AddComponent<Engine::Camera>()->fieldOfView = kFieldOfView;
  Engine::GameObject* sun = scene.CreateObject("Daylight");
  sun->transform().localRotation = Engine::Euler(50, -30, 0);
  sun->AddComponent<Engine::Light>();
  // The turn sits inside the tilt: the model is turned first, then the turned model is rolled
  // about the world's z axis.
  Engine::GameObject* tilt = scene.CreateObject("Tilt");
  tilt->transform().localRotation = Engine::Euler(0, 0, pose.tilt);
  Engine::GameObject* holder = scene.CreateObject("Holder", &tilt->transform());
  holder->transform().localRotation = Engine::Euler(pose.turn);
  const auto model = runtime_->assets().Load<Engine::Template>(name);
  Engine::GameObject* copy = model ? model->Instantiate(holder->transform()) : nullptr;
  if (!copy) {
    error = "the model " + name + " does not load";
    return false;
  }
  if (auto* pen = copy->GetComponent<PenSkin>(); pen && pen->GetMeshRenderer())
    pen->GetMeshRenderer()->GetMaterial(0)->SetColor(pose.ink);
  runtime_->Step(kStep);  // wakes the copy: its animator takes its first pose
  // Framed after the step, so the bounds are those of the posed model.
  Frame(*copy, pose.pitch);
  return Draw({0, 0, 0, 1}, "black.png", onBlack, error) && Draw({1, 1, 1, 1}, "white.png", onWhite, error);
}

void IconStage::Frame(Engine::GameObject& model, float pitch) {
  Engine::Bounds bounds;
  if (!ModelBounds(model, bounds)) return;
  auto* camera = camera_->GetComponent<Engine::Camera>();
  Engine::Transform& eye = camera_->transform();
  eye.localRotation = Engine::Euler(pitch, 0, 0);
  const vec3 forward = eye.localRotation * vec3(0, 0, 1), right = eye.localRotation * vec3(1, 0, 0),
             up = eye.localRotation * vec3(0, 1, 0);
  const float halfView = std::tan(glm::radians(kFieldOfView) * 0.5f);
  // A first guess from the box's size: tan(9°) is about 0.158, so extents of length 1 start the
  // camera 6.3 units away.
  float distance = glm::length(bounds.extents) / halfView;
  vec3 aim = bounds.center;
  // The projection of the box's corners tells how far off and how large the model shows: three
  // rounds settle both to well under a texel.
  for (int round = 0; round < 3; ++round) {
    // The eye moves before the corners are projected, as each round measures the view the last one
    // settled on.
    eye.localPosition = aim - forward * distance;
    glm::vec2 low(1e9f), high(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
      const vec3 pixel = camera->WorldToScreenPoint(bounds.Corner(corner));
      low = glm::min(low, glm::vec2(pixel));
      high = glm::max(high, glm::vec2(pixel));
    }
    const glm::vec2 screen(Engine::Screen::width(), Engine::Screen::height());
    // Both are shares of the frame. Corners from 128 to 448 across 512 pixels give a centre of
    // 0.0625 right of the middle and a size of 0.625.
    const glm::vec2 centre = (low + high) * 0.5f / screen - 0.5f, size = (high - low) / screen;
    // Also serves as the width, because the window is square. At distance 10 it is about 3.17, so
    // an offset of 0.0625 moves the aim 0.2 units.
    const float across = 2 * distance * halfView;  // the frame's height at the model, world units
    aim += right * centre.x * across + up * centre.y * across;
    // Shown size falls roughly as distance grows: 0.625 against a fill of 0.9 brings the camera to
    // 0.69 of its distance. Perspective makes this inexact, hence the rounds.
    distance *= std::max(size.x, size.y) / kFill;
  }
  // The last round changed aim and distance after placing the eye, so it is placed once more.
  eye.localPosition = aim - forward * distance;
}

bool IconStage::Draw(const Engine::Color& background, const std::string& file, RgbaImage& picture,
                     std::string& error) {
  camera_->GetComponent<Engine::Camera>()->backgroundColor = background;
  const std::filesystem::path path = scratch_ / file;
  // The file names repeat from shot to shot; a leftover picture would otherwise pass for this
  // frame if none were written.
  std::filesystem::remove(path);
  // Requested before the step, whose frame is the one to be saved.
  runtime_->backend().RequestScreenshot(path);
  runtime_->Step(0);  // a frame that moves nothing: both backgrounds show the same pose
  const auto shot = Engine::Texture::LoadPng(path, false);
  if (!shot || shot->width() <= 1) {
    error = "the frame was not drawn to " + path.string();
    return false;
  }
  picture = FromTexture(*shot);
  return true;
}

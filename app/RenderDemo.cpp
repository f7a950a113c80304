/*
 * Builds a small scene that exercises lit and transparent materials, ray casts and the overlay.
 * The floor's one mesh carries two materials, and the texture of the second is shared with
 * Painter, so what a drag writes into it shows on the floor. Painter works per frame from the main
 * camera and the pointer, while the box turns by the clock and the overlay is laid out from the
 * current screen size.
 */
#include "app/RenderDemo.h"

#include <cmath>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayBatch.h"

namespace RenderDemo {
namespace {

using namespace Engine;

constexpr int kTextureSize = 1024;
// Should divide kTextureSize evenly: 1024 / 8 gives cells of 128 pixels, while 10 would give 102
// and leave a sliver of an eleventh cell.
constexpr int kCells = 8;
constexpr int kBrushRadius = 14;

const Color kPalette[] = {Color::FromHex("#F8F0E3"), Color::FromHex("#FFA94D"), Color::FromHex("#69DB7C"),
                          Color::FromHex("#4DABF7")};

// The floor's artwork: cream cells alternating with the palette's colours.
std::shared_ptr<Texture> FloorTexture() {
  auto texture = std::make_shared<Texture>(kTextureSize, kTextureSize, true);
  texture->name = "DemoFloor";
  const int cell = kTextureSize / kCells;
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      const int cx = x / cell, cy = y / cell;
      // Odd cells pick from entries 1 to 3, never the cream at 0: cell (3, 0) gives 1 + 3 % 3 = 1,
      // cell (1, 0) gives 2 and cell (0, 1) gives 3.
      const Color c = (cx + cy) % 2 == 0 ? kPalette[0] : kPalette[1 + (cx + 2 * cy) % 3];
      texture->data()[x + y * kTextureSize] = Color32(c);
    }
  }
  return texture;
}

// The transparent layer: clear, with one soft coral disc the floor shows through.
std::shared_ptr<Texture> LayerTexture() {
  auto texture = std::make_shared<Texture>(kTextureSize, kTextureSize, false);
  texture->name = "DemoLayer";
  const vec2 centre(kTextureSize * 0.3f, kTextureSize * 0.62f);
  const float radius = kTextureSize * 0.16f;
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      if (glm::distance(vec2(x, y), centre) < radius)
        texture->data()[x + y * kTextureSize] = {255, 123, 107, 150};
    }
  }
  texture->MarkAllDirty();
  return texture;
}

// Paints into the floor's transparent layer where the pointer's ray meets it.
class Painter : public ComponentOf<Painter> {
 public:
  // Set by AddFloor after the component is added; while it is null, Update does nothing.
  std::shared_ptr<Texture> layer;

 protected:
  void Update() override {
    Camera* camera = Camera::main();
    RaycastHit hit;
    if (!camera || !layer || !Input::GetPointer()) return;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::pointerPosition()), hit)) return;
    // A hit on another collider, such as the box, paints nothing.
    if (hit.gameObject() != &gameObject()) return;
    // Scales the texture coordinate to pixels: (0.5, 0.25) on the 1024-pixel layer becomes (512,
    // 256).
    const glm::ivec2 centre(hit.textureCoord * vec2(layer->width(), layer->height()));
    for (int dy = -kBrushRadius; dy < kBrushRadius; ++dy) {
      for (int dx = -kBrushRadius; dx < kBrushRadius; ++dx) {
        // The strict comparison drops offset -14, as 196 is not below 196, so the disc stays
        // symmetric despite the half-open loops: 27 pixels across, from -13 to 13.
        if (dx * dx + dy * dy < kBrushRadius * kBrushRadius) {
          layer->SetPixel(centre.x + dx, centre.y + dy, Color32(52, 58, 64, 230));
        }
      }
    }
  }
};

class Spinner : public ComponentOf<Spinner> {
 protected:
  // Computed from the clock rather than added up each frame, so the same time gives the same
  // angle: 30 degrees at 0, 90 at 3.
  void Update() override { transform().localRotation = AngleAxis(30 + Time::time() * 20, kUp); }
};

// A sunflower button with an ink stripe clipped to it, sized by the screen.
class DemoOverlay : public ComponentOf<DemoOverlay>, public OverlaySource {
 public:
  void BuildOverlay(OverlayBatch& batch) override {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Rect button{w * 0.22f, h * 0.06f, w * 0.56f, h * 0.09f};
    batch.AddRect({button.x, button.y - h * 0.008f, button.width, button.height}, Color::FromHex("#E0B020"));
    batch.AddRect(button, Color::FromHex("#FFD43B"));
    // Starts left of the button on purpose to show the clipping: it spans 0.12 to 0.40 of the
    // width, and the button's edge cuts it at 0.22.
    const Rect stripe{button.x - w * 0.1f, button.center().y - h * 0.01f, button.width * 0.5f, h * 0.02f};
    batch.AddRect(stripe, Color::FromHex("#343A40"), nullptr, {0, 0, 1, 1}, button);
  }
};

void AddCameraAndLight(Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->transform().localPosition = vec3(0, 4.6f, -6.4f);
  // Uses the position set above, so that has to come first.
  camera->transform().localRotation = LookRotation(vec3(0, 0.1f, 0.5f) - camera->transform().localPosition);
  auto* cam = camera->AddComponent<Camera>();
  cam->fieldOfView = 50;
  cam->backgroundColor = Color::FromHex("#B9DCF2");
  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().localRotation = Euler(50, -30, 0);
  auto* light = sun->AddComponent<Light>();
  light->color = Color::FromHex("#FFF4E0");
  light->intensity = 0.8f;
  light->ambient = Color(0.64f, 0.64f, 0.68f);
}

void AddFloor(Scene& scene) {
  GameObject* floor = scene.CreateObject(kFloorName);
  floor->transform().localRotation = AngleAxis(90, kRight);  // the grid faces up
  auto* renderer = floor->AddComponent<MeshRenderer>();
  renderer->mesh = std::make_shared<Mesh>(Mesh::Grid(vec2(4, 4), 64, 64));
  auto base = std::make_shared<Material>("Lit");
  base->SetMainTexture(FloorTexture());
  auto layer = std::make_shared<Material>("Unlit", BlendMode::Transparent);
  layer->SetMainTexture(LayerTexture());
  renderer->SetMaterials({base, layer});
  floor->AddComponent<MeshCollider>();
  // Index 1 must stay the transparent layer in SetMaterials above; with the order swapped, strokes
  // would go into the floor's artwork.
  floor->AddComponent<Painter>()->layer = renderer->materials()[1]->mainTexture();
}

void AddBox(Scene& scene) {
  GameObject* box = scene.CreateObject(kBoxName);
  // Half the box's 0.9 height, so it stands on the floor at y 0.
  box->transform().localPosition = vec3(0.8f, 0.45f, 0.7f);
  auto* renderer = box->AddComponent<MeshRenderer>();
  renderer->mesh = std::make_shared<Mesh>(Mesh::Box(vec3(0.9f)));
  auto material = std::make_shared<Material>("Lit");
  material->SetColor(Color::FromHex("#38D9A9"));
  renderer->SetMaterials({material});
  box->AddComponent<BoxCollider>();
  box->AddComponent<Spinner>();
}

}  // namespace

void Build(Scene& scene) {
  AddCameraAndLight(scene);
  AddFloor(scene);
  AddBox(scene);
  scene.CreateObject(kOverlayName)->AddComponent<DemoOverlay>();
}

}  // namespace RenderDemo

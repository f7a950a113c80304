/*
 * Sets up a peeling scene without any scene file: textures are painted pixel by pixel, flat sheets
 * are stacked on a table, and a sticker gets the game's own peeling components. Build wires the
 * sticker to a peeling section, and the pose component then holds it partly peeled once the scene
 * starts. The layer numbers tie the sticker and paper objects to the section's surface mask, so
 * both sides must change together.
 */
#include "app/PeelDemo.h"

#include <memory>

#include "engine/deform/BendModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/StickerData.h"
#include "game/peeling/PeelingSection.h"
#include "game/peeling/StickerPeeling.h"

namespace PeelDemo {
namespace {

using namespace Engine;

constexpr int kStickerLayer = 9;
constexpr int kPaperLayer = 10;
constexpr int kArtSize = 512;
constexpr float kStickerSize = 1.2f;
constexpr float kPaperSize = 1.4f;

// A square die-cut sticker: white border, sunflower ground, a coral disc with an ink outline and one
// soft highlight.
std::shared_ptr<Texture> StickerArt() {
  // Later tests paint over earlier ones, so each larger shape comes before the smaller one on top
  // of it: the ink disc before the coral one, the ink frame before the white border.
  auto texture = std::make_shared<Texture>(kArtSize, kArtSize, true);
  texture->name = "DemoSticker";
  const vec2 centre(kArtSize * 0.5f);
  const float border = kArtSize * 0.04f, disc = kArtSize * 0.3f, outline = kArtSize * 0.02f;
  for (int y = 0; y < kArtSize; ++y) {
    for (int x = 0; x < kArtSize; ++x) {
      // Samples at pixel centres, which keeps the art symmetric about the middle of the texture.
      const vec2 p(x + 0.5f, y + 0.5f);
      // Distance to the nearest side. The border is 20.48 pixels, so columns 0 to 19 are white,
      // and the ink line ends at 26.62, so columns 20 to 26 are ink.
      const float edge = std::min(std::min(p.x, p.y), std::min(kArtSize - p.x, kArtSize - p.y));
      const float r = glm::distance(p, centre);
      Color c = Color::FromHex("#FFD43B");
      if (r < disc + outline) c = Color::FromHex("#343A40");
      if (r < disc) c = Color::FromHex("#FF7B6B");
      if (glm::distance(p, centre + vec2(-0.35f, 0.35f) * disc) < disc * 0.22f) c = Color::FromHex("#FFB3A8");
      if (edge < border + outline * 0.6f) c = Color::FromHex("#343A40");
      if (edge < border) c = Color::FromHex("#FFFFFF");
      texture->data()[x + y * kArtSize] = Color32(c);
    }
  }
  // The loop wrote straight into the pixel array, so the whole texture is marked as changed here.
  texture->MarkAllDirty();
  return texture;
}

// The backing paper: off-white with a faint grid.
std::shared_ptr<Texture> PaperArt() {
  constexpr int size = 256, cell = 32;
  auto texture = std::make_shared<Texture>(size, size, true);
  texture->name = "DemoPaper";
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Lines one pixel wide at 0, 32 and so on up to 224, eight each way.
      const bool line = x % cell == 0 || y % cell == 0;
      texture->data()[x + y * size] = Color32(Color::FromHex(line ? "#ECE6DC" : "#FAF7F2"));
    }
  }
  texture->MarkAllDirty();
  return texture;
}

// The caller chooses the cell count: one is enough for a sheet that stays flat, while one that
// bends needs vertices in between. Materials are left to the caller.
MeshRenderer* FlatObject(Scene& scene, const std::string& name, float size, int cells, vec3 position) {
  GameObject* object = scene.CreateObject(name);
  object->transform().localPosition = position;
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->mesh = std::make_shared<Mesh>(Mesh::Sheet(vec2(size), cells, cells));
  return renderer;
}

std::shared_ptr<Material> Coloured(const char* shader, const Color& color,
                                   BlendMode blend = BlendMode::Opaque) {
  auto material = std::make_shared<Material>(shader, blend);
  material->SetColor(color);
  return material;
}

void AddCameraAndLight(Scene& scene) {
  GameObject* eye = scene.CreateObject("Main Camera");
  eye->transform().localPosition = vec3(0, 2.6f, -1.7f);
  // Target minus position gives the viewing direction, here (0, -2.6, 1.78): about 56 degrees
  // downwards, aimed slightly beyond the paper's centre.
  eye->transform().localRotation = LookRotation(vec3(0, 0, 0.08f) - eye->transform().localPosition);
  auto* camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->backgroundColor = Color::FromHex("#F8F0E3");
  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().localRotation = Euler(55, -35, 0);
  auto* light = sun->AddComponent<Light>();
  light->color = Color::FromHex("#FFF4E0");
  light->intensity = 0.75f;
  light->ambient = Color(0.66f, 0.65f, 0.67f);
}

void AddTableAndPaper(Scene& scene) {
  FlatObject(scene, "Table", 6, 1, vec3(0))->SetMaterials({Coloured("Lit", Color::FromHex("#C8A27A"))});
  // The sheets lie at heights 0, 0.001, 0.002 and, for the sticker, 0.006; at equal heights they
  // would flicker through each other. The shadow is 0.05 larger than the paper and shifted, so its
  // right edge is at 0.75 against the paper's 0.7 while the left edges meet at -0.7: it shows only
  // on the right and near sides.
  MeshRenderer* shadow =
      FlatObject(scene, "PaperShadow", kPaperSize + 0.05f, 1, vec3(0.025f, 0.001f, -0.03f));
  shadow->SetMaterials({Coloured("Unlit", Color(0.2f, 0.14f, 0.08f, 0.3f), BlendMode::Transparent)});
  MeshRenderer* paper = FlatObject(scene, kPaperName, kPaperSize, 1, vec3(0, 0.002f, 0));
  auto paperMaterial = std::make_shared<Material>("Lit");
  paperMaterial->SetMainTexture(PaperArt());
  paper->SetMaterials({paperMaterial});
  paper->gameObject().layer = kPaperLayer;
  paper->gameObject().AddComponent<BoxCollider>()->size = vec3(kPaperSize, 0.002f, kPaperSize);
}

// Shows the sticker at the demo's peel value, pulled from its near right corner towards the far left.
class PeelPose : public ComponentOf<PeelPose> {
 public:
  Ref<PeelingSection> section;

 protected:
  void Start() override {
    // Needs a StickerPeeling on the same object, which AddSticker provides.
    auto* peeling = gameObject().GetComponent<StickerPeeling>();
    // Activation comes first so that the angle and peel value below are the last ones written.
    if (section) section->ActivateSection(&gameObject());
    peeling->SetAngle(vec3(1, 0, -1));  // points back against the pull, as the section's start does
    peeling->SetPeelValue(kShownPeelValue);
  }
};

StickerPeeling* AddSticker(Scene& scene) {
  // 64 cells over 1.2 units make a vertex about every 0.019, fine enough for the curl to look
  // round.
  MeshRenderer* renderer = FlatObject(scene, kStickerName, kStickerSize, 64, vec3(0, 0.006f, 0));
  auto art = std::make_shared<Material>("Lit");
  art->SetMainTexture(StickerArt());
  art->cull = CullMode::Off;  // the curl shows the sticker's back
  renderer->SetMaterials({art});
  GameObject& sticker = renderer->gameObject();
  sticker.layer = kStickerLayer;
  sticker.AddComponent<BoxCollider>()->size = vec3(kStickerSize, 0.002f, kStickerSize);
  sticker.AddComponent<BendModifier>();
  sticker.AddComponent<StickerData>();
  return sticker.AddComponent<StickerPeeling>();
}

}  // namespace

void Build(Scene& scene) {
  AddCameraAndLight(scene);
  AddTableAndPaper(scene);
  StickerPeeling* peeling = AddSticker(scene);
  auto* section = scene.CreateObject("PeelingSection")->AddComponent<PeelingSection>();
  // Combines one mask per layer, so the section's surfaces take in the paper as well as the
  // sticker.
  section->peelingSurfaceLayers = Physics::LayerMask(kStickerLayer) | Physics::LayerMask(kPaperLayer);
  // The section is assigned after the component has been added, which is why the pose reads it in
  // Start.
  peeling->gameObject().AddComponent<PeelPose>()->section = section;
}

}  // namespace PeelDemo

#include "app/SkinsDemo.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialize/Template.h"
#include "game/customization/PenSkin.h"

namespace SkinsDemo {
namespace {

using namespace Engine;

constexpr int kPensPerRow = 8;
constexpr int kPets = 8;
constexpr int kObjectSkins = 3;
// The room object of each chapter, with its own scale: the lamp stands taller than the armchair, the
// stool is the smallest. Nine skins share the bottom row.
const std::pair<const char*, float> kRoomObjects[] = {{"Lamp", 0.45f}, {"Armchair", 0.4f}, {"Stool", 0.6f}};
const char* const kInks[] = {"#FF7B6B", "#FFA94D", "#FFD43B", "#69DB7C",
                             "#38D9A9", "#4DABF7", "#748FFC", "#DA77F2"};

GameObject* Place(Scene& scene, const std::string& name, vec3 position, vec3 rotation, float scale) {
  auto model = AssetDatabase::Current().Load<Template>(name);
  GameObject* copy = model ? model->Instantiate(scene) : nullptr;
  if (!copy) return nullptr;  // the database has logged what is missing
  copy->transform().localPosition = position;
  copy->transform().localRotation = Euler(rotation);
  copy->transform().localScale = vec3(scale);
  return copy;
}

// Standing upright on their tips (the models' lathes stand along y), turned so that the clips show.
void PlacePens(Scene& scene, const std::string& prefix, float y) {
  for (int i = 0; i < kPensPerRow; ++i) {
    const vec3 at((i - (kPensPerRow - 1) * 0.5f) * 0.42f, y, 0);
    GameObject* pen = Place(scene, "PenSkins/" + prefix + std::to_string(i), at, vec3(0, 200, 0), 1);
    PenSkin* skin = pen ? pen->GetComponent<PenSkin>() : nullptr;
    if (skin && skin->GetMeshRenderer())
      skin->GetMeshRenderer()->GetMaterial(0)->SetColor(Color::FromHex(kInks[i]));
  }
}

// Every skin of every room object in one row along the bottom, turned a little to show their depth.
void PlaceRoomObjects(Scene& scene, float y) {
  int column = 0;
  for (const auto& [object, scale] : kRoomObjects) {
    for (int k = 0; k < kObjectSkins; ++k, ++column) {
      const std::string name =
          std::string("RoomObjects/") + object + "/" + object + "_Skin_" + std::to_string(k);
      const float centre = static_cast<float>(std::size(kRoomObjects) * kObjectSkins - 1) / 2;
      Place(scene, name, vec3((static_cast<float>(column) - centre) * 0.44f, y, 0), vec3(0, 25, 0), scale);
    }
  }
}

}  // namespace

void Build(Scene& scene) {
  GameObject* eye = scene.CreateObject("Main Camera");
  eye->AddComponent<Camera>()->fieldOfView = 40;
  eye->transform().localPosition = vec3(0, 0.3f, -9.8f);
  GameObject* sun = scene.CreateObject("Daylight");
  sun->transform().localRotation = Euler(50, -30, 0);
  sun->AddComponent<Light>();
  PlacePens(scene, "Pen_", 1.9f);
  PlacePens(scene, "Pen_Premium_", 0.6f);
  for (int i = 1; i <= kPets; ++i) {
    const int column = (i - 1) % 4, row = (i - 1) / 4;
    Place(scene, "Pets/Pet_" + std::to_string(i), vec3((column - 1.5f) * 0.85f, -0.55f - row * 1.05f, 0),
          vec3(0, 15, 0), 0.75f);
  }
  PlaceRoomObjects(scene, -2.95f);
}

}  // namespace SkinsDemo

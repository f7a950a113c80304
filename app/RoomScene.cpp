#include "app/RoomScene.h"

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

using Engine::vec2;
using Engine::vec3;
using KeloUtilities::KeloCameraView;

struct RoomLook {
  std::string id;
  int stickersCount;  // stickers on the wall that open the next room
  float x;            // where the room stands along the world's x
  const char* wall;
  const char* floor;
  const char* furniture;
};
// The warm living room opens the cool bedroom after six stickers; the bedroom is the last room for now.
const RoomLook kRooms[] = {{"Room1", 6, 0, "#F8F0E3", "#C8A27A", "#A47551"},
                           {"Room2", 1000, 12, "#E7F1FB", "#D9C4A8", "#748FFC"}};

constexpr float kWallZ = 2.5f;  // the wall's distance behind the table
// The wall's face stands this far behind its sticking surface: stuck stickers lie in the surface's
// plane and never fight the wall for depth, and from every view they still look pressed flat on it.
constexpr float kStickerGap = 0.01f;
constexpr float kWallThickness = 0.1f;

Chapter* BuildRoom(Engine::Scene& scene, const RoomLook& look) {
  Engine::GameObject* room = scene.CreateObject(look.id);
  room->transform().localPosition = vec3(look.x, 0, 0);
  Engine::Transform& t = room->transform();
  BuildBox(scene, "Floor", t, vec3(0, -0.05f, 0.5f), vec3(6, 0.1f, 5), look.floor);
  // Tall enough that no view of the room ever looks past its top.
  BuildBox(scene, "WallBack", t, vec3(0, 3, kWallZ + kStickerGap + kWallThickness / 2),
           vec3(6, 6, kWallThickness), look.wall);
  BuildBox(scene, "Shelf", t, vec3(2.2f, 1.0f, kWallZ - 0.3f), vec3(0.9f, 2.0f, 0.5f), look.furniture);
  BuildBox(scene, "Plant", t, vec3(-2.3f, 0.45f, kWallZ - 0.4f), vec3(0.5f, 0.9f, 0.5f), "#69DB7C");
  // The surface's placement plane is its local x-z: turned upright so that local z points up the wall.
  Engine::GameObject* wall = scene.CreateObject("Wall", &t);
  wall->transform().localPosition = vec3(0, 1.9f, kWallZ);
  wall->transform().localRotation = Engine::Euler(-90, 0, 0);
  auto* surface = wall->AddComponent<StickingSurface>();
  surface->surfaceId = look.id;
  surface->extents = vec2(1.6f, 1.0f);
  auto* chapter = room->AddComponent<Chapter>();
  chapter->stickersCount = look.stickersCount;
  chapter->stickingSurface = surface;
  chapter->camView = BuildCameraView(scene, "StickingView", t, vec3(0, 1.9f, kWallZ), vec2(3.6f, 2.4f));
  chapter->unlockedCamView = BuildCameraView(scene, "UnlockedView", t, vec3(0, 1.6f, kWallZ), vec2(6, 3.6f));
  return chapter;
}

void BuildTable(Engine::Scene& scene, GameManager& game) {
  Engine::Transform& room = scene.Find("Room1")->transform();
  BuildBox(scene, "Table", room, vec3(0, 0.7f, -0.6f), vec3(1.8f, 0.08f, 1.1f), "#A47551");
  BuildBox(scene, "TableLeg", room, vec3(0, 0.33f, -0.6f), vec3(0.2f, 0.66f, 0.2f), "#8C6142");
  Engine::GameObject* point = scene.CreateObject("StickerPoint", &room);
  point->transform().localPosition = vec3(0, 0.76f, -0.6f);
  game.stickerPoint = point;
}

void BuildCamera(Engine::Scene& scene, GameManager& game) {
  Engine::GameObject* eye = scene.CreateObject("Main Camera");
  eye->AddComponent<Engine::Camera>()->fieldOfView = 50;
  eye->transform().localPosition = vec3(0, 2, -4);
  game.cam = eye->AddComponent<KeloUtilities::KeloCamera>();
  Engine::GameObject* sun = scene.CreateObject("Daylight");
  sun->transform().localRotation = Engine::Euler(50, -30, 0);
  sun->AddComponent<Engine::Light>();
  Engine::Transform& room = scene.Find("Room1")->transform();
  game.homeCamView = BuildCameraView(scene, "HomeView", room, vec3(0, 1.5f, kWallZ), vec2(6, 3.6f));
  game.winCamView = BuildCameraView(scene, "WinView", room, vec3(0, 1.7f, kWallZ), vec2(4.2f, 2.6f));
}

}  // namespace

Engine::GameObject* BuildBox(Engine::Scene& scene, const std::string& name, Engine::Transform& parent,
                             vec3 position, vec3 size, const char* color) {
  Engine::GameObject* object = scene.CreateObject(name, &parent);
  object->transform().localPosition = position;
  auto* renderer = object->AddComponent<Engine::MeshRenderer>();
  renderer->mesh = std::make_shared<Engine::Mesh>(Engine::Mesh::Box(size));
  auto material = std::make_shared<Engine::Material>();
  material->SetColor(Engine::Color::FromHex(color));
  renderer->SetSharedMaterial(material);
  return object;
}

void BuildRooms(Engine::Scene& scene, GameManager& game) {
  for (const RoomLook& look : kRooms) game.chapters.push_back(BuildRoom(scene, look));
  BuildTable(scene, game);
  BuildCamera(scene, game);
}

KeloCameraView* BuildCameraView(Engine::Scene& scene, const std::string& name, Engine::Transform& parent,
                                vec3 position, vec2 size, float tiltDegrees) {
  auto* view = scene.CreateObject(name, &parent)->AddComponent<KeloCameraView>();
  view->transform().localPosition = position;
  view->transform().localRotation = Engine::Euler(tiltDegrees, 180, 0);
  view->transform().localScale = vec3(size, 1);
  view->coveringType = KeloUtilities::KeloCamera::CoveringType::Envelope;
  return view;
}

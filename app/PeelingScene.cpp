#include "app/PeelingScene.h"

#include "app/RoomScene.h"
#include "app/SoundEffects.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/peeling/PeelingSection.h"
#include "kit/utilities/motion/TransToTransMotion.h"

namespace {

using namespace Engine;

// A chunky white fingertip with an ink nail, floating over the sticker; it glides from the guide's
// start point to its end point and back while it is shown.
GameObject* BuildGuidingHand(Scene& scene, GameObject& from, GameObject& to) {
  GameObject* hand = scene.CreateObject("GuidingHand");
  BuildBox(scene, "Finger", hand->transform(), vec3(0, 0.12f, -0.1f), vec3(0.09f, 0.06f, 0.26f), "#FFFFFF");
  BuildBox(scene, "Nail", hand->transform(), vec3(0, 0.155f, -0.01f), vec3(0.06f, 0.01f, 0.06f), "#343A40");
  auto* motion = hand->AddComponent<KeloUtilities::TransToTransMotion>();
  motion->pointA = &from;
  motion->pointB = &to;
  motion->controlScale = false;
  motion->controlRotation = false;
  motion->cycleDuration = 1.2f;
  hand->SetActive(false);  // the section shows it on the first level
  return hand;
}

}  // namespace

void BuildPeelingSection(Scene& scene, LevelManager& levels, const GameManager& game) {
  GameObject* object = scene.CreateObject("PeelingSection");
  auto* section = object->AddComponent<PeelingSection>();
  GameObject* start = scene.CreateObject("GuidingStartPoint", &object->transform());
  GameObject* end = scene.CreateObject("GuidingEndPoint", &object->transform());
  section->guidingStartPoint = start;
  section->guidingEndPoint = end;
  section->guidingHand = BuildGuidingHand(scene, *start, *end);
  // The table seen from above the player's side, the sticker on its paper large in the middle.
  if (GameObject* point = game.stickerPoint.get()) {
    section->camView = BuildCameraView(scene, "PeelingView", point->transform(), vec3(0), vec2(1.7f), -60);
  }
  auto* peelSound = object->AddComponent<AudioSource>();
  peelSound->clip = LoadSound("PeelLoop");
  peelSound->loop = true;
  section->peelingAS = peelSound;
  section->peelingEndSFX = LoadSound("PeelEnd");
  levels.sections.insert(levels.sections.begin(), section);
}

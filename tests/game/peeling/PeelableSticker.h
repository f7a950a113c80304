// The peeling tests' scene: a sticker as the sticker templates build it (a 1.2 × 1.2 sheet on layer 9
// with its mesh and box colliders, bend deformer, peeling and sticker data), its paper on layer 10, a camera
// straight above and the peeling section.
#pragma once

#include <memory>

#include "engine/deform/BendModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/flow/StickerData.h"
#include "game/peeling/PeelingSection.h"
#include "game/peeling/StickerPeeling.h"

namespace PeelingTesting {

constexpr int kStickerLayer = 9;
constexpr int kPaperLayer = 10;

inline StickerPeeling* MakePeelableSticker(Engine::Scene& scene, Engine::vec3 position = Engine::vec3(0)) {
  Engine::GameObject* sticker = scene.CreateObject("Sticker");
  sticker->layer = kStickerLayer;
  sticker->transform().localPosition = position;
  sticker->AddComponent<Engine::MeshRenderer>()->mesh =
      std::make_shared<Engine::Mesh>(Engine::Mesh::Sheet(Engine::vec2(1.2f), 16, 16));
  sticker->AddComponent<Engine::MeshCollider>();  // as the templates have it, for the colouring's hits
  auto* box = sticker->AddComponent<Engine::BoxCollider>();
  box->size = Engine::vec3(1.2f, 0.02f, 1.2f);
  auto* bend = sticker->AddComponent<Engine::BendModifier>();
  bend->angle = 160;
  sticker->AddComponent<StickerData>();
  return sticker->AddComponent<StickerPeeling>();
}

struct PeelingScene {
  Engine::Camera* camera = nullptr;
  StickerPeeling* peeling = nullptr;
  PeelingSection* section = nullptr;
};

// The camera looks down from 3 above the sticker, +z up the screen.
inline PeelingScene BuildPeelingScene(Engine::Scene& scene) {
  PeelingScene built;
  Engine::GameObject* eye = scene.CreateObject("Camera");
  eye->transform().localPosition = Engine::vec3(0, 3, 0);
  eye->transform().localRotation = Engine::AngleAxis(90, Engine::kRight);
  built.camera = eye->AddComponent<Engine::Camera>();
  built.peeling = MakePeelableSticker(scene);
  Engine::GameObject* paper = scene.CreateObject("Paper");
  paper->layer = kPaperLayer;
  paper->transform().localPosition = Engine::vec3(0, -0.01f, 0);
  paper->AddComponent<Engine::BoxCollider>()->size = Engine::vec3(1.4f, 0.002f, 1.4f);
  built.section = scene.CreateObject("PeelingSection")->AddComponent<PeelingSection>();
  built.section->peelingSurfaceLayers =
      Engine::Physics::LayerMask(kStickerLayer) | Engine::Physics::LayerMask(kPaperLayer);
  return built;
}

}  // namespace PeelingTesting

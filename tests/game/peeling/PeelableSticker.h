// A sticker as the sticker templates build it, for the peeling tests: a 1.2 × 1.2 sheet on layer 9
// with its box collider, bend deformer, peeling and sticker data, lying flat at `position`.
#pragma once

#include <memory>

#include "engine/deform/BendModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/flow/StickerData.h"
#include "game/peeling/StickerPeeling.h"

namespace PeelingTesting {

constexpr int kStickerLayer = 9;

inline StickerPeeling* MakePeelableSticker(Engine::Scene& scene, Engine::vec3 position = Engine::vec3(0)) {
  Engine::GameObject* sticker = scene.CreateObject("Sticker");
  sticker->layer = kStickerLayer;
  sticker->transform().localPosition = position;
  sticker->AddComponent<Engine::MeshRenderer>()->mesh =
      std::make_shared<Engine::Mesh>(Engine::Mesh::Sheet(Engine::vec2(1.2f), 16, 16));
  auto* box = sticker->AddComponent<Engine::BoxCollider>();
  box->size = Engine::vec3(1.2f, 0.02f, 1.2f);
  auto* bend = sticker->AddComponent<Engine::BendModifier>();
  bend->angle = 160;
  sticker->AddComponent<StickerData>();
  return sticker->AddComponent<StickerPeeling>();
}

}  // namespace PeelingTesting

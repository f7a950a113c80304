// Sits on every pen skin model and names the renderer whose first material shows the pen's ink colour.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class PenSkin : public Engine::ComponentOf<PenSkin> {
 public:
  Engine::Ref<Engine::MeshRenderer> myRenderer;

  Engine::MeshRenderer* GetMeshRenderer() const { return myRenderer.get(); }
};

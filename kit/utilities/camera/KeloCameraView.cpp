/*
 * Implements the two alignment tools, each working on the scene's main camera and stopping with an
 * error when it is missing.
 */
#include "kit/utilities/camera/KeloCameraView.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace KeloUtilities {

void KeloCameraView::AlignWithMainCamera() {
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return Engine::Log::Error("AlignWithMainCamera needs a main camera in the scene");
  const Engine::Transform& eye = camera->transform();
  // The frame height at that distance: 5 units at 60 degrees gives 2 * 5 * 0.577 = 5.77.
  const float height = 2 * distanceFromCam * std::tan(glm::radians(camera->fieldOfView) / 2);
  // Turned back towards the camera, since KeloCamera looks against a view's forward axis.
  transform().SetPositionAndRotation(eye.position() + eye.forward() * distanceFromCam,
                                     Engine::LookRotation(-eye.forward(), eye.up()));
  transform().localScale = Engine::vec3(height * camera->aspect(), height, 1);
}

void KeloCameraView::AlignCameraWithView() {
  Engine::Camera* camera = Engine::Camera::main();
  KeloCamera* rig = camera ? camera->gameObject().GetComponent<KeloCamera>() : nullptr;
  if (!rig) return Engine::Log::Error("AlignCameraWithView needs a KeloCamera on the main camera");
  rig->CoverViewEditor(this);
}

}  // namespace KeloUtilities

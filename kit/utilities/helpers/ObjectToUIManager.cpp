/*
 * Registers the first instance to awake as the shared one, then turns the preview camera off in
 * Start. Later switches pass through the same check for a camera that was not set.
 */
#include "kit/utilities/helpers/ObjectToUIManager.h"

#include "engine/core/Log.h"

void ObjectToUIManager::Awake() {
  if (!Instance) Instance = this;
}

void ObjectToUIManager::Start() {
  DisableCamera();
}

void ObjectToUIManager::SetCameraActive(bool active) {
  if (!myCamera) {
    Engine::Log::Error("ObjectToUIManager on '" + gameObject().name +
                       "' has no preview camera; set its myCamera to the camera's object");
    return;
  }
  myCamera->SetActive(active);
}

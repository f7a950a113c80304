/*
 * Turns a press on the pet model into a random animator trigger: Update tests the pointer each
 * frame, a raycast decides whether it is on the pet, and OnPointerDown fires on the animator that
 * Awake made sure of.
 */
#include "game/customization/Pet.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "kit/utilities/helpers/KeloHelper.h"

void Pet::Awake() {
  if (!myAnimator) myAnimator = gameObject().GetComponentInChildren<Engine::Animator>(true);
  if (!myAnimator) {
    Engine::Log::Warning("Pet '" + gameObject().name +
                         "' has no Animator: taps on it do nothing; add one with Clicked_ triggers");
  }
}

void Pet::Update() {
  // The raycast comes last, so it runs only in the frame of a press that is not over the UI.
  if (Engine::Input::GetPointerDown() && !KeloUtilities::KeloHelper::IsPointerOverUi() && PointerIsOnThePet())
    OnPointerDown();
}

bool Pet::PointerIsOnThePet() const {
  const Engine::Camera* camera = Engine::Camera::main();
  Engine::RaycastHit hit;
  if (!camera || !Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::pointerPosition()), hit))
    return false;
  return hit.transform() && hit.transform()->IsChildOf(transform());
}

void Pet::OnPointerDown() {
  if (!myAnimator || clickAnimationsCount < 1) return;
  // The upper bound is exclusive: a count of 3 gives Range(1, 4), so 1, 2 or 3.
  myAnimator->SetTrigger(kClickedTrigger +
                         std::to_string(Engine::Random::Range(1, clickAnimationsCount + 1)));
}

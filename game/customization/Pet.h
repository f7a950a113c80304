// Sits on every pet model in the room: a tap on the model (any collider of it or of its children)
// plays one of its click reactions at random through its animator ("Clicked_1" to "Clicked_N").
// Owned by the pet skin model; it only fires triggers and never moves the pet itself.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Pet : public Engine::ComponentOf<Pet> {
 public:
  static constexpr const char* kClickedTrigger = "Clicked_";

  Engine::Ref<Engine::Animator> myAnimator;  // found on the model when not set
  int clickAnimationsCount = 3;              // the reactions Clicked_1 to Clicked_<count>

  Engine::Animator* GetAnimator() const { return myAnimator.get(); }
  // A press on the pet: fires "Clicked_" + a uniformly random number from 1 to clickAnimationsCount.
  void OnPointerDown();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool PointerIsOnThePet() const;
};

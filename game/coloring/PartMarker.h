// Rings round the pieces of a part that is hard to find on the sticker (a small one, or a pale one
// on the white blank): the colouring section shows them round the current part, and they pulse
// until the player has started painting it. A scene component whose children are the rings (each
// turned to the camera by its own picture); it owns nothing else and never touches the sticker.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class PartMarker : public Engine::ComponentOf<PartMarker> {
 public:
  float pulse = 0.12f;       // share of its size a ring grows and shrinks by
  float pulsePeriod = 0.9f;  // seconds of game time

  // One ring per spot (a world centre and a diameter in world units), as many as there are rings;
  // the other rings hide.
  void Show(const std::vector<std::pair<Engine::vec3, float>>& spots);
  void Hide();
  bool IsShown() const { return !diameters_.empty(); }

 protected:
  void Update() override;

 private:
  std::vector<float> diameters_;  // of the rings shown, by child
  float shownAt_ = 0;
};

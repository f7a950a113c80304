// The one camera mover of the game: frames a designer-placed view rectangle (KeloCameraView) for the
// current screen aspect, gliding there with ease in-out, and shakes or flashes the screen. Lives on the
// main camera; reached through GlobalCamMan or directly. One cover, shake and flash at a time, each
// replacing the previous one of its kind. It never moves the views.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "kit/utilities/camera/GlobalCamMan.h"

namespace KeloUtilities {

class KeloCameraView;

class KeloCamera : public Engine::ComponentOf<KeloCamera> {
 public:
  // FitInside: the view fills the screen and is cropped. Envelope: the whole view shows, with extra
  // space on two sides.
  enum class CoveringType : int32_t { FitInside = 0, Envelope = 1 };
  // Where the view sits when the frame is larger than it.
  enum class Pivot : int32_t {
    Center = 0,
    Top = 1,
    Bottom = 2,
    Left = 3,
    Right = 4,
    TopLeft = 5,
    TopRight = 6,
    BottomLeft = 7,
    BottomRight = 8,
  };
  // Pos: keep the field of view and move to the framing distance. FoV: keep the distance, change the
  // field of view.
  enum class AdaptionType : int32_t { Pos = 0, FoV = 1 };

  Engine::Ref<KeloCameraView> initialView;  // framed at once on creation, if set
  AdaptionType camAdaptionType = AdaptionType::Pos;
  Engine::Ref<Engine::Image> flasher;  // a full-screen image, shown only during flashes

  // Frames `view`: gliding over `duration` seconds after `delay`, or at once (callback included) when
  // there is neither. onReachedView runs once the camera is there; never if a newer cover replaces it.
  void CoverView(KeloCameraView* view, float delay, float duration, std::function<void()> onReachedView = {});
  // The same framing at once, for tools.
  void CoverViewEditor(KeloCameraView* view);
  // Shakes around normalPos by up to `power` world units on each axis for `duration` seconds.
  void Shake(float power, float duration);
  void Flash(GlobalCamMan::FlashData data);

  Engine::Camera* myCam() const { return myCam_.get(); }
  const Engine::vec3& normalPos() const { return normalPos_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Framing {
    Engine::vec3 position;
    Engine::quat rotation;
    float fieldOfView;
  };
  bool Frame(const KeloCameraView& view, Framing& framing) const;
  void Apply(const Framing& framing);
  void Glide(const Framing& target, float delay, float duration, std::function<void()> onReachedView);
  Engine::Routine Shaking(float power, float duration);
  Engine::Routine Flashing(GlobalCamMan::FlashData data);
  void SetFlashAlpha(const GlobalCamMan::FlashData& data, float alpha);

  Engine::Ref<Engine::Camera> myCam_;
  Engine::vec3 normalPos_{0};
  Engine::RoutineHandle coveringEnum;
  Engine::RoutineHandle shakingEnum;
  Engine::RoutineHandle flashingEnum;
};

}  // namespace KeloUtilities

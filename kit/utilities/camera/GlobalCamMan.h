// The static hub through which any code moves, shakes or flashes the main camera without holding it:
// it raises events that the KeloCamera listens to. Before Initialize() (done by the first KeloCamera)
// every request is dropped, and so is its callback.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace KeloUtilities {

class KeloCameraView;

class GlobalCamMan {
 public:
  GlobalCamMan() = delete;

  // A screen flash: fade in over ShowDuration to Power (peak opacity), hold VisibleDuration, fade out
  // over HideDuration (seconds). Only the colour's red, green and blue are used.
  struct FlashData {
    Engine::Color Color = Engine::kWhite;
    float Power = 1;
    float ShowDuration = 0;
    float VisibleDuration = 0;
    float HideDuration = 0;
  };

  using CamChangeViewEvent = Engine::Event<KeloCameraView*, float, float, std::function<void()>>;
  using CamShakeEvent = Engine::Event<float, float>;
  using CamFlashEvent = Engine::Event<FlashData>;

  // Creates the three events, once.
  static void Initialize();
  static bool initialized() { return initialized_; }
  // Asks the camera to frame `view` (see KeloCamera::CoverView).
  static void ChangeView(KeloCameraView* view, float delay, float duration,
                         std::function<void()> onReachedView = {});
  static void Shake(float power, float duration);
  static void Flash(const FlashData& data);

  static CamChangeViewEvent* OnChangeView() { return onChangeView_.get(); }
  static CamShakeEvent* OnShake() { return onShake_.get(); }
  static CamFlashEvent* OnFlash() { return onFlash_.get(); }

 private:
  static inline std::unique_ptr<CamChangeViewEvent> onChangeView_;
  static inline std::unique_ptr<CamShakeEvent> onShake_;
  static inline std::unique_ptr<CamFlashEvent> onFlash_;
  static inline bool initialized_ = false;
};

}  // namespace KeloUtilities

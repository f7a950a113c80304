/*
 * Owns the camera events and raises them for callers; a request made while its event does not yet
 * exist does nothing.
 */
#include "kit/utilities/camera/GlobalCamMan.h"

namespace KeloUtilities {

void GlobalCamMan::Initialize() {
  // A second camera must not recreate the events, since that would drop the listeners already
  // added.
  if (initialized_) return;
  onChangeView_ = std::make_unique<CamChangeViewEvent>();
  onShake_ = std::make_unique<CamShakeEvent>();
  onFlash_ = std::make_unique<CamFlashEvent>();
  initialized_ = true;
}

void GlobalCamMan::ChangeView(KeloCameraView* view, float delay, float duration,
                              std::function<void()> onReachedView) {
  if (onChangeView_) onChangeView_->Invoke(view, delay, duration, std::move(onReachedView));
}

void GlobalCamMan::Shake(float power, float duration) {
  if (onShake_) onShake_->Invoke(power, duration);
}

void GlobalCamMan::Flash(const FlashData& data) {
  if (onFlash_) onFlash_->Invoke(data);
}

}  // namespace KeloUtilities

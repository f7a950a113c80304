/*
 * Takes one ad from opening through countdown and reward to closing, raising the request's events.
 */
#include "platform/LocalAdOverlay.h"

void LocalAdOverlay::Open(AdKind kind, AdShowRequest& request, int level, float countdownSeconds,
                          bool earnsReward) {
  request_ = &request;
  kind_ = kind;
  level_ = level >= 0 ? level : -1;
  remaining_ = countdownSeconds > 0 ? countdownSeconds : 0;
  earnsReward_ = earnsReward && kind == AdKind::Rewarded;
  request.OnAdDisplayed.Invoke(AdUnitId(kind));
  // Without a countdown, this pays the reward immediately after displayed.
  Tick(0);
}

void LocalAdOverlay::Tick(float realSeconds) {
  if (!IsShowing()) return;
  if (remaining_ > 0) {
    remaining_ -= realSeconds;
    if (remaining_ > 0) return;
    remaining_ = 0;
  }
  if (earnsReward_) {
    // Cleared before raising, so the reward is paid once per opening.
    earnsReward_ = false;
    request_->OnAdReceivedReward.Invoke(AdUnitId(kind_));
  }
}

void LocalAdOverlay::Close() {
  if (!CanClose()) return;
  AdShowRequest* request = request_;
  // Cleared first, so handlers of hidden can already open another ad.
  request_ = nullptr;
  request->OnAdHidden.Invoke(AdUnitId(kind_));
}

std::string LocalAdOverlay::AdUnitId(AdKind kind) {
  return kind == AdKind::Rewarded ? "local-rewarded" : "local-interstitial";
}

// The state of the local kit's full-screen ad: which ad is on screen, its countdown and its close
// button. Owned by the local publisher kit, which ticks it on real time (an ad freezes game time).
// It raises the request's events; it must not outlive the request it was opened with.
#pragma once

#include <string>

#include "platform/AdShowRequest.h"

enum class AdKind { Interstitial, Rewarded };

class LocalAdOverlay {
 public:
  bool IsShowing() const { return request_ != nullptr; }
  AdKind kind() const { return kind_; }
  int level() const { return level_; }                   // -1: none attached
  float remainingSeconds() const { return remaining_; }  // of the countdown
  // The close button appears once the countdown has run out.
  bool CanClose() const { return IsShowing() && remaining_ <= 0; }

  // Puts the ad on screen and raises displayed. With `earnsReward` a rewarded ad pays at the countdown's end.
  void Open(AdKind kind, AdShowRequest& request, int level, float countdownSeconds, bool earnsReward);
  // Runs the countdown by `realSeconds`; the reward is raised in the tick that ends it.
  void Tick(float realSeconds);
  // The close button: takes the ad off screen and raises hidden. Ignored while it cannot close.
  void Close();

  static std::string AdUnitId(AdKind kind);

 private:
  AdShowRequest* request_ = nullptr;
  AdKind kind_ = AdKind::Interstitial;
  int level_ = -1;
  float remaining_ = 0;
  bool earnsReward_ = false;
};

/*
 * Decides whether an interstitial may appear; both time limits are inclusive.
 */
#include "platform/InterstitialPacing.h"

bool InterstitialPacing::Allows(float now) const {
  if (now < firstAfter_) return false;
  return lastShown_ < 0 || now - lastShown_ >= interval_;
}

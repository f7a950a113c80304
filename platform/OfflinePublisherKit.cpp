/*
 * Fails each ad request during the call itself and runs initialisation callbacks at once, so
 * callers need no special case.
 */
#include "platform/OfflinePublisherKit.h"

namespace {

constexpr int kNoAdsOffline = -1;

}  // namespace

void OfflinePublisherKit::RunWhenInitialized(std::function<void()> action) {
  // Calling an empty function would throw.
  if (action) action();
}

void OfflinePublisherKit::ShowInterstitial(AdShowRequest& request, int) {
  request.OnAdFailedToDisplay.Invoke("offline", kNoAdsOffline);
}

void OfflinePublisherKit::ShowRewarded(AdShowRequest& request, int) {
  request.OnAdFailedToDisplay.Invoke("offline", kNoAdsOffline);
}

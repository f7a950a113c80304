// What the game needs of the publisher's kit: initialisation, remote values, ads, consent, analytics.
// The running kit is installed by the app (the local kit, or any replacement); when none is installed
// an offline kit answers: initialised at once, no remote values, no ads, consent does not apply.
// A kit must call back on the main thread and must never call back into a request after its show ended.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/AdShowRequest.h"

// The kit's consent status; the numbers are the kit's own.
enum class ConsentStatus { NotSet = 0, Applies = 1, DoesNotApply = 2, Unknown = 3 };
// For logs and pop-ups: "not set", "applies", "does not apply", "unknown".
std::string ConsentStatusName(ConsentStatus status);

using AnalyticsValue = std::variant<int32_t, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class PublisherKit {
 public:
  virtual ~PublisherKit() = default;

  // Runs `action` once the kit has initialised: at once when it already has.
  virtual void RunWhenInitialized(std::function<void()> action) = 0;
  virtual bool IsInitialized() const = 0;

  // Fills `value` from the remote value called `name`; absent or unreadable leaves it unchanged.
  virtual void LoadRemoteValue(const std::string& name, int32_t& value) = 0;

  // `level` is attached to the show when it is 0 or more. The kit may decide not to show an interstitial.
  virtual void ShowInterstitial(AdShowRequest& request, int level) = 0;
  // Reports reward (if earned) before hidden, or failure when the ad cannot be shown.
  virtual void ShowRewarded(AdShowRequest& request, int level) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual ConsentStatus GetConsentStatus() const = 0;
  // Tells the kit's consent module to proceed: Applies or DoesNotApply.
  virtual void InitializeConsent(ConsentStatus status) = 0;
  virtual void ShowConsentDialog() = 0;
  virtual void ShowDebugger() = 0;

  virtual void LogEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
  // The standard level events: started with the level number, complete with a text such as "5-2".
  virtual void LogLevelStarted(int level) = 0;
  virtual void LogLevelComplete(const std::string& level) = 0;

  // The installed kit, or the offline one.
  static PublisherKit& Current();
  // Installs `kit` (none: back to the offline kit). The installer keeps it alive while installed.
  static void SetCurrent(PublisherKit* kit);
};

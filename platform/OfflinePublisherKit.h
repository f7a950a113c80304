// The kit that answers when no publisher kit is installed (unit tests, tools): initialised at once,
// no remote values, no analytics kept, every ad fails, consent does not apply. Owned by PublisherKit.
#pragma once

#include "platform/PublisherKit.h"

class OfflinePublisherKit final : public PublisherKit {
 public:
  void RunWhenInitialized(std::function<void()> action) override;
  bool IsInitialized() const override { return true; }
  void LoadRemoteValue(const std::string&, int32_t&) override {}
  void ShowInterstitial(AdShowRequest& request, int level) override;
  void ShowRewarded(AdShowRequest& request, int level) override;
  void ShowBanner() override {}
  void HideBanner() override {}
  ConsentStatus GetConsentStatus() const override { return ConsentStatus::DoesNotApply; }
  void InitializeConsent(ConsentStatus) override {}
  void ShowConsentDialog() override {}
  void ShowDebugger() override {}
  void LogEvent(const std::string&, const AnalyticsParams&) override {}
  void LogLevelStarted(int) override {}
  void LogLevelComplete(const std::string&) override {}
};

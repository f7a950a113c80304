// Our own publisher kit for desktop, headless and test runs: initialised after a delay, remote values
// from a JSON file, analytics appended to analytics.jsonl, a consent status after a delay, and ads as a
// full-screen overlay of its own with the outcome chosen by --ads. A scene component (created first, so
// that it ticks before the game); it installs itself as the current kit while it lives.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/AnalyticsLog.h"
#include "platform/InterstitialPacing.h"
#include "platform/LocalAdOverlay.h"
#include "platform/PublisherKit.h"
#include "platform/RemoteConfig.h"

enum class AdOutcome { Ok, Fail, NoReward };

struct LocalPublisherKitSettings {
  std::filesystem::path dataFolder;        // empty: analytics in memory only, no remote-config.json
  std::filesystem::path remoteConfigFile;  // empty: remote-config.json in the data folder
  // Given: the remote values themselves, and no file is read (a recorded or replayed run).
  std::optional<nlohmann::json> remoteValues;
  ConsentStatus consent = ConsentStatus::DoesNotApply;  // reported once consentDelay has passed
  AdOutcome ads = AdOutcome::Ok;
  float initializeDelay = 0.1f;        // real seconds from creation to initialised
  float consentDelay = 1.0f;           // real seconds from initialised to a known consent status
  float adCountdown = 5.0f;            // real seconds before an ad can be closed (and pays its reward)
  bool autoCloseAds = false;           // headless runs: close an ad as soon as it can close
  float firstInterstitialAfter = 120;  // real seconds of play with no interstitial
  float interstitialInterval = 90;     // real seconds at least between two interstitials
};

class LocalPublisherKit final : public Engine::ComponentOf<LocalPublisherKit>, public PublisherKit {
 public:
  LocalPublisherKitSettings settings;

  void RunWhenInitialized(std::function<void()> action) override;
  bool IsInitialized() const override { return initialized_; }
  void LoadRemoteValue(const std::string& name, int32_t& value) override;
  void ShowInterstitial(AdShowRequest& request, int level) override;
  void ShowRewarded(AdShowRequest& request, int level) override;
  void ShowBanner() override { bannerVisible_ = true; }
  void HideBanner() override { bannerVisible_ = false; }
  ConsentStatus GetConsentStatus() const override;
  void InitializeConsent(ConsentStatus status) override;
  void ShowConsentDialog() override;
  void ShowDebugger() override;
  void LogEvent(const std::string& name, const AnalyticsParams& params = {}) override;
  void LogLevelStarted(int level) override;
  void LogLevelComplete(const std::string& level) override;

  // The remote config file these settings name, or none (no file: every value keeps its default).
  static std::filesystem::path RemoteConfigPath(const LocalPublisherKitSettings& settings);

  const AnalyticsLog& analytics() const { return analytics_; }
  const LocalAdOverlay& adOverlay() const { return overlay_; }
  bool bannerVisible() const { return bannerVisible_; }
  std::optional<ConsentStatus> initializedConsent() const { return initializedConsent_; }
  float playSeconds() const { return clock_; }  // real seconds since the kit was created
  // The overlay's close button.
  void PressAdClose() { overlay_.Close(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FinishInitializing();
  void ShowPopup(const std::string& title, const std::string& info) const;
  bool RefuseAd(AdShowRequest& request, AdKind kind);
  void OpenRemoteConfig();

  AnalyticsLog analytics_{{}};
  std::optional<RemoteConfig> remoteConfig_;
  InterstitialPacing pacing_{120, 90};
  LocalAdOverlay overlay_;
  std::vector<std::function<void()>> pendingActions_;
  std::optional<ConsentStatus> initializedConsent_;
  float clock_ = 0;
  bool initialized_ = false;
  bool bannerVisible_ = false;
};

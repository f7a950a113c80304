// A publisher kit for game tests: it initialises when the test says so, answers remote values from a
// table, and records every event, level event and ad request (a rewarded one stays open until the
// test ends it). Installed while it lives.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/PublisherKit.h"

class RecordingPublisherKit final : public PublisherKit {
 public:
  RecordingPublisherKit() { PublisherKit::SetCurrent(this); }
  ~RecordingPublisherKit() override { PublisherKit::SetCurrent(nullptr); }

  std::map<std::string, int32_t> remoteValues;
  std::vector<nlohmann::json> events;  // {"event": name, "params": {...}}, level events included
  std::vector<int> interstitialLevels;
  std::vector<int> rewardedLevels;
  AdShowRequest* rewardedRequest = nullptr;  // the latest rewarded show, for the test to end
  ConsentStatus consentStatus = ConsentStatus::DoesNotApply;
  int consentDialogsShown = 0;
  int debuggersShown = 0;

  void Initialize() {
    initialized_ = true;
    auto actions = std::move(pending_);
    for (auto& action : actions) action();
  }
  // The names of the recorded events, in order.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event["event"]);
    return names;
  }

  void RunWhenInitialized(std::function<void()> action) override {
    if (initialized_) {
      action();
    } else {
      pending_.push_back(std::move(action));
    }
  }
  bool IsInitialized() const override { return initialized_; }
  void LoadRemoteValue(const std::string& name, int32_t& value) override {
    if (auto found = remoteValues.find(name); found != remoteValues.end()) value = found->second;
  }
  void ShowInterstitial(AdShowRequest&, int level) override { interstitialLevels.push_back(level); }
  void ShowRewarded(AdShowRequest& request, int level) override {
    rewardedLevels.push_back(level);
    rewardedRequest = &request;
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  ConsentStatus GetConsentStatus() const override { return consentStatus; }
  void InitializeConsent(ConsentStatus) override {}
  void ShowConsentDialog() override { ++consentDialogsShown; }
  void ShowDebugger() override { ++debuggersShown; }
  void LogEvent(const std::string& name, const AnalyticsParams& params) override {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : params) std::visit([&](const auto& v) { object[key] = v; }, value);
    events.push_back({{"event", name}, {"params", object}});
  }
  void LogLevelStarted(int level) override { LogEvent("level_started", {{"level", level}}); }
  void LogLevelComplete(const std::string& level) override { LogEvent("level_complete", {{"level", level}}); }

 private:
  bool initialized_ = false;
  std::vector<std::function<void()>> pending_;
};

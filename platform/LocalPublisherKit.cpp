/*
 * Runs a local kit from one clock of unscaled time, which decides when it is initialised, when
 * consent is known and when an interstitial may show. Awake turns the settings into the analytics
 * log, remote values and pacing, so they must be filled in before it runs. Update then advances
 * the clock, releases the waiting callbacks and ticks the ad overlay. An ad request passes the
 * refusal checks before it reaches the overlay, and an interstitial passes the pacing before
 * those.
 */
#include "platform/LocalPublisherKit.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "platform/LocalAdOverlayView.h"
#include "platform/UiScreens.h"

namespace {

// These codes go to the request's failure callback and tell a configured failure from an ad
// already on screen.
constexpr int kAdFailedByChoice = 1;  // --ads fail
constexpr int kAdAlreadyShowing = 2;

}  // namespace

void LocalPublisherKit::Awake() {
  // An empty folder must stay an empty path: joined with the name it would become a relative
  // analytics.jsonl in the working directory.
  analytics_ = AnalyticsLog(settings.dataFolder.empty() ? std::filesystem::path()
                                                        : settings.dataFolder / "analytics.jsonl");
  OpenRemoteConfig();
  pacing_ = InterstitialPacing(settings.firstInterstitialAfter, settings.interstitialInterval);
  // Installed after the log, values and pacing are set up, since callers can reach the kit through
  // Current() from here on.
  PublisherKit::SetCurrent(this);
  if (!gameObject().GetComponent<LocalAdOverlayView>()) gameObject().AddComponent<LocalAdOverlayView>();
}

void LocalPublisherKit::OnDestroy() {
  // Another kit may have been installed since; that one must stay, so this kit removes just
  // itself.
  if (&PublisherKit::Current() == this) PublisherKit::SetCurrent(nullptr);
}

void LocalPublisherKit::OpenRemoteConfig() {
  if (settings.remoteValues) {
    // The second argument is a label for messages, not a file to open. As it is not empty,
    // RemoteConfig still warns about absent values.
    remoteConfig_.emplace(*settings.remoteValues, "the recording's remote values");
  } else {
    remoteConfig_.emplace(RemoteConfigPath(settings));
  }
}

std::filesystem::path LocalPublisherKit::RemoteConfigPath(const LocalPublisherKitSettings& settings) {
  // A file named explicitly is returned without an existence check, so that RemoteConfig warns
  // when it is missing instead of treating it as a fresh install.
  if (!settings.remoteConfigFile.empty()) return settings.remoteConfigFile;
  if (settings.dataFolder.empty()) return {};
  const std::filesystem::path inData = settings.dataFolder / "remote-config.json";
  // A data folder without the file is the usual case: the values keep their defaults.
  std::error_code error;
  return std::filesystem::exists(inData, error) ? inData : std::filesystem::path();
}

void LocalPublisherKit::Update() {
  clock_ += Engine::Time::unscaledDeltaTime();
  // With the default delay of 0.1 and frames of 0.04 s, the clock reads 0.12 on the third Update
  // and initialisation happens there.
  if (!initialized_ && clock_ >= settings.initializeDelay) FinishInitializing();
  overlay_.Tick(Engine::Time::unscaledDeltaTime());
  // Checked after the tick, so an ad closes in the same frame in which its countdown ends.
  if (settings.autoCloseAds && overlay_.CanClose()) overlay_.Close();
}

void LocalPublisherKit::FinishInitializing() {
  // Set before the actions run, so that a nested RunWhenInitialized calls its action directly
  // instead of queueing it in a list nobody runs again.
  initialized_ = true;
  Engine::Log::Message("Publisher kit initialised");
  // Moved out first: an action may ask for more callbacks, which now run at once.
  std::vector<std::function<void()>> actions = std::move(pendingActions_);
  pendingActions_.clear();
  for (auto& action : actions) action();
}

void LocalPublisherKit::RunWhenInitialized(std::function<void()> action) {
  // An empty function would throw when called, so it is dropped here and not queued.
  if (!action) return;
  if (initialized_) {
    action();
  } else {
    pendingActions_.push_back(std::move(action));
  }
}

void LocalPublisherKit::LoadRemoteValue(const std::string& name, int32_t& value) {
  // Opens the values on demand, so they can be asked for before Awake has run.
  if (!remoteConfig_) OpenRemoteConfig();
  remoteConfig_->Load(name, value);
}

// Returns true once the request has been told of the failure; the caller must then stop. The
// configured failure is tested first, so its code wins even while an ad is showing.
bool LocalPublisherKit::RefuseAd(AdShowRequest& request, AdKind kind) {
  if (settings.ads == AdOutcome::Fail) {
    request.OnAdFailedToDisplay.Invoke(LocalAdOverlay::AdUnitId(kind), kAdFailedByChoice);
    return true;
  }
  if (overlay_.IsShowing()) {
    request.OnAdFailedToDisplay.Invoke(LocalAdOverlay::AdUnitId(kind), kAdAlreadyShowing);
    return true;
  }
  return false;
}

void LocalPublisherKit::ShowInterstitial(AdShowRequest& request, int level) {
  // An interstitial held back by pacing is just logged; the request gets no callback.
  if (!pacing_.Allows(clock_)) {
    Engine::Log::Message("Interstitial not shown: too soon after the start or the previous one");
    return;
  }
  if (RefuseAd(request, AdKind::Interstitial)) return;
  // Noted after the refusal check, so a refused ad does not delay the next one. With the default
  // interval, one shown at 130 s holds the next back until 220 s.
  pacing_.NoteShown(clock_);
  overlay_.Open(AdKind::Interstitial, request, level, settings.adCountdown, false);
}

void LocalPublisherKit::ShowRewarded(AdShowRequest& request, int level) {
  if (RefuseAd(request, AdKind::Rewarded)) return;
  // Rewarded ads skip the pacing. NoReward still opens the ad, but passes false as the last
  // argument, as an interstitial does.
  overlay_.Open(AdKind::Rewarded, request, level, settings.adCountdown, settings.ads == AdOutcome::Ok);
}

ConsentStatus LocalPublisherKit::GetConsentStatus() const {
  // Both delays count on the same clock: with the defaults the status is known from 1.1 s. The
  // flag keeps it NotSet until Update has finished initialising, even with zero delays.
  if (!initialized_ || clock_ < settings.initializeDelay + settings.consentDelay)
    return ConsentStatus::NotSet;
  return settings.consent;
}

void LocalPublisherKit::InitializeConsent(ConsentStatus status) {
  // Kept for initializedConsent(); GetConsentStatus goes on answering from the settings.
  initializedConsent_ = status;
  Engine::Log::Message("Publisher kit consent initialised: " + ConsentStatusName(status));
}

// The kit's dialogs are the game's generic pop-up; without the screens package they go to the log.
void LocalPublisherKit::ShowPopup(const std::string& title, const std::string& info) const {
  Engine::Log::Message(title + ": " + info);
  if (UiScreens* screens = UiScreens::Instance()) screens->ShowPopup(UiScreens::kGenericOkPopup, info, title);
}

void LocalPublisherKit::ShowConsentDialog() {
  ShowPopup("Privacy", "Consent status: " + ConsentStatusName(GetConsentStatus()) +
                           ". This local kit collects nothing beyond analytics.jsonl in the data folder.");
}

void LocalPublisherKit::ShowDebugger() {
  // The std::string starts the concatenation, since two plain literals cannot be added. The play
  // time is cut to whole seconds: 59.9 shows as 59.
  ShowPopup("Publisher kit", std::string("Initialised: ") + (initialized_ ? "yes" : "no") +
                                 "\nConsent: " + ConsentStatusName(GetConsentStatus()) +
                                 "\nPlay time: " + std::to_string(static_cast<int>(clock_)) + " s");
}

void LocalPublisherKit::LogEvent(const std::string& name, const AnalyticsParams& params) {
  analytics_.Append(name, params);
}

void LocalPublisherKit::LogLevelStarted(int level) {
  // The level is stored as an integer here but as text in level_complete, where it can be "5-2".
  analytics_.Append("level_started", {{"level", level}});
}

void LocalPublisherKit::LogLevelComplete(const std::string& level) {
  analytics_.Append("level_complete", {{"level", level}});
}

/*
 * Starts from the kit's default settings and overrides them flag by flag; a consent or ads string
 * that matches no case here, the empty one included, leaves the default in place.
 */
#include "app/PublisherKitSettings.h"

LocalPublisherKitSettings PublisherKitSettingsFor(const AppOptions& options,
                                                  const std::filesystem::path& dataFolder) {
  LocalPublisherKitSettings settings;
  settings.dataFolder = dataFolder;
  settings.remoteConfigFile = options.remoteConfig;
  if (options.consent == "applies") settings.consent = ConsentStatus::Applies;
  if (options.consent == "unknown") settings.consent = ConsentStatus::Unknown;
  if (options.ads == "fail") settings.ads = AdOutcome::Fail;
  if (options.ads == "no-reward") settings.ads = AdOutcome::NoReward;
  // Nobody presses the close button in a headless run.
  settings.autoCloseAds = options.headless;
  return settings;
}

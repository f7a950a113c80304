// Turns the command line's publisher-kit flags into the local kit's settings: --remote-config,
// --consent and --ads, the data folder for analytics.jsonl, and ads that close themselves headless.
#pragma once

#include <filesystem>

#include "app/CommandLine.h"
#include "platform/LocalPublisherKit.h"

LocalPublisherKitSettings PublisherKitSettingsFor(const AppOptions& options,
                                                  const std::filesystem::path& dataFolder);

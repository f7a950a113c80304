// The callback lists of one ad show: displayed, hidden, failed to display and reward received, each
// given the ad unit id. Owned by whoever shows ads (one record per kind, reused for every show); the
// kit only raises its events and never keeps the record beyond the show it was given for.
#pragma once

#include <string>

#include "engine/core/Event.h"

struct AdShowRequest {
  Engine::Event<std::string> OnAdDisplayed;
  Engine::Event<std::string> OnAdHidden;
  Engine::Event<std::string, int> OnAdFailedToDisplay;  // ad unit id, error code
  Engine::Event<std::string> OnAdReceivedReward;        // raised before OnAdHidden when earned
};

// The designers' list of currencies for a currency manager: a data asset, shared and read-only while
// the game runs. A currency's index in `Currencies` is its id in every call and in its saved key.
#pragma once

#include <vector>

#include "engine/assets/DataAsset.h"
#include "kit/casual/currency/Currency.h"

namespace KeloCasualGameKit {

class KeloCurrencySettings : public Engine::DataAsset {
 public:
  std::vector<Currency> Currencies;
};

}  // namespace KeloCasualGameKit

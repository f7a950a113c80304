#include "kit/casual/currency/Currency.h"

#include <algorithm>
#include <cmath>

namespace KeloCasualGameKit {

int Currency::UnitCount(int value) const {
  const int most = std::max(1, UnitsMaxCount);
  // An icon worth nothing stands for any amount: as many fly as may.
  if (!(UnitValue > 0)) return most;
  const double count = std::ceil(static_cast<double>(value) / static_cast<double>(UnitValue));
  return static_cast<int>(std::clamp(count, 1.0, static_cast<double>(most)));
}

}  // namespace KeloCasualGameKit

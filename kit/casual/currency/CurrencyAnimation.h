// How the currency manager shows a change on the currency's bar: not at all, by counting the number,
// or by flying icons to the bar while it counts. `Custom` is left to the caller: the manager does
// nothing for it. The values are the ones designers' data uses.
#pragma once

namespace KeloCasualGameKit {

enum class CurrencyAnimation { None = 0, NumberIncrease = 1, FeedCurrencyUnits = 2, Custom = 1000 };

}  // namespace KeloCasualGameKit

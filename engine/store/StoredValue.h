// One value of the key/value store as it is held in memory: none (an absent or deleted key), an int, a
// float or a string. The store, its file connection and recordings (a run's starting save) pass values in
// this form.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine {

using StoredValue = std::variant<std::monostate, int32_t, float, std::string>;
// Values by key, in the order the file's index keeps them.
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace Engine

/*
 * Reads saved values defensively: the stored type is looked up first, then the value is taken,
 * converted or replaced by the caller's default, with a warning whenever the stored form was not
 * the expected one. Int does the converting and the range check, and Flag builds on it. Text
 * converts nothing, so a number under a text key reads as the default.
 */
#include "game/flow/StoredRead.h"

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/StoredList.h"

namespace {

using Type = Engine::KeyValueStore::Type;

Engine::KeyValueStore& Store() {
  return Engine::KeyValueStore::Current();
}

const char* TypeName(Type type) {
  switch (type) {
    case Type::Int:
      return "an integer";
    case Type::Float:
      return "a float";
    default:
      return "text";
  }
}

// The stored value as it may be shown in a line of the log.
std::string Shown(const std::string& key, Type type) {
  if (type == Type::Int) return std::to_string(Store().GetInt(key));
  if (type == Type::Float) return std::to_string(Store().GetFloat(key));
  return StoredRead::Quoted(Store().GetString(key));
}

void WarnWrongType(const std::string& key, Type stored, Type wanted, const std::string& readsAs) {
  Engine::Log::Warning("Saved " + key + " is " + TypeName(stored) + " (" + Shown(key, stored) + "), not " +
                       TypeName(wanted) + ": it reads as " + readsAs +
                       " and is kept as it is until the game saves " + key + " again");
}

// A whole int32 kept as text or as a float; none for anything else.
std::optional<int32_t> AsInt(const std::string& key, Type stored) {
  // The whole text must be a number: "30" gives 30, "3.5" gives none.
  if (stored == Type::String) return StoredList::ParseInt(Store().GetString(key));
  // Int handles integers itself, so a float is what remains here. 3.0 gives 3; 3.5, NaN and values
  // outside int32 give none, and the range test must come before the cast, which is undefined for
  // a float that does not fit.
  const float value = Store().GetFloat(key);
  // 2^31 is the first float past int32's end.
  if (std::isfinite(value) && value == std::trunc(value) && value >= -2147483648.0f && value < 2147483648.0f)
    return static_cast<int32_t>(value);
  return std::nullopt;
}

}  // namespace

int32_t StoredRead::Int(const std::string& key, int32_t absent, int32_t min, int32_t max) {
  const std::optional<Type> type = Store().TypeOf(key);
  if (!type) return absent;
  int32_t value = absent;
  if (*type == Type::Int) {
    value = Store().GetInt(key, absent);
  } else {
    const std::optional<int32_t> converted = AsInt(key, *type);
    value = converted.value_or(absent);
    WarnWrongType(key, *type, Type::Int, std::to_string(value));
    // The default goes back without the range check, as it does for a missing key; a converted
    // number still has to pass it.
    if (!converted) return value;
  }
  if (value >= min && value <= max) return value;
  // With a range of 0 to 10, a saved -4 reads as 0 and a saved 25 as 10.
  const int32_t nearest = value < min ? min : max;
  Engine::Log::Warning("Saved " + key + " is " + std::to_string(value) + ", outside " + std::to_string(min) +
                       " to " + std::to_string(max) + ": it reads as " + std::to_string(nearest) +
                       " and is kept as it is until the game saves " + key + " again");
  return nearest;
}

bool StoredRead::Flag(const std::string& key) {
  // Read with the full int32 range on purpose: with a range of 0 to 1, a saved 7 would be pulled
  // to 1 and read as true.
  const int32_t value = Int(key, 0);
  if (value == 0 || value == 1) return value == 1;
  Engine::Log::Warning("Saved " + key + " is " + std::to_string(value) +
                       ", neither 0 nor 1: it reads as 0 and is kept as it is until the game saves " + key +
                       " again");
  return false;
}

std::string StoredRead::Quoted(const std::string& text) {
  constexpr size_t kShownLength = 40;
  // The limit is in bytes, and a text of exactly 40 is still shown whole.
  if (text.size() <= kShownLength) return "\"" + text + "\"";
  return "\"" + text.substr(0, kShownLength) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

std::string StoredRead::Text(const std::string& key, const std::string& absent) {
  const std::optional<Type> type = Store().TypeOf(key);
  if (!type) return absent;
  if (*type == Type::String) return Store().GetString(key, absent);
  WarnWrongType(key, *type, Type::String, "its default");
  return absent;
}

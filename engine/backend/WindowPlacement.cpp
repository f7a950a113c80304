/*
 * Read and Write carry the placement to and from the store as separate integers through ReadInt
 * and WriteInt. Each size is checked alone, so a bad width does not discard a good height, while x
 * and y count only as a pair. Full screen is kept as 0 or 1.
 */
#include "engine/backend/WindowPlacement.h"

#include <optional>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";
constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
constexpr const char* kFullscreen = "window.fullscreen";

// The int under `key` when it is one within [min, max]. None otherwise, with a warning that says what
// the window does `instead` unless the key is simply absent.
std::optional<int> ReadInt(const KeyValueStore& store, const char* key, int min, int max,
                           const std::string& instead) {
  const auto type = store.TypeOf(key);
  if (!type) return std::nullopt;
  const int value = store.GetInt(key);
  // The value counts only once the type is known to be Int; both bounds are allowed, so a width of
  // 180 passes and 179 falls back.
  if (type == KeyValueStore::Type::Int && value >= min && value <= max) return value;
  Log::Warning(std::string("The saved window setting ") + key + " is not a whole number from " +
               std::to_string(min) + " to " + std::to_string(max) + ": the window " + instead +
               "; moving or resizing it saves a new value");
  return std::nullopt;
}

void WriteInt(KeyValueStore& store, const char* key, int value) {
  // An absent key has no type and so differs from Int: it is written whatever GetInt would return
  // for it.
  if (store.TypeOf(key) != KeyValueStore::Type::Int || store.GetInt(key) != value) store.SetInt(key, value);
}

}  // namespace

WindowPlacement WindowPlacement::Read(const KeyValueStore& store, const WindowPlacement& fallback) {
  WindowPlacement placement = fallback;
  const std::string size = "opens " + std::to_string(fallback.width) + "x" + std::to_string(fallback.height);
  placement.width = ReadInt(store, kWidth, kMinWidth, kMaxSide, size).value_or(fallback.width);
  placement.height = ReadInt(store, kHeight, kMinHeight, kMaxSide, size).value_or(fallback.height);
  // A position is taken whole or not at all: half of one puts the window anywhere.
  const auto x = ReadInt(store, kX, -kMaxSide, kMaxSide, "opens centred");
  // Negative values are allowed, as a display left of or above the first has negative desktop
  // coordinates.
  const auto y = ReadInt(store, kY, -kMaxSide, kMaxSide, "opens centred");
  // With x saved as 200 and y absent, the position stays the fallback's, including whether it has
  // one.
  if (x && y) {
    placement.positioned = true;
    placement.x = *x;
    placement.y = *y;
  }
  const auto fullscreen =
      ReadInt(store, kFullscreen, 0, 1, fallback.fullscreen ? "opens full screen" : "opens windowed");
  placement.fullscreen = fullscreen ? *fullscreen == 1 : fallback.fullscreen;
  return placement;
}

void WindowPlacement::Write(KeyValueStore& store) const {
  WriteInt(store, kWidth, width);
  WriteInt(store, kHeight, height);
  // Without a position, the x and y already in the store stay as they are.
  if (positioned) {
    WriteInt(store, kX, x);
    WriteInt(store, kY, y);
  }
  WriteFullscreen(store, fullscreen);
}

void WindowPlacement::WriteFullscreen(KeyValueStore& store, bool fullscreen) {
  WriteInt(store, kFullscreen, fullscreen ? 1 : 0);
}

}  // namespace Engine

// The game window's remembered place: its size and position while windowed, and whether it was full
// screen. It lives in the run's store beside the save (keys "window.*"), so that it is written as
// safely as progress and a reset to a fresh install forgets it too. Read once before the window shows,
// written whenever the player moves, resizes or toggles it. A value: it knows nothing of SDL.
#pragma once

#include <string>

#include "engine/store/KeyValueStore.h"

namespace Engine {

struct WindowPlacement {
  static constexpr int kMinWidth = 180;  // window coordinates: smaller, no label of the game reads
  static constexpr int kMinHeight = 320;
  static constexpr int kMaxSide = 16384;

  int width = 540;
  int height = 960;
  bool positioned = false;  // false: centred on the first display
  int x = 0, y = 0;         // the window's top-left corner on the desktop, when positioned
  bool fullscreen = false;

  // What `store` remembers, over `fallback`: a value saved as another type or outside its range is
  // logged with its key and `fallback`'s is kept in its place.
  static WindowPlacement Read(const KeyValueStore& store, const WindowPlacement& fallback);
  // Saves every value; an unchanged one is not written again.
  void Write(KeyValueStore& store) const;
  // Saves only whether the window is full screen (its windowed size stays as it was).
  static void WriteFullscreen(KeyValueStore& store, bool fullscreen);
};

}  // namespace Engine

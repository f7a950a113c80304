// What a repeating motion does when one cycle ends, stored as a 32-bit value in scene data.
// Only Loop and PingPong repeat; every other value ends the motion after one cycle.
#pragma once

#include <cstdint>

namespace KeloUtilities {

enum class WrapMode : int32_t {
  Default = 0,
  Once = 1,
  Clamp = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
};

}  // namespace KeloUtilities

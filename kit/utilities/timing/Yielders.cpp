#include "kit/utilities/timing/Yielders.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"

namespace KeloUtilities {
namespace {

struct Cache {
  Cache() { waits.reserve(100); }
  // References to the waits stay valid as the map grows.
  std::unordered_map<float, Engine::WaitForSeconds> waits;
  Engine::WaitForEndOfFrame endOfFrame;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

const Engine::WaitForSeconds& Yielders::GetWaitForSeconds(float seconds) {
  if (std::isnan(seconds)) {
    // Not a key that can ever be found again, and a wait that would never end.
    Engine::Log::Error("A routine asked to wait NaN seconds; it waits 0 instead (check the delay's source)");
    seconds = 0;
  }
  auto& waits = TheCache().waits;
  auto found = waits.find(seconds);
  if (found == waits.end()) found = waits.emplace(seconds, Engine::WaitForSeconds(seconds)).first;
  return found->second;
}

const Engine::WaitForEndOfFrame& Yielders::EndOfFrame() {
  return TheCache().endOfFrame;
}

}  // namespace KeloUtilities

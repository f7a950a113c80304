/*
 * Holds the log texts of DynamicPool outside its header, so that the template needs no log
 * include; the pool calls one of these and then gives up the request.
 */
#include "kit/utilities/pool/DynamicPool.h"

#include "engine/core/Log.h"

namespace KeloUtilities::PoolLog {

// A plain message, not an error: the repeated Initialize() changes nothing.
void AlreadyInitialized() {
  Engine::Log::Message("The pool is alreayd initialized, no need to do it again.");
}

void WrongKind() {
  Engine::Log::Error(
      "Dynamic Pools can only contain gameObjects and components of gameobjects, the current object is not a "
      "gameobject nor a component of a gameobject.");
}

void NotInitialized() {
  Engine::Log::Error("A dynamic pool was asked for units before Initialize(); call Initialize() once first");
}

void CannotGrow() {
  Engine::Log::Error(
      "A flexible dynamic pool has no sample unit to grow from; give it at least one unit in the scene");
}

}  // namespace KeloUtilities::PoolLog

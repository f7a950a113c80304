#include "engine/serialize/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry&) {}

}  // namespace Engine

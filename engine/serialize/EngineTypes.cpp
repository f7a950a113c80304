#include "engine/deform/BendModifier.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
  BendModifier::Register(types);
}

}  // namespace Engine

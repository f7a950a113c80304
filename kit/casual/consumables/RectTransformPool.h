// The pool of the small UI icons that fly during a consumable's gain animation: the kit's dynamic
// pool over UI rect transforms, adding nothing to it. Held by the consumable's record; its sample
// icon, holder and limits come from the scene.
#pragma once

#include "engine/ui/RectTransform.h"
#include "kit/utilities/pool/DynamicPool.h"

namespace KeloCasualGameKit {

using RectTransformPool = KeloUtilities::DynamicPool<Engine::RectTransform>;

}  // namespace KeloCasualGameKit

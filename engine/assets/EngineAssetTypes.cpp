/*
 * Gives a new asset database its loaders by passing it to each type's own registration; the
 * database's constructor calls this, so they are in place before the first load.
 */
#include "engine/assets/EngineAssetTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/serialize/DataAssetLoader.h"
#include "engine/serialize/MaterialFile.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/Template.h"

namespace Engine {

void RegisterEngineAssetTypes(AssetDatabase& database) {
  Template::Register(database);
  SceneFile::Register(database);
  RegisterDataAssetLoader(database);
  MaterialFile::Register(database);
  AudioClip::Register(database);
  AnimationClip::Register(database);
}

}  // namespace Engine

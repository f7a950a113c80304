/*
 * Leaves the whole build to the scene loader and returns its verdict.
 */
#include "app/KitDemo.h"

#include "engine/serialize/SceneFile.h"

namespace KitDemo {

bool Build(Engine::Scene& scene) {
  return Engine::SceneFile::LoadInto(kSceneFile, scene);
}

}  // namespace KitDemo

// The main scene as the game loads it from the build's content folder, headless, for the app's tests:
// every game type registered, the baked content current, and a publisher kit that never reports
// initialised, so that the game waits on its home screen until a test moves it on.
#pragma once

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameManager.h"
#include "platform/LocalPublisherKit.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {

class MainSceneFixture : public EngineFixture {
 public:
  static LocalPublisherKitSettings Waiting();

 protected:
  MainSceneFixture();
  ~MainSceneFixture() override;

  // Builds the scene, expecting it to load with no error; the kit waits for ever unless told otherwise.
  GameManager& Build(const LocalPublisherKitSettings& kitSettings = Waiting());
  template <class T>
  T* Get(const std::string& path) {
    GameObject* object = scene().Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

  AssetDatabase baked{STICKER_ROOM_CONTENT_DIR};

 private:
  AssetDatabase* previous_;
};

}  // namespace Engine::Testing

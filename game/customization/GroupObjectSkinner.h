// Loads one skin and puts a copy on each of several object skinners, so that every pen of the scene
// changes together. The first member is the reference for which skin is on. Owns no model itself: each
// member owns its copy.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/customization/ObjectSkinner.h"

class GroupObjectSkinner : public Engine::ComponentOf<GroupObjectSkinner> {
 public:
  Engine::Event<> OnSkinChanged;  // after every member has put the new skin on
  std::vector<Engine::Ref<ObjectSkinner>> objectSkinners;
  std::string objectID;
  std::string skinsPath;
  std::string defaultSkin;
  bool autoLoadSavedSkin = false;

  void LoadSkin(const std::string& skinName);
  // The current skin model of the first member, or none.
  Engine::GameObject* CurrentSkin() const;

 protected:
  void Start() override;
};

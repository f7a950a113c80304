#include "game/customization/CustomizationTypes.h"

#include "game/customization/CustomizationShaders.h"
#include "game/customization/GroupObjectSkinner.h"
#include "game/customization/ObjectSkinner.h"
#include "game/customization/PenSkin.h"
#include "game/customization/Pet.h"

void RegisterCustomizationTypes(Engine::TypeRegistry& types) {
  CustomizationShaders::Register();
  types.Component<ObjectSkinner>("ObjectSkinner")
      .Field("controlledByGroup", &ObjectSkinner::controlledByGroup)
      .Field("objectID", &ObjectSkinner::objectID)
      .Field("skinsPath", &ObjectSkinner::skinsPath)
      .Field("defaultSkin", &ObjectSkinner::defaultSkin)
      .Field("skinHolder", &ObjectSkinner::skinHolder)
      .Field("autoLoadSavedSkin", &ObjectSkinner::autoLoadSavedSkin);
  types.Component<GroupObjectSkinner>("GroupObjectSkinner")
      .Field("objectSkinners", &GroupObjectSkinner::objectSkinners)
      .Field("objectID", &GroupObjectSkinner::objectID)
      .Field("skinsPath", &GroupObjectSkinner::skinsPath)
      .Field("defaultSkin", &GroupObjectSkinner::defaultSkin)
      .Field("autoLoadSavedSkin", &GroupObjectSkinner::autoLoadSavedSkin);
  types.Component<PenSkin>("PenSkin").Field("myRenderer", &PenSkin::myRenderer);
  types.Component<Pet>("Pet")
      .Field("myAnimator", &Pet::myAnimator)
      .Field("clickAnimationsCount", &Pet::clickAnimationsCount);
}

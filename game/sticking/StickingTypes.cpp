#include "game/sticking/StickingTypes.h"

#include "game/sticking/StickingSection.h"

void RegisterStickingTypes(Engine::TypeRegistry& types) {
  types.Component<StickingSection>("StickingSection")
      .Inherits<LevelSection>()
      .Field("stickerCamPoint", &StickingSection::stickerCamPoint)
      .Field("dragMove", &StickingSection::dragMove)
      .Field("movementSpeed", &StickingSection::movementSpeed)
      .Field("rotationSpeed", &StickingSection::rotationSpeed)
      .Field("guide", &StickingSection::guide)
      .Field("myUIEG", &StickingSection::myUIEG)
      .Field("nextButtonUIE", &StickingSection::nextButtonUIE)
      .Field("firstDragMoveDistance", &StickingSection::firstDragMoveDistance);
}

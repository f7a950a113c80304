/*
 * Ties the names used in scene content to the members of the outline component and the sticking
 * section, so that content can set the fields and call the button handlers.
 */
#include "game/sticking/StickingTypes.h"

#include "game/sticking/StickingSection.h"

void RegisterStickingTypes(Engine::TypeRegistry& types) {
  types.Component<StickingAreaOutline>("StickingAreaOutline")
      .Field("lineWidth", &StickingAreaOutline::lineWidth)
      .Field("lift", &StickingAreaOutline::lift)
      .Field("color", &StickingAreaOutline::color);
  // The hold buttons need both halves of each Start and Stop pair, as a movement begun by one is
  // ended by the other. The compiler checks the member pointers but not the strings, so a renamed
  // member keeps its old string unless the content changes with it.
  types.Component<StickingSection>("StickingSection")
      .Inherits<LevelSection>()
      .Field("stickerCamPoint", &StickingSection::stickerCamPoint)
      .Field("dragMove", &StickingSection::dragMove)
      .Field("movementSpeed", &StickingSection::movementSpeed)
      .Field("rotationSpeed", &StickingSection::rotationSpeed)
      .Field("nudgeSpeed", &StickingSection::nudgeSpeed)
      .Field("guide", &StickingSection::guide)
      .Field("myUIEG", &StickingSection::myUIEG)
      .Field("nextButtonUIE", &StickingSection::nextButtonUIE)
      .Field("areaOutline", &StickingSection::areaOutline)
      .Field("firstDragMoveDistance", &StickingSection::firstDragMoveDistance)
      .Method("StartRotating", &StickingSection::StartRotating)
      .Method("StopRotating", &StickingSection::StopRotating)
      .Method("StartMovingHorizontally", &StickingSection::StartMovingHorizontally)
      .Method("StopMovingHorizontally", &StickingSection::StopMovingHorizontally)
      .Method("StartMovingVertically", &StickingSection::StartMovingVertically)
      .Method("StopMovingVertically", &StickingSection::StopMovingVertically)
      .Method("VerifyStick", &StickingSection::VerifyStick);
}

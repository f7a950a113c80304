/*
 * Makes two kinds of string key known: shader names, under which materials find their programs,
 * and component and field names, each bound to a C++ type or member pointer. The strings are
 * independent of the C++ identifiers, so a member can be renamed freely while its string must stay
 * as the content files spell it. State that the components build while running has no entry here.
 */
#include "game/coloring/ColoringTypes.h"

#include "game/coloring/ColoringPen.h"
#include "game/coloring/ColoringSection.h"
#include "game/coloring/ColoringShaders.h"
#include "game/coloring/PartMarker.h"
#include "game/coloring/StickerColoring.h"
#include "game/customization/PenSkinner.h"

void RegisterColoringTypes(Engine::TypeRegistry& types) {
  // InitializeColoring creates its one-pass material by the shader's name alone, so that name has
  // to be in the library before a sticker is coloured.
  ColoringShaders::Register();
  // Awake already uses three of these: it copies mainMesh, counts the parts from coloringMask and
  // makes the texture of fillMat keep its texels. A value assigned after Awake would miss those
  // steps.
  types.Component<StickerColoring>("StickerColoring")
      .Field("coloringMask", &StickerColoring::coloringMask)
      .Field("mainMesh", &StickerColoring::mainMesh)
      .Field("partsCamViews", &StickerColoring::partsCamViews)
      .Field("dimmedOutlineOpacity", &StickerColoring::dimmedOutlineOpacity)
      .Field("outlineMat", &StickerColoring::outlineMat)
      .Field("blankMat", &StickerColoring::blankMat)
      .Field("fillMat", &StickerColoring::fillMat);
  types.Component<ColoringPen>("ColoringPen")
      .Field("colorChangeTimeInAnimation", &ColoringPen::colorChangeTimeInAnimation)
      .Field("colorChangePS", &ColoringPen::colorChangePS)
      .Field("changeColorAnimDuration", &ColoringPen::changeColorAnimDuration);
  // The pen list of the customisation objects names colouring pens, so it is known where they are.
  types.Component<PenSkinner>("PenSkinner").Field("pensToSkin", &PenSkinner::pensToSkin);
  // Of the section's public data only on10PercentColored has no entry, since it is an event and
  // not a value to load. A new tunable needs its own line here, or content cannot set it and it
  // keeps its default from the header.
  types.Component<ColoringSection>("ColoringSection")
      .Inherits<LevelSection>()
      .Field("stickersLayerMask", &ColoringSection::stickersLayerMask)
      .Field("brushRadius", &ColoringSection::brushRadius)
      .Field("pointerOffsetPercentage", &ColoringSection::pointerOffsetPercentage)
      .Field("activatePartCamViews", &ColoringSection::activatePartCamViews)
      .Field("useSinglePen", &ColoringSection::useSinglePen)
      .Field("stickerBaseMat", &ColoringSection::stickerBaseMat)
      .Field("fillMat", &ColoringSection::fillMat)
      .Field("coloringMat", &ColoringSection::coloringMat)
      .Field("pens", &ColoringSection::pens)
      .Field("penColoringEuler", &ColoringSection::penColoringEuler)
      .Field("penRestPoint", &ColoringSection::penRestPoint)
      .Field("encouragements", &ColoringSection::encouragements)
      .Field("encouragementIMG", &ColoringSection::encouragementIMG)
      .Field("encouragementRT", &ColoringSection::encouragementRT)
      .Field("encouragementUIE", &ColoringSection::encouragementUIE)
      .Field("encouragementSFX", &ColoringSection::encouragementSFX)
      .Field("coloringScreenUIEG", &ColoringSection::coloringScreenUIEG)
      .Field("coloringPartProgress", &ColoringSection::coloringPartProgress)
      .Field("stickerExtraSpace", &ColoringSection::stickerExtraSpace)
      .Field("handGuide", &ColoringSection::handGuide)
      .Field("neighbourOpacity", &ColoringSection::neighbourOpacity)
      .Field("partMarker", &ColoringSection::partMarker)
      .Field("markedPartShare", &ColoringSection::markedPartShare)
      .Field("partBurst", &ColoringSection::partBurst)
      .Field("partBurstCount", &ColoringSection::partBurstCount)
      .Field("stickerBurst", &ColoringSection::stickerBurst)
      .Field("stickerBurstCount", &ColoringSection::stickerBurstCount)
      .Field("partDoneSFX", &ColoringSection::partDoneSFX);
  // The rings need no field, because the marker takes them from its child objects.
  types.Component<PartMarker>("PartMarker")
      .Field("pulse", &PartMarker::pulse)
      .Field("pulsePeriod", &PartMarker::pulsePeriod);
}

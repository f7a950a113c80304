/*
 * Ties the text names used in content to the members they set on the three peeling components, and
 * registers the sticker shader in the same call. State the components change while running, such
 * as the peel value or the routine handles, is left out.
 */
#include "game/peeling/PeelingTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "game/peeling/BackingPaper.h"
#include "game/peeling/PeelingSection.h"
#include "game/peeling/PeelingShaders.h"
#include "game/peeling/StickerPeeling.h"

void RegisterPeelingTypes(Engine::TypeRegistry& types) {
  PeelingShaders::Register();
  // The role of bendXRange depends on creaseFollowsFinger: when off, the peel value is mapped
  // across the whole range; when on, a finger's peel uses only its Min and derives the crease's
  // travel from the peel length.
  types.Component<StickerPeeling>("StickerPeeling")
      .Field("bendXRange", &StickerPeeling::bendXRange)
      .Field("wiggleAngle", &StickerPeeling::wiggleAngle)
      .Field("minLength", &StickerPeeling::minLength)
      .Field("creaseFollowsFinger", &StickerPeeling::creaseFollowsFinger);
  // The shrink is no field: SlideAway fixes it at 0.8, so a paper of scale 1 ends at 0.2.
  types.Component<BackingPaper>("BackingPaper")
      .Field("discardMove", &BackingPaper::discardMove)
      .Field("discardTurn", &BackingPaper::discardTurn)
      .Field("discardSeconds", &BackingPaper::discardSeconds);
  // The peel values that finish the section are constants in its source, not fields.
  // sfxPeelChangeToMaxPitchVol is a divisor: at 0.2, a per-frame increase of 0.1 gives the middle
  // of both sound ranges.
  types.Component<PeelingSection>("PeelingSection")
      .Inherits<LevelSection>()
      .Field("peelingSurfaceLayers", &PeelingSection::peelingSurfaceLayers)
      .Field("peelingThreshold", &PeelingSection::peelingThreshold)
      .Field("maxDistanceOffsetPercentage", &PeelingSection::maxDistanceOffsetPercentage)
      .Field("endPeelingOnDistanceFail", &PeelingSection::endPeelingOnDistanceFail)
      .Field("peelingAS", &PeelingSection::peelingAS)
      .Field("sfxMinimumPeelingThreshold", &PeelingSection::sfxMinimumPeelingThreshold)
      .Field("sfxMinimumTimeToStop", &PeelingSection::sfxMinimumTimeToStop)
      .Field("sfxPitchRange", &PeelingSection::sfxPitchRange)
      .Field("sfxPVolumeRange", &PeelingSection::sfxPVolumeRange)
      .Field("sfxPeelChangeToMaxPitchVol", &PeelingSection::sfxPeelChangeToMaxPitchVol)
      .Field("sfxPeelMinimumTimeToLowerVals", &PeelingSection::sfxPeelMinimumTimeToLowerVals)
      .Field("peelingEndSFX", &PeelingSection::peelingEndSFX)
      .Field("guidePeelValue", &PeelingSection::guidePeelValue)
      .Field("guideBasePeelValue", &PeelingSection::guideBasePeelValue)
      .Field("guidingHand", &PeelingSection::guidingHand)
      .Field("guidingStartPoint", &PeelingSection::guidingStartPoint)
      .Field("guidingEndPoint", &PeelingSection::guidingEndPoint)
      .Field("inviteLift", &PeelingSection::inviteLift)
      .Field("invitePeriod", &PeelingSection::invitePeriod);
}

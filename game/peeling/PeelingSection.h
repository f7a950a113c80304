// The first section of a level: turns the player's finger into a peel of the current sticker. A press
// on the sticker, a short drag that fixes the pulling line, then the drag along it bends the sticker
// off its paper through StickerPeeling; straying sideways or letting go early lets it fall back, and
// pulling far enough finishes the section. Plays the peel sound and, on first levels, the guide; on
// the others a corner of the sticker may lift now and then until it is pressed.
// A scene component owned by the level's section list; it never starts the next section itself.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/flow/LevelSection.h"
#include "game/flow/StickerData.h"
#include "game/peeling/StickerPeeling.h"
#include "kit/utilities/easing/FloatRange.h"

class PeelingSection : public Engine::ComponentOf<PeelingSection, LevelSection> {
 public:
  enum class PeelingState {
    None = 0,               // waiting for a press
    LookingForSticker = 1,  // pressed, waiting for the pointer ray to hit the peeling layers
    PreparingToPeel = 2,    // on the sticker, waiting for the first movement
    Peeling = 3,
  };

  int peelingSurfaceLayers = Engine::Physics::LayerMask(9);  // what the pointer ray may hit
  float peelingThreshold = 0.1f;             // world distance the pointer moves before the peel starts
  float maxDistanceOffsetPercentage = 0.1f;  // allowed sideways distance, fraction of the peel length
  bool endPeelingOnDistanceFail = true;      // straying sideways ends the peel
  // The looping peel sound; muted exactly while SFXPlayer is muted.
  Engine::Ref<Engine::AudioSource> peelingAS;
  float sfxMinimumPeelingThreshold = 0.02f;             // per-frame peel increase above which the sound plays
  float sfxMinimumTimeToStop = 0.01f;                   // seconds without such an increase before it stops
  KeloUtilities::FloatRange sfxPitchRange{0.9f, 1.3f};  // from slow to fast peeling
  KeloUtilities::FloatRange sfxPVolumeRange{0.4f, 1.0f};  // from slow to fast peeling
  float sfxPeelChangeToMaxPitchVol = 0.2f;           // per-frame increase that gives the top pitch and volume
  float sfxPeelMinimumTimeToLowerVals = 0.1f;        // seconds after a new top before they may go down
  std::shared_ptr<Engine::AudioClip> peelingEndSFX;  // when the sticker comes off, through SFXPlayer
  float guidePeelValue = 0.3f;                       // amplitude of the demo peel
  float guideBasePeelValue = 0.1f;                   // rest value of the demo peel
  Engine::Ref<Engine::GameObject> guidingHand;
  Engine::Ref<Engine::GameObject> guidingStartPoint;  // placed by the section
  Engine::Ref<Engine::GameObject> guidingEndPoint;    // placed by the section
  // While no guide runs, the sticker's guide corner lifts this far (a peel value) and settles again,
  // once every invitePeriod seconds, until the first press: an invitation to peel. 0: it lies flat.
  float inviteLift = 0;
  float invitePeriod = 2.4f;
  // Raised once per activation, when the peel value first reaches 0.75 (also in a frame that finishes).
  Engine::Event<> on75PercentPeeled;

  void ActivateSection(Engine::GameObject* stickerGO) override;
  void FinishSection() override;
  void DeactivateSection() override;
  void ClearStickerReferences() override;

  PeelingState State() const { return state; }
  StickerPeeling* Sticker() const { return sticker.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  // Casts the pointer's ray; a hit counts at the point where the ray meets the sticker's plane, so
  // that a ray stopped by the lifted curl still gives the point the finger is over on the paper.
  bool CastPointer();
  Engine::vec3 OnStickerPlane(const Engine::Ray& ray, const Engine::vec3& point) const;
  void WaitForPress();
  void LookForSticker();
  void PrepareToPeel();
  void Peel();
  void FollowPointer();
  void UpdatePeelSound();
  void SetPeelSoundLevel(float diff);
  void StopPeelSound();
  void DiscardPaper();
  void OnSFXMuteStateChanged();
  void StartGuide(Engine::Routine routine);
  void StopGuide();
  void HideHand();
  void AimAtGuideCorner();
  Engine::Routine PeelingGuide();
  Engine::Routine InviteToPeel();
  Engine::Routine HandOverToThePlayer(bool settle);

  Engine::Ref<StickerPeeling> sticker;
  Engine::Ref<StickerData> stickerData;
  Engine::Ref<Engine::Camera> cam;
  PeelingState state = PeelingState::None;
  Engine::vec3 startPeelingPosition{0};
  Engine::vec3 startPeelingDirection{0};
  float safePeelingDistance = 0;
  Engine::RaycastHit hit;
  float lastPeelValue = 0;
  float lastPeelDelta = 0;
  float lastHighestPeelDelta = 0;
  float lastPeelIncValTime = 0;
  float lastPlayPeelSFXTime = 0;
  bool fired25PercentEvent = false;  // guards on75PercentPeeled
  Engine::RoutineHandle peelingGuideEnum;
  float peelFrom = 0;  // the sticker's own bend region, while a guide curls a tighter one
};

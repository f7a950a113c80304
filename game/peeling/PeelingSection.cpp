#include "game/peeling/PeelingSection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/MathHelpers.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/peeling/BackingPaper.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/helpers/KeloHelper.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "kit/utilities/timing/CompactCouroutines.h"

using Engine::vec3;
using KeloUtilities::CompactCouroutines;
using KeloUtilities::MotionEquations;
using KeloUtilities::SFXPlayer;

namespace {

constexpr float kPeelSpeed = 5;  // the peel value follows the finger by at most 5 a second
constexpr float kFinishedWhileHeld = 1.3f;
constexpr float kFinishedOnRelease = 0.8f;
constexpr float kBannerPeelValue = 0.75f;
constexpr float kFallBackSeconds = 0.5f;
constexpr float kTakenAwaySeconds = 1.5f;
constexpr float kGuideFrom = -0.2f;  // the demo curls a short, tight region
constexpr float kGuideRiseSeconds = 1;
constexpr float kGuideHandOverSeconds = 0.25f;
constexpr float kInviteShare = 0.4f;  // of each invitation's period the corner moves; it rests the rest

}  // namespace

void PeelingSection::Start() {
  cam = Engine::Camera::main();
  if (SFXPlayer* sfx = SFXPlayer::Instance.get())
    sfx->OnMuteStateChanged.AddListener(this, &PeelingSection::OnSFXMuteStateChanged);
  OnSFXMuteStateChanged();
}

void PeelingSection::OnSFXMuteStateChanged() {
  if (peelingAS) peelingAS->mute = SFXPlayer::Instance && SFXPlayer::Instance->IsMuted();
}

void PeelingSection::ActivateSection(Engine::GameObject* stickerGO) {
  LevelSection::ActivateSection(stickerGO);
  sticker = stickerGO ? stickerGO->GetComponentInChildren<StickerPeeling>(true) : nullptr;
  stickerData = stickerGO ? stickerGO->GetComponent<StickerData>() : nullptr;
  if (sticker) {
    sticker->EnablePeeling();
  } else {
    Engine::Log::Error(stickerGO ? "The peeling section got sticker '" + stickerGO->name +
                                       "' without a StickerPeeling: add StickerPeeling to its template; "
                                       "it cannot be peeled"
                                 : std::string("The peeling section was activated without a sticker: "
                                               "nothing can be peeled until a level spawns one"));
  }
  GameManager* game = GameManager::Instance();
  const bool guided = game && game->IsInstructionsOn() && game->GetFTUEVariation() == 1;
  if (guided) {
    StartGuide(PeelingGuide());
  } else if (inviteLift > 0) {
    StartGuide(InviteToPeel());
  }
  if (game && game->IsInstructionsOn())
    game->DisplayInstructions("PEEL IT OFF!", &on75PercentPeeled);  // gone once the peel reaches 0.75
  fired25PercentEvent = false;
}

void PeelingSection::FinishSection() {
  if (!isActive) return;  // one finish per activation: no second fall-back or end sound
  StopGuide();
  if (sticker) sticker->EndPeeling(kTakenAwaySeconds);
  DiscardPaper();
  if (peelingEndSFX) {
    if (SFXPlayer* sfx = SFXPlayer::Live("The peeling section")) sfx->PlayClip(peelingEndSFX, 1, 1);
  }
  LevelSection::FinishSection();
}

// The sticker is off: its used paper leaves the table.
void PeelingSection::DiscardPaper() {
  const GameManager* game = GameManager::Instance();
  Engine::GameObject* paper = game ? game->CurrentStickerPaper() : nullptr;
  if (auto* backing = paper ? paper->GetComponent<BackingPaper>() : nullptr) backing->Discard();
}

void PeelingSection::DeactivateSection() {
  HideHand();
  StopGuide();
  StopPeelSound();  // a level quit mid-peel must not leave the loop playing
  LevelSection::DeactivateSection();
  state = PeelingState::None;
}

void PeelingSection::ClearStickerReferences() {
  sticker = nullptr;
  stickerData = nullptr;
}

void PeelingSection::Update() {
  if (!isActive) return;
  switch (state) {
    case PeelingState::None:
      WaitForPress();
      break;
    case PeelingState::LookingForSticker:
      LookForSticker();
      break;
    case PeelingState::PreparingToPeel:
      PrepareToPeel();
      break;
    case PeelingState::Peeling:
      Peel();
      break;
  }
}

bool PeelingSection::CastPointer() {
  if (!cam) cam = Engine::Camera::main();
  if (!cam) return false;
  const Engine::Ray ray = cam->ScreenPointToRay(Engine::Input::pointerPosition());
  if (!Engine::Physics::Raycast(ray, hit, Engine::Physics::kInfinity, peelingSurfaceLayers)) return false;
  hit.point = OnStickerPlane(ray, hit.point);
  return true;
}

vec3 PeelingSection::OnStickerPlane(const Engine::Ray& ray, const vec3& point) const {
  if (!sticker) return point;
  const vec3 normal = sticker->transform().up();
  const float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < 1e-6f) return point;
  const float along = glm::dot(sticker->transform().position() - ray.origin, normal) / facing;
  return along > 0 ? ray.origin + ray.direction * along : point;
}

void PeelingSection::WaitForPress() {
  if (Engine::Input::GetPointerDown() && !KeloUtilities::KeloHelper::IsPointerOverUi())
    state = PeelingState::LookingForSticker;
}

void PeelingSection::LookForSticker() {
  if (!CastPointer()) return;  // a release while looking does not end the search
  startPeelingPosition = hit.point;
  state = PeelingState::PreparingToPeel;
}

void PeelingSection::PrepareToPeel() {
  if (sticker && CastPointer() && glm::distance(hit.point, startPeelingPosition) > peelingThreshold) {
    startPeelingDirection = glm::normalize(hit.point - startPeelingPosition);
    const float length = sticker->StartPeeling(hit.point, -startPeelingDirection);
    safePeelingDistance = length * maxDistanceOffsetPercentage;
    lastPeelDelta = lastHighestPeelDelta = lastPeelValue = 0;
    state = PeelingState::Peeling;
    HideHand();
  }
  if (Engine::Input::GetPointerUp()) state = PeelingState::None;
}

void PeelingSection::Peel() {
  if (CastPointer()) FollowPointer();
  if (isActive) UpdatePeelSound();
  if (isActive && Engine::Input::GetPointerUp()) {
    state = PeelingState::None;
    if (sticker && sticker->PeelValue() > kFinishedOnRelease) {
      FinishSection();
    } else if (sticker) {
      sticker->EndPeeling(kFallBackSeconds);
    }
    StopPeelSound();
  }
}

void PeelingSection::FollowPointer() {
  if (!sticker) return;
  const vec3 along =
      startPeelingDirection * glm::dot(hit.point - startPeelingPosition, startPeelingDirection);
  const float sideways = glm::distance(startPeelingPosition + along, hit.point);
  if (sideways < safePeelingDistance) {
    sticker->SetPeelingPosition(hit.point, kPeelSpeed);
    // The banner's event comes first, also when this very frame finishes the peel: the section then
    // lets go of the sticker, and the banner must still go.
    if (!fired25PercentEvent && sticker->PeelValue() >= kBannerPeelValue) {
      fired25PercentEvent = true;
      on75PercentPeeled.Invoke();
    }
    if (sticker && sticker->PeelValue() >= kFinishedWhileHeld) {
      state = PeelingState::None;
      FinishSection();
      StopPeelSound();
    }
  } else if (endPeelingOnDistanceFail) {
    sticker->EndPeeling(kFallBackSeconds);
    state = PeelingState::None;
    StopPeelSound();
  }
}

// The loop sounds while the peel grows by more than the threshold per frame; pitch and volume rise
// with the growth at once and fall only once a new top has held for a moment, so they do not flutter.
void PeelingSection::UpdatePeelSound() {
  const float peel = sticker ? sticker->PeelValue() : lastPeelValue;
  const float diff = peel - lastPeelValue;
  const float now = Engine::Time::time();
  if (diff > sfxMinimumPeelingThreshold) {
    if (peelingAS && !peelingAS->isPlaying()) peelingAS->Play();
    if (diff > lastHighestPeelDelta) {
      SetPeelSoundLevel(diff);
      lastPeelIncValTime = now;
      lastHighestPeelDelta = diff;
    } else if (now > lastPeelIncValTime + sfxPeelMinimumTimeToLowerVals) {
      SetPeelSoundLevel(diff);
    }
    lastPlayPeelSFXTime = now;
  } else if (now > lastPlayPeelSFXTime + sfxMinimumTimeToStop) {
    StopPeelSound();
  }
  lastPeelDelta = diff;
  lastPeelValue = peel;
}

void PeelingSection::SetPeelSoundLevel(float diff) {
  if (!peelingAS) return;
  const float v = std::clamp(diff / sfxPeelChangeToMaxPitchVol, 0.0f, 1.0f);
  peelingAS->pitch = sfxPitchRange.Evaluate(v);
  peelingAS->volume = sfxPVolumeRange.Evaluate(v);
}

void PeelingSection::StopPeelSound() {
  if (peelingAS && peelingAS->isPlaying()) peelingAS->Stop();
}

void PeelingSection::StartGuide(Engine::Routine routine) {
  StopGuide();
  peelingGuideEnum = StartRoutine(std::move(routine));
}

void PeelingSection::StopGuide() {
  if (peelingGuideEnum) StopRoutine(peelingGuideEnum);
  peelingGuideEnum = {};
}

void PeelingSection::HideHand() {
  if (guidingHand && guidingHand->activeSelf()) guidingHand->SetActive(false);
}

// The axis runs from the guide's end corner to its start corner (0.5 of the size before the centre
// and 0.4 past it), so that the start corner curls, in a short, tight region. The sticker's own
// region is kept for the player's peel.
void PeelingSection::AimAtGuideCorner() {
  const Engine::vec2 size = stickerData->BoundSize();
  sticker->SetAngle(vec3(0.9f * size.x, 0, 0.9f * size.y));
  peelFrom = sticker->FromRegion();
  sticker->SetFromRegion(kGuideFrom);
}

Engine::Routine PeelingSection::PeelingGuide() {
  if (!sticker || !stickerData) co_return;
  const vec3 c = stickerData->BoundCenter();
  const Engine::vec2 size = stickerData->BoundSize();
  const vec3 s(c.x + 0.4f * size.x, c.y, c.z + 0.4f * size.y);
  const vec3 e(c.x - 0.5f * size.x, c.y, c.z - 0.5f * size.y);
  GameManager* game = GameManager::Instance();
  if (game && game->GetCurrentLevelNumber() == 1 && guidingHand) {
    if (guidingStartPoint) guidingStartPoint->transform().SetPosition(s);
    if (guidingEndPoint) guidingEndPoint->transform().SetPosition(e);
    guidingHand->SetActive(true);
  }
  AimAtGuideCorner();
  const float top = guideBasePeelValue + guidePeelValue;
  const float riseStart = Engine::Time::time();
  for (float t = 0; t < 1 && state == PeelingState::None;
       t = (Engine::Time::time() - riseStart) / kGuideRiseSeconds) {
    if (sticker) sticker->SetPeelValue(top * MotionEquations::EaseInOut(t, 2));
    co_await Engine::NextFrame{};
  }
  const float swingStart = Engine::Time::time();
  while (state == PeelingState::None && sticker) {
    const float wave = Engine::PingPong(1 + Engine::Time::time() - swingStart, 1);
    sticker->SetPeelValue(guideBasePeelValue + guidePeelValue * MotionEquations::EaseInOut(wave, 2));
    co_await Engine::NextFrame{};
  }
  co_await HandOverToThePlayer(false);
}

// The corner rises and settles in the first part of each period and rests flat for the rest, until
// the first press; the press lays it down again unless the peel has already begun.
Engine::Routine PeelingSection::InviteToPeel() {
  if (!sticker || !stickerData) co_return;
  AimAtGuideCorner();
  const float start = Engine::Time::time();
  const float period = std::max(invitePeriod, 0.1f);
  while (state == PeelingState::None && sticker) {
    const float t = std::fmod(Engine::Time::time() - start, period) / period;
    const float rise = t < kInviteShare ? Engine::PingPong(2 * t / kInviteShare, 1) : 0;
    sticker->SetPeelValue(inviteLift * MotionEquations::EaseInOut(rise, 2));
    co_await Engine::NextFrame{};
  }
  co_await HandOverToThePlayer(true);
}

// Over a quarter of a second the curl widens to the sticker's own; with `settle`, the peel value
// the section set goes back to 0 as well, unless the player's peel has taken it over.
Engine::Routine PeelingSection::HandOverToThePlayer(bool settle) {
  const float lifted = sticker ? sticker->PeelValue() : 0;
  const auto settleTo = [this, settle, lifted, to = peelFrom](float t) {
    if (!sticker) return;
    sticker->SetFromRegion(kGuideFrom + (to - kGuideFrom) * t);
    if (settle && state != PeelingState::Peeling) sticker->SetPeelValue(lifted * (1 - t));
  };
  // Built into a local first: a callback made inside the co_await expression would be destroyed twice.
  Engine::Routine handOver =
      CompactCouroutines::CompactRoutine(0, kGuideHandOverSeconds, settleTo, {}, [settleTo] { settleTo(1); });
  co_await std::move(handOver);
}

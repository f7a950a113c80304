/*
 * Plays a gain as icons that burst onto the screen, fly to the bar and shrink, while the bar
 * pulses and counts up. Play starts a main routine that gathers icons from the pool, places them,
 * and after the start delay launches one routine per icon plus a pulse and a count for the bar.
 * These run side by side on the same player and are matched by computed times and shared flags,
 * not by waiting for each other. The count's target is the stored amount at the moment its routine
 * starts, so the gain must be stored by then.
 */
#include "kit/casual/consumables/ConsumableIncreaseAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/casual/consumables/Consumable.h"
#include "kit/utilities/timing/CompactCouroutines.h"
#include "kit/utilities/timing/Yielders.h"

namespace KeloCasualGameKit {
namespace {

using Engine::RectTransform;
using Engine::vec2;
using Engine::vec3;
using KeloUtilities::CompactCouroutines;
using Data = ConsumableIncreaseAnimationData;

constexpr float kTiny = 0.0001f;
constexpr float kPulseHalf = 0.25f;  // seconds the bar's icon grows, and then shrinks
constexpr float kCountTail = 0.25f;  // seconds the count runs on after the last icon arrived

// An eased timed execution over `duration` seconds, nested in the calling routine.
Engine::Routine Animate(float duration, CompactCouroutines::Execution execute) {
  return CompactCouroutines::CompactRoutine(0, duration, std::move(execute), {}, {});
}

Engine::Routine WaitIfAny(float seconds) {
  if (seconds > kTiny) co_await KeloUtilities::Yielders::GetWaitForSeconds(seconds);
}

// A uniformly random point inside a circle of `radius` around the origin.
vec2 InsideCircle(float radius) {
  if (radius <= kTiny) return vec2(0);
  const float angle = Engine::Random::Range(0.0f, 6.2831853f);
  // The square root spreads points evenly over the area; without it they would crowd the centre. A
  // random value of 0.25 gives half the radius, and the circle within half the radius holds a
  // quarter of the area.
  return radius * std::sqrt(Engine::Random::Value()) * vec2(std::cos(angle), std::sin(angle));
}

void SetScale(const Engine::Ref<RectTransform>& unit, float scale) {
  if (unit) unit->transform().localScale = vec3(scale);
}

RectTransform* RootRectTransform(const RectTransform& unit) {
  const Engine::Transform* root = &unit.transform();
  while (root->parent()) root = root->parent();
  return root->gameObject().GetComponent<RectTransform>();
}

}  // namespace

void ConsumableIncreaseAnimation::Play(const Data& data, Consumable& consumable, float addedUnits,
                                       std::vector<RectTransform*> alreadyHeldVisualUnits) {
  if (!player || !consumable.Bar) {
    Engine::Log::Error(
        "A consumable gain cannot play: its animator has no player or its record no Bar; "
        "the store must initialise the animator and the scene must set the bar");
    return;
  }
  // The settings are copied into shared ownership because the routines outlive this call. The
  // record is passed as a plain pointer, so it must stay at its address until they end.
  // playingEnum keeps only the latest gain's handle.
  playingEnum = player->StartRoutine(Playing(std::make_shared<const Data>(data), &consumable, addedUnits,
                                             std::move(alreadyHeldVisualUnits)));
}

int ConsumableIncreaseAnimation::VisualUnitCount(const Data& data, float addedUnits) {
  // At 10 visuals per 100 units, a gain of 250 gives 25 icons and a gain of 5 gives 0.5, rounded
  // up to 1. A maximum of 0 or less means no upper limit, and a count raised to the minimum is not
  // compared with the maximum.
  int count = static_cast<int>(std::ceil(addedUnits / 100.0f * static_cast<float>(data.VisualsPer100Units)));
  if (count < data.MinimumVisualUnits) {
    count = data.MinimumVisualUnits;
  } else if (data.MaximumVisualUnits > 0 && count > data.MaximumVisualUnits) {
    count = data.MaximumVisualUnits;
  }
  return count;
}

// Returns the time until the first icon arrives and the further time until the last one does, both
// counted from the start of the icon routines. They must match the waits that UnitRoutine goes
// through, because the bar's count and the release of the icons are timed by them.
ConsumableIncreaseAnimation::ArrivalTimes ConsumableIncreaseAnimation::GetArrivalTimes(const Data& data,
                                                                                       int count) {
  if (count <= 0) return {};
  const float move = data.MoveToBar ? data.HidingUnitsMovementDuration : 0;
  const float others = static_cast<float>(count - 1);
  // With 5 icons, show time 0.2, show interval 0.1, hide delay 0.5, hide interval 0.05 and flight
  // 0.4, the first arrives after 0.5 + 0.2 + 0.4 + 0.4 = 1.5 s and the last 0.2 s later. In the
  // other mode these are 1.1 s and 0.4 s.
  if (data.UnitsHideStartBehaviour == Data::HideStartBehaviour::AfterAllShow) {
    return {
        data.HidingUnitsDelay + data.ShowingSignleUnitDuration + data.ShowingUnitsInterval * others + move,
        data.HidingUnitsInterval * others};
  }
  return {data.ShowingSignleUnitDuration + data.HidingUnitsDelay + move, data.ShowingUnitsInterval * others};
}

float ConsumableIncreaseAnimation::GetHideDelay(const Data& data, int index, int count) {
  if (data.UnitsHideStartBehaviour == Data::HideStartBehaviour::AfterSelfShow) return data.HidingUnitsDelay;
  // Icon i appears i show intervals late, so the last term makes earlier icons wait for the rest.
  // With 5 icons at 0.1 s, icon 0 waits 0.4 s extra and icon 4 none, after which the hide interval
  // alone sets them apart.
  return data.HidingUnitsInterval * static_cast<float>(index) + data.HidingUnitsDelay +
         data.ShowingUnitsInterval * static_cast<float>(count - 1 - index);
}

Engine::Routine ConsumableIncreaseAnimation::Playing(DataPtr data, Consumable* consumable, float addedUnits,
                                                     Units alreadyHeld) {
  const int gainNumber = ++animationsPlayed;
  isUnitAnimationPlaying = true;
  const int count = VisualUnitCount(*data, addedUnits);
  const Units units = GatherUnits(*consumable, count, std::move(alreadyHeld));
  // Recorded before the first wait, so a gain that takes over during the start delay already finds
  // these icons.
  heldVisualUnits.insert(heldVisualUnits.end(), units.begin(), units.end());
  // Must precede PlaceInBurst, which takes the burst's centre and radius from the canvas.
  if (!units.empty() && !canvasRT) canvasRT = RootRectTransform(*units.front());
  PlaceInBurst(*data, units);
  co_await WaitIfAny(data->ShowingAnimationStartDelay);

  const ArrivalTimes arrival = GetArrivalTimes(*data, count);
  // The bar's position is read once, after the delay, and shared by all icons of this gain. With
  // no target they shrink where they stand.
  std::optional<vec2> target;
  RectTransform* barIcon = consumable->Bar ? consumable->Bar->IconRectTransform() : nullptr;
  if (data->MoveToBar && barIcon) target = barIcon->PivotScreenPosition();
  StartUnitRoutines(data, units, count, target);
  StartBarRoutines(data, consumable, count, arrival);
  // Set only after the bar routines have started: on the first gain the reset in StartBarRoutines
  // must find no consumable, or it would paint the label with a colour that has not been recorded
  // yet.
  lastConsumable = consumable;

  const float finish = Engine::Time::time() + arrival.delay + arrival.spread;
  while (Engine::Time::time() < finish) co_await Engine::NextFrame{};
  ReleaseUnits(*consumable, units);
  // Overlapping gains share the flag, so an older gain that finishes first must not lower it for
  // the newer one.
  if (gainNumber == animationsPlayed) isUnitAnimationPlaying = false;
}

ConsumableIncreaseAnimation::Units ConsumableIncreaseAnimation::GatherUnits(Consumable& consumable, int count,
                                                                            Units alreadyHeld) {
  // With 8 icons held and 5 needed, the last 3 go back to the pool; with 3 held, 2 more are
  // requested.
  const int surplus = static_cast<int>(alreadyHeld.size()) - count;
  if (surplus > 0) {
    consumable.AnimationUnitsPool.ReleaseUnits(Units(alreadyHeld.end() - surplus, alreadyHeld.end()), true);
    alreadyHeld.resize(static_cast<size_t>(count));
  } else if (surplus < 0) {
    const Units added = consumable.AnimationUnitsPool.RequestUnits(-surplus, nullptr, true);
    alreadyHeld.insert(alreadyHeld.end(), added.begin(), added.end());
  }
  return alreadyHeld;
}

void ConsumableIncreaseAnimation::PlaceInBurst(const Data& data, const Units& units) {
  const float radius = GetShowingUnitsRadius(data);
  vec2 centre = data.ShowingUnitsCustomPosition.value_or(vec2(0));
  // Without a custom position or a canvas, the burst is centred on the screen origin.
  if (!data.ShowingUnitsCustomPosition && canvasRT) centre = canvasRT->PivotScreenPosition();
  for (RectTransform* unit : units) {
    // Icons stay invisible until their own pop-up begins, and those taken over in mid-flight start
    // again from the burst.
    unit->transform().localScale = vec3(0);
    unit->SetPivotScreenPosition(centre + InsideCircle(radius));
  }
}

void ConsumableIncreaseAnimation::StartUnitRoutines(const DataPtr& data, const Units& units, int count,
                                                    std::optional<vec2> target) {
  const int last = static_cast<int>(units.size()) - 1;
  int lastSounding = -9999;
  for (int i = 0; i <= last; ++i) {
    // With 2 skips, icons 0, 3 and 6 sound. The group position is 0 for the first icon, 1 for the
    // last and -1 for the others; a lone icon counts as the first.
    UnitSounds sounds{i - lastSounding > data->SingleUnitSoundSkips, i == 0 ? 0 : i == last ? 1 : -1};
    if (sounds.own) lastSounding = i;
    StartTracked(UnitRoutine(units[static_cast<size_t>(i)], data, sounds,
                             data->ShowingUnitsInterval * static_cast<float>(i),
                             GetHideDelay(*data, i, count), target),
                 runningUnitRoutines);
  }
}

void ConsumableIncreaseAnimation::PlaySounds(const KeloUtilities::SFXAudioClip& own,
                                             const KeloUtilities::SFXAudioClip& group, UnitSounds sounds) {
  if (sounds.own) PlaySound(own);
  // Only the first icon plays the group sound, so it is heard once per stage and not once per
  // icon.
  if (sounds.groupPosition == 0) PlaySound(group);
}

void ConsumableIncreaseAnimation::PlaySound(const KeloUtilities::SFXAudioClip& sound) {
  if (!sound.Clip) return;
  // A player that woke after the store had initialised this animation is still found.
  KeloUtilities::SFXPlayer* sfx =
      sfxPlayer ? sfxPlayer.get() : KeloUtilities::SFXPlayer::Live("A consumable's gain animation");
  if (sfx) sfx->PlayClip(sound.Clip, sound.VolumeRange, sound.PitchRange);
}

void ConsumableIncreaseAnimation::StartBarRoutines(const DataPtr& data, Consumable* consumable, int count,
                                                   ArrivalTimes arrival) {
  // A pulse still running is kept, since it goes on answering new arrivals. A second one would
  // record the tinted label colour as the original.
  if (!isBarPulseAnimationPlaying) {
    StopBarAnimationAndResetIt();
    StartTracked(PulseRoutine(consumable, data, count), runningBarRoutines);
  }
  // If a count is already running, the new one gets no duration and jumps to its total once its
  // delay is over. Otherwise it lasts from the first arrival until shortly after the last: a
  // spread of 0.2 s gives 0.45 s.
  const float duration = isBarCountAnimationPlaying ? 0 : arrival.spread + kCountTail;
  auto self = std::make_shared<Engine::RoutineHandle>();
  runningBarIncrementRoutine =
      player->StartRoutine(BarCountRoutine(consumable, arrival.delay, duration, self));
  *self = runningBarIncrementRoutine;
}

void ConsumableIncreaseAnimation::ReleaseUnits(Consumable& consumable, const Units& units) {
  // Other gains may still be flying, so only this gain's icons leave the held list.
  std::erase_if(heldVisualUnits, [&units](RectTransform* held) {
    return std::find(units.begin(), units.end(), held) != units.end();
  });
  consumable.AnimationUnitsPool.ReleaseUnits(units, true);
}

Engine::Routine ConsumableIncreaseAnimation::UnitRoutine(Engine::Ref<RectTransform> unit, DataPtr data,
                                                         UnitSounds sounds, float spawnDelay, float hideDelay,
                                                         std::optional<vec2> target) {
  co_await WaitIfAny(spawnDelay);
  PlaySounds(data->SingleUnitShowAC, data->GroupShowAC, sounds);
  // Each timed stage is built before it is awaited: GCC 12 destroys a callback built inside a co_await
  // expression twice.
  Engine::Routine popUp = Animate(data->ShowingSignleUnitDuration,
                                  [unit, data](float t) { SetScale(unit, data->ShowEasingType.Ease(t)); });
  co_await std::move(popUp);
  // Sets the exact end value, whatever the easing curve last produced.
  SetScale(unit, 1);
  co_await WaitIfAny(hideDelay);
  if (target && unit) {
    PlaySounds(data->SingleUnitMoveAC, data->GroupMoveAC, sounds);
    // Read when the flight begins, so the icon leaves from where it is at that moment.
    const vec2 from = unit->PivotScreenPosition();
    Engine::Routine flight =
        Animate(data->HidingUnitsMovementDuration, [unit, data, from, to = *target](float t) {
          if (unit) unit->SetPivotScreenPosition(glm::mix(from, to, data->MoveEasingType.Ease(t)));
        });
    co_await std::move(flight);
    if (unit) unit->SetPivotScreenPosition(*target);
    UnitHitBar();
  }
  PlaySounds(data->SingleUnitHideAC, data->GroupHideAC, sounds);
  Engine::Routine shrink = Animate(data->HidingSignleUnitDuration, [unit, data](float t) {
    SetScale(unit, 1 - data->HideEasingType.Ease(t));
  });
  co_await std::move(shrink);
  SetScale(unit, 0);
}

// Grows and shrinks the bar's icon at arrivals and tints the label in the meantime. It runs until
// the latest gain has finished and the last pulse has had its full half second.
Engine::Routine ConsumableIncreaseAnimation::PulseRoutine(Consumable* consumable, DataPtr data, int units) {
  isBarPulseAnimationPlaying = true;
  const Engine::Ref<RectTransform> icon = consumable->Bar->IconRectTransform();
  const Engine::Ref<Engine::Text> label = consumable->Bar->AmountTXT();
  if (label) barTXTOriginalColor = label->color;
  // With no icons there is no arrival to wait for, so the pulse begins at once.
  if (units > 0) {
    while (!unitJustHitBar) co_await Engine::NextFrame{};
  }
  const float start = Engine::Time::time();
  float iconStart = start;
  while (true) {
    const float now = Engine::Time::time();
    if (!isUnitAnimationPlaying && now >= iconStart + 2 * kPulseHalf) break;
    if (unitJustHitBar) {
      // An arrival within the first 0.125 s of a pulse joins it; a later one restarts it. The
      // restart is dated 0.025 s back, so the icon resumes at a tenth of its growth.
      if (now > iconStart + 0.5f * kPulseHalf) iconStart = now - 0.1f * kPulseHalf;
      unitJustHitBar = false;
    }
    // u follows the latest pulse, rising to 1 while the icon grows and on to 2 while it shrinks; w
    // follows the whole routine. When an arrival restarts the icon after one second, u is 0.1 but
    // w is clamped to 1, so the label keeps its full tint and fades only once u passes 1.
    const float u = (now - iconStart) / kPulseHalf;
    const float w = (now - start) / kPulseHalf;
    const float grow = std::clamp(u > 1 ? 2 - u : u, 0.0f, 1.0f);
    const float tint = std::clamp(u > 1 ? 2 - u : w, 0.0f, 1.0f);
    if (icon) icon->transform().localScale = glm::mix(vec3(1), data->BarUnitIconIncreaseScale, grow);
    if (label) label->color = Engine::Color::Lerp(barTXTOriginalColor, data->BarInreasingColor, tint);
    co_await Engine::NextFrame{};
  }
  isBarPulseAnimationPlaying = false;
}

Engine::Routine ConsumableIncreaseAnimation::BarCountRoutine(Consumable* consumable, float delay,
                                                             float duration,
                                                             std::shared_ptr<Engine::RoutineHandle> self) {
  // Read before the delay, so this count ends at the total stored when it started, even if another
  // gain is stored meanwhile.
  const float target = consumable->Units();
  co_await WaitIfAny(delay);
  // The previous count is stopped only now, so it keeps moving until this gain's first icon is
  // due.
  if (lastBarIncrementRoutine && player) player->StopRoutine(*lastBarIncrementRoutine);
  lastBarIncrementRoutine = self;
  isBarCountAnimationPlaying = true;
  const Engine::Ref<ConsumableBar> bar = consumable->Bar;
  if (!bar) co_return;
  // Starts from the amount on the bar, so a count that was cut short continues without a jump
  // back.
  const float from = bar->Amount();
  const float start = Engine::Time::time();
  // A duration of 0 skips the loop, which also keeps the division below from dividing by zero.
  while (Engine::Time::time() < start + duration && bar) {
    const float t = std::clamp((Engine::Time::time() - start) / duration, 0.0f, 1.0f);
    // Only whole numbers are shown on the way: halfway from 100 to 125 gives 112.5, shown as 112.
    // The exact target, with any fraction, is set after the loop.
    bar->SetAmount(std::trunc(from + (target - from) * t));
    co_await Engine::NextFrame{};
  }
  if (bar) bar->SetAmount(target);
  isBarCountAnimationPlaying = false;
}

float ConsumableIncreaseAnimation::GetShowingUnitsRadius(const Data& data, bool forceRefresh) {
  // A negative dimension counts as not measured. Once measured it is kept, so a canvas that
  // changes size is measured again only with forceRefresh.
  if (cachedShowingUnitRadiusDimension < 0 || forceRefresh) {
    const Engine::Rect canvas = canvasRT ? canvasRT->screenRect() : Engine::Rect{};
    // A canvas not laid out yet has no size: the screen stands in for it.
    const bool measured = canvas.width > 0 && canvas.height > 0;
    cachedShowingUnitRadiusDimension =
        0.5f * (measured ? std::min(canvas.width, canvas.height)
                         : static_cast<float>(std::min(Engine::Screen::width(), Engine::Screen::height())));
  }
  // The radius is reused while the percentage stays within 0.001 of the one it was computed for,
  // so gains with different settings get their own radius.
  if (cachedShowingUnitRadius >= 0 && !forceRefresh &&
      std::fabs(cachedShowingUnitRadiusPercentage - data.ShowingUnitsRadiusPercentage) <= 0.001f) {
    return cachedShowingUnitRadius;
  }
  const float percentage = data.ShowingUnitsRadiusPercentage;
  // The percentage is a fraction of half the shorter side: on a 1920 by 1080 canvas, 0.25 gives
  // 0.25 * 540 = 135.
  cachedShowingUnitRadius = percentage > kTiny ? percentage * cachedShowingUnitRadiusDimension : 0;
  cachedShowingUnitRadiusPercentage = percentage;
  return cachedShowingUnitRadius;
}

}  // namespace KeloCasualGameKit

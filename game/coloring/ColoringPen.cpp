/*
 * Keeps the pen's ink colour and runs its two independent routines, one for colour changes and one
 * for movement, so that a pen can glide while it changes colour. OnSkinChanged caches the renderer
 * that ApplyColor and CurrentColor work on. SetColor either applies the colour at once or starts
 * ChangeColor, which spreads the clip, the burst, the switch and the callback over several frames.
 */
#include "game/coloring/ColoringPen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void ColoringPen::Awake() {
  mySkinner = gameObject().GetComponent<ObjectSkinner>();
  myAnim = gameObject().GetComponent<Engine::Animation>();
  if (myAnim && myAnim->GetClip(kColorChangeClip)) {
    changeColorAnimDuration = myAnim->ClipLength(kColorChangeClip);
  } else {
    Engine::Log::Warning("Pen '" + gameObject().name + "' has no animation with a \"" + kColorChangeClip +
                         "\" clip: its colour changes without moving; add the clip to the pen");
  }
  // The listener is only added in OnEnable, so a skin that is already worn has to be picked up
  // here.
  OnSkinChanged();
}

void ColoringPen::OnEnable() {
  // `listening` keeps a repeated enable from adding the listener twice.
  if (!mySkinner || listening) return;
  mySkinner->OnSkinChanged.AddListener(this, &ColoringPen::OnSkinChanged);
  listening = true;
}

void ColoringPen::OnDisable() {
  if (mySkinner && listening) mySkinner->OnSkinChanged.RemoveListener(this, &ColoringPen::OnSkinChanged);
  listening = false;
}

void ColoringPen::Start() {
  // The pose the section later sends the pen home to.
  startPos = transform().position();
  startRot = transform().rotation();
}

void ColoringPen::OnSkinChanged() {
  // A pen without a skinner wears the model built under it.
  Engine::GameObject* skin = mySkinner ? mySkinner->CurrentSkin() : nullptr;
  curSkin = skin ? skin->GetComponent<PenSkin>() : nullptr;
  if (!mySkinner) curSkin = gameObject().GetComponentInChildren<PenSkin>(true);
  // Without a PenSkin the renderer cached before stays in use.
  if (curSkin) curMeshRenderer = curSkin->GetMeshRenderer();
}

void ColoringPen::ApplyColor(const Engine::Color& color) {
  if (curMeshRenderer && curMeshRenderer->GetMaterial(0)) curMeshRenderer->GetMaterial(0)->SetColor(color);
}

Engine::Color ColoringPen::CurrentColor() const {
  if (!curMeshRenderer || curMeshRenderer->materialCount() == 0) return Engine::kWhite;
  return curMeshRenderer->materials()[0]->color();
}

void ColoringPen::SetColor(const Engine::Color& color, bool withAnimation,
                           std::function<void()> onColorChanged) {
  // Otherwise an older change could still put its colour over this one. Its callback, if not yet
  // made, is dropped with it.
  StopRoutine(changingColorEnum);
  if (withAnimation) {
    changingColorEnum = StartRoutine(ChangeColor(color, std::move(onColorChanged)));
    return;
  }
  ApplyColor(color);
  if (onColorChanged) onColorChanged();
}

void ColoringPen::PlayClip() {
  if (!myAnim || !myAnim->GetClip(kColorChangeClip)) return;
  // Stopped first so that a clip left running by an interrupted change starts over.
  if (myAnim->isPlaying()) myAnim->Stop();
  myAnim->Play(kColorChangeClip);
}

// The particles leave in the colour the pen had, keeping the system's own transparency.
void ColoringPen::Burst() {
  if (!colorChangePS) return;
  // Reads the colour still on the material, so Burst has to run before ApplyColor.
  const Engine::Color old = CurrentColor();
  colorChangePS->startColor = Engine::Color(old.r, old.g, old.b, colorChangePS->startColor.a);
  colorChangePS->Emit(kBurstParticles);
}

// Both parameters are taken by value, because the routine outlives the call that started it and
// references could dangle after the first wait.
Engine::Routine ColoringPen::ChangeColor(Engine::Color color, std::function<void()> onColorChanged) {
  PlayClip();
  const float startTime = Engine::Time::time();
  // With a switch at 0.5 the callback comes at 0.7: for a change of 0.6 s that is 0.3 s and 0.42
  // s. A switch at 0.9 is capped to 1, which leaves the callback to the code after the loop.
  const float callbackPoint = std::min(colorChangeTimeInAnimation + 0.2f, 1.0f);
  bool switched = false, calledBack = false;
  // A duration of zero skips the loop, and with it the division by that duration.
  while (Engine::Time::time() < startTime + changeColorAnimDuration) {
    const float p = (Engine::Time::time() - startTime) / changeColorAnimDuration;
    // One step a frame: if a slow frame jumps from 0.4 to 0.8, the colour switches now and the
    // callback waits for a later frame or the loop's end.
    if (!switched && p >= colorChangeTimeInAnimation) {
      Burst();
      ApplyColor(color);
      switched = true;
    } else if (!calledBack && p >= callbackPoint) {
      if (onColorChanged) onColorChanged();
      calledBack = true;
    }
    co_await Engine::NextFrame{};
  }
  // A change that ran out (a long frame, a clip shorter than a frame) still ends in the new colour
  // and still calls back, since the section waits for that call to go on painting.
  if (!switched) {
    Burst();
    ApplyColor(color);
  }
  if (!calledBack && onColorChanged) onColorChanged();
}

void ColoringPen::StartMovementRoutine(Engine::Routine movement) {
  // Two movements at once would both write the pen's pose, so the old one ends first.
  StopMovementRoutine();
  movementEnum = StartRoutine(std::move(movement));
}

void ColoringPen::StopMovementRoutine() {
  StopRoutine(movementEnum);
}

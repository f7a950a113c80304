// A room's surface on which finished stickers stay: the rectangle a sticker's centre may be placed in,
// the scale of stickers on it, and the list of stuck stickers with their poses and the level each was
// stuck in, saved at once under "SURFACE_STATE" + surfaceId and rebuilt from low-detail models on the
// next start. The surface owns every sticker object under it. It never decides when a chapter is full;
// Chapter asks its count.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class StickingSurface : public Engine::ComponentOf<StickingSurface> {
 public:
  // The stuck stickers, in sticking order; entry i of the three lists is one sticker.
  struct SurfaceState {
    std::vector<std::string> stickers;  // sticker names (= their asset names)
    std::vector<Engine::vec3> stickerLocalPositions;
    std::vector<Engine::quat> stickerLocalRotations;
    // The level number each was stuck in; 0 for stickers saved before levels were kept (finished).
    std::vector<int> stickerLevels;
  };

  // A wall holds stickers a few centimetres apart: far fewer than this. A stored state that lists
  // more, or is longer than kMaxStoredBytes, is damage and is read only as far as these bounds.
  static constexpr int kMaxStickers = 4096;
  static constexpr size_t kMaxStoredBytes = 2 << 20;

  std::string surfaceId;
  Engine::vec2 extents{0};     // half-size of the placement rectangle along local x and local z
  float stickersScale = 0.5f;  // uniform local scale of stickers on this surface

  // Records a sticker that is already a child of the surface, stuck in level `level`, and saves.
  void StickSticker(Engine::GameObject& sticker, int level = 0);
  // Drops the stickers of levels after `completedLevels`, whose colouring never finished (the level
  // was quit, or the game stopped), with their rebuilt models, and saves if any went. The level is
  // played again later, so keeping them would double the sticker.
  void ForgetUnfinished(int completedLevels);
  // Takes every sticker named `name` (its asset name) off the wall, its model and its entries, and
  // saves; the number taken off.
  int RemoveStickersNamed(const std::string& name);
  bool Holds(const std::string& name) const;
  // Removes every sticker two seconds (game time) from now, and saves the empty list.
  void ClearStickers();
  // Fades every sticker on the surface but `except` to `opacity` (below 1) over `seconds` of game
  // time, so that the one being coloured stands alone; an opacity of 1 brings the dimmed ones back.
  void DimStickers(const Engine::GameObject* except, float opacity, float seconds);
  Engine::vec2 Extents() const { return extents; }
  float StickersScale() const { return stickersScale; }
  int StickersCount() const { return static_cast<int>(state.stickers.size()); }
  const SurfaceState& State() const { return state; }
  std::string StoreKey() const { return "SURFACE_STATE" + surfaceId; }

  // The stored form: {"stickers": [...], "stickerLocalPositions": [{x,y,z}], "stickerLocalRotations":
  // [{x,y,z,w}], "stickerLevels": [...]}; a form without "stickerLevels" holds finished stickers only.
  static std::string ToJson(const SurfaceState& state);
  // The complete entries of a stored form, at most kMaxStickers; `problem` says what was dropped
  // (empty when nothing was).
  static SurfaceState FromJson(const std::string& text, std::string& problem);

 protected:
  void Awake() override;

 private:
  void EnsureLoaded();
  void KeepUnreadable(const std::string& text, const std::string& problem);
  void RebuildStickers();
  void Save();
  Engine::Routine ClearAfterDelay();
  void ClearNow();
  Engine::Routine FadeDimmed(float opacity, float seconds);

  SurfaceState state;
  bool loaded_ = false;
  std::vector<Engine::Ref<Engine::GameObject>> rebuilt_;  // the models rebuilt at start, by entry
  std::vector<Engine::Ref<Engine::GameObject>> dimmed_;   // the stickers DimStickers faded
  float dimmedOpacity_ = 1;
  Engine::RoutineHandle dimmingEnum;
};

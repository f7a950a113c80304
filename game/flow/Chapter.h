// One room of the game: how many stickers its sticking surface must hold before the next chapter
// opens, the surface itself and its camera views. A scene component set up by designers; GameManager
// sets its start sticker index on creation. It keeps no count of its own: it reads the surface's list.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/sticking/StickingSurface.h"
#include "kit/utilities/camera/KeloCameraView.h"

class Chapter : public Engine::ComponentOf<Chapter> {
 public:
  int stickersCount = 0;  // stickers on the surface that open the next chapter
  Engine::Ref<StickingSurface> stickingSurface;
  Engine::Ref<KeloUtilities::KeloCameraView> camView;          // the room while sticking
  Engine::Ref<KeloUtilities::KeloCameraView> unlockedCamView;  // the room when it has just opened

  StickingSurface* GetStickingSurface() const { return stickingSurface.get(); }
  KeloUtilities::KeloCameraView* GetCamView() const { return camView.get(); }
  KeloUtilities::KeloCameraView* GetUnlockedCamView() const { return unlockedCamView.get(); }
  int GetRequiredStickersCount() const { return stickersCount; }
  int GetStartStickerIndex() const { return startStickerIndex; }
  void SetStartStickerIndex(int index) { startStickerIndex = index; }
  // The surface holds at least stickersCount of the game's own stickers (a player's imported ones do not
  // count); false (with an error) when it has no surface.
  bool IsFull() const;

 private:
  int startStickerIndex = 0;
};

// The third section of a level: frames the sticker, hands out pens in the part colours, turns the
// finger into brush stamps on the sticker, moves the pen with the finger, completes a part when it is
// (nearly) painted, goes on with the next part and finishes after the last one. Lives in the scene;
// the level manager activates it, it never starts another section.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/coloring/ColoringPen.h"
#include "game/coloring/PartMarker.h"
#include "game/coloring/StickerColoring.h"
#include "game/flow/LevelSection.h"
#include "game/flow/StickerData.h"
#include "platform/UiElement.h"
#include "platform/UiElementGroup.h"

class ColoringSection : public Engine::ComponentOf<ColoringSection, LevelSection> {
 public:
  int stickersLayerMask = 1 << 9;                       // layers the painting ray hits
  int brushRadius = 50;                                 // texels
  Engine::vec2 pointerOffsetPercentage{-0.05f, 0.05f};  // painting point from the finger, screen fractions
  bool activatePartCamViews = false;
  bool useSinglePen = true;
  std::shared_ptr<Engine::Material> stickerBaseMat, fillMat, coloringMat;
  std::vector<Engine::Ref<ColoringPen>> pens;
  Engine::vec3 penColoringEuler{35, -30, 115};  // pen rotation while painting, degrees
  Engine::Ref<Engine::GameObject> penRestPoint;
  std::vector<std::shared_ptr<Engine::Sprite>> encouragements;
  Engine::Ref<Engine::Image> encouragementIMG;
  Engine::Ref<Engine::RectTransform> encouragementRT;
  Engine::Ref<UiElement> encouragementUIE;
  std::vector<std::shared_ptr<Engine::AudioClip>> encouragementSFX;  // one plays with each encouragement
  Engine::Ref<UiElementGroup> coloringScreenUIEG;
  Engine::Ref<Engine::Slider> coloringPartProgress;
  float stickerExtraSpace = 0.25f;  // world units around the sticker when framing it
  Engine::Ref<Engine::GameObject> handGuide;
  Engine::Event<> on10PercentColored;  // once per activation, when a part first reaches 10 %
  // Opacity the other stickers on the wall fade to while one is coloured (1: they stay as they are).
  float neighbourOpacity = 1;
  Engine::Ref<PartMarker> partMarker;  // rings round the current part when it is hard to find
  float markedPartShare = 0.03f;       // a part owning less of the sticker than this gets rings
  // Confetti where a finished part lies, in its colour, and over the whole finished sticker in its
  // colours; none: no burst.
  Engine::Ref<Engine::ParticleSystem> partBurst;
  int partBurstCount = 40;
  Engine::Ref<Engine::ParticleSystem> stickerBurst;
  int stickerBurstCount = 120;
  std::vector<std::shared_ptr<Engine::AudioClip>> partDoneSFX;  // one at random with each finished part

  void SetupSection(Engine::GameObject* stickerGO) override;
  void ActivateSection(Engine::GameObject* stickerGO) override;
  void EnableControls() override;
  void FinishSection() override;
  void DeactivateSection() override;
  void ClearStickerReferences() override;

  void StartColoring();
  // Glides `pen` to the pose over `duration` s (ease in-out) after `startAfter` s.
  void MovePenToPoint(ColoringPen& pen, Engine::vec3 targetPos, Engine::quat targetRot, float duration,
                      float startAfter = 0);
  void CurrentPartIsFilled();
  void DisplayRandomEncouragement();
  void DisableGuidingHand();

  int CurrentPartIndex() const { return curPartIndex; }
  ColoringPen* CurrentPen() const { return curPen.get(); }
  bool IsDrawing() const { return isDrawing; }
  // The ray's hit on the sticker's mesh, which carries the texture coordinate: the sticker's peeling box
  // lies just above the mesh and must not hide it. Any other hit of the mask when no mesh is hit.
  bool RaycastSticker(Engine::vec2 screenPoint, Engine::RaycastHit& hit) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetUpPens();
  void FrameSticker();
  void StartGuidance();
  void Paint();
  void PaintHit(const Engine::RaycastHit& hit);
  float StampTo(Engine::vec2 coord);
  void PickUpPen();
  void SendPenHome(ColoringPen& pen, float startAfter = 0);
  void SendPenToRest(ColoringPen& pen, float startAfter = 0);
  void SetProgress(float value);
  float EncouragementHeight();
  void MeasureEncouragement();
  void DimNeighbours(bool dimmed);
  bool SpotOf(const Engine::RectInt& texels, Engine::vec3& centre, float& diameter) const;
  void MarkCurrentPart();
  void CelebratePart();
  void CelebrateSticker();
  void NoteStickerOnScreen();
  ColoringPen* PenOfPart(int partIndex) const;

  Engine::Ref<StickerColoring> sticker;
  Engine::Ref<StickerData> stickerData;
  Engine::Ref<Engine::Camera> cam;
  Engine::vec3 pointerOffset{0};
  bool isDrawing = false;
  int curPartIndex = 0;
  float curPartfillAmount = 0;
  Engine::vec3 curHitPoint{0};
  Engine::vec2 lastStampCoord{0};  // texture coordinate of this stroke's last stamp
  bool strokeHasStamp = false;
  std::vector<Engine::Ref<ColoringPen>> usedPens;
  Engine::Ref<ColoringPen> curPen;
  bool curPenControlable = false;
  std::vector<int32_t> partsPenIndecies;
  float eighthScreenWidth = 0, sixthScreenHeight = 0, encHalfWidth = 0, encHalfHeight = 0;
  bool fired10PercentEvent = false;
  Engine::vec3 minimumCamViewPoint{0}, maximumCamViewPoint{0};
  bool designerFrame = false;    // the view as placed has a size: the framing always covers it
  Engine::Rect stickerOnScreen;  // pixels, as last seen; empty before the first part is done
};

#include "game/coloring/ColoringSection.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/flow/GameManager.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/helpers/KeloHelper.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "kit/utilities/timing/CompactCouroutines.h"

using Engine::quat;
using Engine::vec3;
using KeloUtilities::CompactCouroutines;

namespace {

constexpr float kPartDoneWhilePainting = 0.995f;
constexpr float kPartDoneOnRelease = 0.9f;
constexpr float kTenPercent = 0.1f;
constexpr int kMaxStampsBetween = 32;  // bounds one frame's work for a swipe across the whole sticker
constexpr float kPenGlideSeconds = 1;
constexpr float kPenPickUpSeconds = 0.15f;
constexpr float kPartViewSeconds = 1.5f;
constexpr float kEncouragementGap = 8;  // pixels between an encouragement and the sticker
constexpr float kDimSeconds = 0.4f;
constexpr float kPartFound = 0.15f;  // a marked part this far painted has been found
constexpr size_t kMostRings = 4;
constexpr float kRingAround = 1.35f;    // a ring's diameter over its piece's diagonal
constexpr float kSmallestRing = 0.12f;  // world units
const Engine::Color kConfettiAccent = Engine::Color::FromHex("#FFD43B");
const KeloUtilities::FloatRange kEncouragementVolume{0.75f, 1};
const KeloUtilities::FloatRange kEncouragementPitch{0.8f, 1.2f};

bool PointerFreeOfUi() {
  return !KeloUtilities::KeloHelper::IsPointerOverUi();
}

}  // namespace

void ColoringSection::Start() {
  cam = Engine::Camera::main();
  // Each sticker without a highlight layer of its own copies this one's texels.
  if (fillMat && fillMat->mainTexture()) fillMat->mainTexture()->releaseAfterUpload = false;
  const float width = static_cast<float>(Engine::Screen::width()),
              height = static_cast<float>(Engine::Screen::height());
  pointerOffset = vec3(pointerOffsetPercentage.x * width, pointerOffsetPercentage.y * height, 0);
  MeasureEncouragement();
  eighthScreenWidth = width * 0.125f;
  sixthScreenHeight = height / 6;
  if (camView) {
    const Engine::Transform& view = camView->transform();
    const vec3 half = (view.right() * view.localScale.x + view.up() * view.localScale.y) * 0.5f;
    minimumCamViewPoint = view.position() - half;
    maximumCamViewPoint = view.position() + half;
    designerFrame = view.localScale.x > 0 && view.localScale.y > 0;
  }
}

void ColoringSection::SetupSection(Engine::GameObject* stickerGO) {
  LevelSection::SetupSection(stickerGO);
  sticker = stickerGO ? stickerGO->GetComponentInChildren<StickerColoring>(true) : nullptr;
  stickerData = stickerGO ? stickerGO->GetComponent<StickerData>() : nullptr;
  if (!sticker || !sticker->GetColoringData() || pens.empty() || !pens[0]) {
    Engine::Log::Error(
        "The colouring section cannot colour '" + (stickerGO ? stickerGO->name : std::string("no sticker")) +
        "': it needs a StickerColoring with colouring data on the sticker and at least one pen");
    return;
  }
  sticker->InitializeColoring(sticker->blankMat ? sticker->blankMat : stickerBaseMat,
                              sticker->fillMat ? sticker->fillMat : fillMat, coloringMat);
  curPartIndex = 0;
  SetUpPens();
  curPartfillAmount = 0;
}

void ColoringSection::SetUpPens() {
  const ColoringData& data = *sticker->GetColoringData();
  usedPens.clear();
  if (useSinglePen) {
    curPen = pens[0];
    curPen->SetColor(data.GetPartColor(0));
    return;
  }
  std::vector<Engine::Ref<ColoringPen>> spare = pens;
  partsPenIndecies = data.GetPartsUniqueColorIndecies();
  for (const Engine::Color32& unique : data.GetUniqueColors()) {
    if (spare.empty()) {
      Engine::Log::Error(
          "The colouring section has fewer pens than the sticker has colours: add pens to the scene");
      break;
    }
    const auto pick = spare.begin() + Engine::Random::Range(0, static_cast<int>(spare.size()));
    usedPens.push_back(*pick);
    (*pick)->SetColor(Engine::Color(unique));
    spare.erase(pick);
  }
  for (const auto& pen : spare) {
    if (pen)
      pen->SetColor(
          Engine::Color(Engine::Random::Value(), Engine::Random::Value(), Engine::Random::Value(), 1));
  }
  curPen = PenOfPart(0);
}

ColoringPen* ColoringSection::PenOfPart(int partIndex) const {
  if (useSinglePen) return curPen.get();
  const size_t part = static_cast<size_t>(partIndex);
  if (part >= partsPenIndecies.size()) return nullptr;
  const size_t pen = static_cast<size_t>(partsPenIndecies[part]);
  return pen < usedPens.size() ? usedPens[pen].get() : nullptr;
}

void ColoringSection::ActivateSection(Engine::GameObject* stickerGO) {
  isActive = true;
  if (!isSetup) SetupSection(stickerGO);
  if (!isControllable) EnableControls();
  if (!activatePartCamViews || !sticker || !sticker->GetPartCamView(0)) FrameSticker();
  if (camView) {
    KeloUtilities::GlobalCamMan::ChangeView(camView.get(), 0, camViewChangeDuration,
                                            [this] { StartGuidance(); });
  }
  SetProgress(0);
  fired10PercentEvent = false;
  if (coloringScreenUIEG) coloringScreenUIEG->SetVisibility(true);
  DimNeighbours(true);
  MarkCurrentPart();
  OnSectionActivated.Invoke();
}

// Where a box of the sticker's texels lies in the world: its centre and the length of its diagonal.
bool ColoringSection::SpotOf(const Engine::RectInt& texels, vec3& centre, float& diameter) const {
  const ColoringData* data = sticker ? sticker->GetColoringData().get() : nullptr;
  if (!data || texels.empty() || data->MaskWidth() <= 0 || data->MaskHeight() <= 0) return false;
  const Engine::vec2 size(static_cast<float>(data->MaskWidth()), static_cast<float>(data->MaskHeight()));
  const Engine::vec2 low = Engine::vec2(texels.x, texels.y) / size,
                     high = Engine::vec2(texels.xMax(), texels.yMax()) / size;
  vec3 from, to;
  if (!sticker->TextureToWorld((low + high) * 0.5f, centre) || !sticker->TextureToWorld(low, from) ||
      !sticker->TextureToWorld(glm::min(high, Engine::vec2(1)), to))
    return false;
  diameter = glm::distance(from, to);
  return true;
}

// A small part gets a ring round each of its pieces (the cat's two inner ears), until it is found.
void ColoringSection::MarkCurrentPart() {
  if (!partMarker) return;
  partMarker->Hide();
  const ColoringData* data = sticker ? sticker->GetColoringData().get() : nullptr;
  if (!data || curPartIndex >= data->PartsCount()) return;
  int64_t all = 0;
  for (const int32_t owned : data->MaskPartPixels) all += owned;
  if (data->MaskPartPixels[static_cast<size_t>(curPartIndex)] >= markedPartShare * static_cast<float>(all))
    return;
  std::vector<std::pair<vec3, float>> spots;
  for (const Engine::RectInt& piece : data->PartPieces(curPartIndex + 1, kMostRings)) {
    vec3 centre;
    float diameter = 0;
    if (SpotOf(piece, centre, diameter))
      spots.emplace_back(centre, std::max(diameter * kRingAround, kSmallestRing));
  }
  partMarker->Show(spots);
}

// Confetti in the part's colour where it lies, and a pop.
void ColoringSection::CelebratePart() {
  const ColoringData* data = sticker ? sticker->GetColoringData().get() : nullptr;
  vec3 centre;
  float diameter = 0;
  if (partBurst && data && SpotOf(data->PartBox(curPartIndex + 1), centre, diameter)) {
    const Engine::Color colour = data->GetPartColor(curPartIndex);
    partBurst->startColors = {colour, colour, kConfettiAccent, Engine::kWhite};
    partBurst->transform().SetPosition(centre);
    partBurst->Emit(partBurstCount);
  }
  if (partDoneSFX.empty()) return;
  if (auto* sfx = KeloUtilities::SFXPlayer::Live("The colouring section"))
    sfx->PlayRandomClip(partDoneSFX, kEncouragementVolume, kEncouragementPitch);
}

// Confetti in every colour of the sticker over its whole artwork.
void ColoringSection::CelebrateSticker() {
  const ColoringData* data = sticker ? sticker->GetColoringData().get() : nullptr;
  if (!stickerBurst || !data) return;
  Engine::RectInt art;
  for (int part = 1; part <= data->PartsCount(); ++part)
    art = Engine::RectInt::Union(art, data->PartBox(part));
  vec3 centre;
  float diameter = 0;
  if (!SpotOf(art, centre, diameter)) return;
  stickerBurst->startColors.clear();
  for (const Engine::Color32& colour : data->GetUniqueColors())
    stickerBurst->startColors.emplace_back(colour);
  stickerBurst->startColors.push_back(kConfettiAccent);
  stickerBurst->transform().SetPosition(centre);
  stickerBurst->Emit(stickerBurstCount);
}

// The other stickers on the wall crowd the frame round the one being coloured (and would show over
// the screen's bars): they fade while it is coloured.
void ColoringSection::DimNeighbours(bool dimmed) {
  if (neighbourOpacity >= 1) return;
  GameManager* game = GameManager::Instance();
  StickingSurface* surface = game ? game->GetCurrentChapterStickingSurface() : nullptr;
  if (!surface) return;
  if (dimmed) {
    surface->DimStickers(sticker ? &sticker->gameObject() : nullptr, neighbourOpacity, kDimSeconds);
  } else {
    surface->DimStickers(nullptr, 1, kDimSeconds);
  }
}

// The view covers both the designer's rectangle and the sticker with its margin, measured in the
// view's own plane (its right and up axes), so that a view looking down frames world x and z and a
// view facing a wall frames the wall. A view placed with no size frames the sticker alone. The
// view's plane passes through the sticker.
void ColoringSection::FrameSticker() {
  if (!camView || !stickerData) return;
  Engine::Transform& view = camView->transform();
  const vec3 right = view.right(), up = view.up(), forward = view.forward();
  const auto inPlane = [&](const vec3& p) { return Engine::vec2(glm::dot(p, right), glm::dot(p, up)); };
  const Engine::Bounds bounds = stickerData->CurrentBounds();
  Engine::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    low = glm::min(low, inPlane(bounds.Corner(corner)));
    high = glm::max(high, inPlane(bounds.Corner(corner)));
  }
  low -= stickerExtraSpace * 0.5f;
  high += stickerExtraSpace * 0.5f;
  if (designerFrame) {
    low = glm::min(low, glm::min(inPlane(minimumCamViewPoint), inPlane(maximumCamViewPoint)));
    high = glm::max(high, glm::max(inPlane(minimumCamViewPoint), inPlane(maximumCamViewPoint)));
  }
  const Engine::vec2 centre = (low + high) * 0.5f;
  view.SetPosition(right * centre.x + up * centre.y + forward * glm::dot(bounds.center, forward));
  view.localScale = vec3(high - low, 1);
}

void ColoringSection::StartGuidance() {
  GameManager* game = GameManager::Instance();
  // A player who began painting while the camera was still moving needs no guidance any more: the
  // banner would wait for a 10 % that has already passed.
  if (!game || !game->IsInstructionsOn() || fired10PercentEvent) return;
  const int variation = game->GetFTUEVariation();
  if (variation == 1 && game->GetCurrentStickerIndex() == 0 && handGuide) {
    handGuide->SetActive(true);
    on10PercentColored.AddListener(this, &ColoringSection::DisableGuidingHand);
  } else if (variation == 0 && game->GetCurrentLevelNumber() <= 3) {
    game->DisplayInstructions("COLOR THE STICKER!", &on10PercentColored);
  }
}

void ColoringSection::EnableControls() {
  LevelSection::EnableControls();
  if (curPen) SendPenToRest(*curPen);
}

void ColoringSection::Update() {
  if (!isActive || !isControllable) return;
  if (!isDrawing) {
    if (Engine::Input::GetPointerDown() && PointerFreeOfUi()) StartColoring();
    return;
  }
  Paint();
}

bool ColoringSection::RaycastSticker(Engine::vec2 screenPoint, Engine::RaycastHit& hit) const {
  if (!cam) return false;
  const std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(
      cam->ScreenPointToRay(screenPoint), Engine::Physics::kInfinity, stickersLayerMask);
  if (hits.empty()) return false;
  const auto onMesh =
      std::find_if(hits.begin(), hits.end(), [](const auto& h) { return h.triangleIndex >= 0; });
  hit = onMesh != hits.end() ? *onMesh : hits.front();
  return true;
}

void ColoringSection::Paint() {
  Engine::RaycastHit hit;
  if (RaycastSticker(Engine::Input::pointerPosition() + Engine::vec2(pointerOffset), hit)) {
    PaintHit(hit);
  } else {
    strokeHasStamp = false;
  }
  if (!Engine::Input::GetPointerUp() || !sticker) return;
  isDrawing = false;
  const float fill = sticker->CurrentPartFillAmount();
  if (fill > kPartDoneOnRelease && fill < 1) {
    sticker->FillCurrentPart();
    CurrentPartIsFilled();
  } else if (curPen) {
    SendPenToRest(*curPen);
  }
}

void ColoringSection::PaintHit(const Engine::RaycastHit& hit) {
  curHitPoint = hit.point;
  if (curPenControlable && curPen)
    curPen->transform().SetPositionAndRotation(hit.point, Engine::Euler(penColoringEuler));
  if (!sticker || hit.gameObject() != &sticker->gameObject()) {
    strokeHasStamp = false;  // the finger left the sticker: no line across the gap
    return;
  }
  curPartfillAmount = StampTo(hit.textureCoord);
  if (partMarker && curPartfillAmount >= kPartFound) partMarker->Hide();
  if (curPartfillAmount >= kPartDoneWhilePainting) {
    sticker->FillCurrentPart();
    CurrentPartIsFilled();
  }
  if (!fired10PercentEvent && curPartfillAmount >= kTenPercent) {
    on10PercentColored.Invoke();
    fired10PercentEvent = true;
  }
  SetProgress(curPartfillAmount);
}

// Stamps from the stroke's previous stamp to `coord` at half a radius apart, so that a finger that
// moves far between two frames paints a line, not dots. Returns the part's fill.
float ColoringSection::StampTo(Engine::vec2 coord) {
  float fill = sticker->CurrentPartFillAmount();
  const ColoringData* data = sticker->GetColoringData().get();
  if (strokeHasStamp && data && brushRadius > 0) {
    const Engine::vec2 texels(static_cast<float>(data->MaskWidth()), static_cast<float>(data->MaskHeight()));
    const float length = glm::length((coord - lastStampCoord) * texels);
    const int between = std::min(kMaxStampsBetween, static_cast<int>(length / (0.5f * brushRadius)));
    for (int i = 1; i <= between && fill < kPartDoneWhilePainting; ++i)
      fill =
          sticker->Draw(glm::mix(lastStampCoord, coord, static_cast<float>(i) / (between + 1)), brushRadius);
  }
  if (fill < kPartDoneWhilePainting) fill = sticker->Draw(coord, brushRadius);
  lastStampCoord = coord;
  strokeHasStamp = true;
  return fill;
}

// The press itself paints, so that a tap colours and the next frame's stamps draw on from here.
void ColoringSection::StartColoring() {
  isDrawing = true;
  strokeHasStamp = false;
  curPenControlable = false;
  Engine::RaycastHit hit;
  if (RaycastSticker(Engine::Input::pointerPosition() + Engine::vec2(pointerOffset), hit)) PaintHit(hit);
  if (isDrawing) PickUpPen();  // unless that stamp finished the part
}

void ColoringSection::PickUpPen() {
  if (!curPen) return;
  curPen->StopMovementRoutine();
  Engine::Transform& pen = curPen->transform();
  const vec3 from = pen.position();
  const quat fromRotation = pen.rotation(), painting = Engine::Euler(penColoringEuler);
  // The target is read anew at each step, so that the pen catches up with a moving finger.
  curPen->StartMovementRoutine(CompactCouroutines::CompactRoutine(
      0, kPenPickUpSeconds,
      [this, &pen, from, fromRotation, painting](float t) {
        pen.SetPositionAndRotation(glm::mix(from, curHitPoint, t), glm::slerp(fromRotation, painting, t));
      },
      {},
      [this, &pen, painting] {
        pen.SetPositionAndRotation(curHitPoint, painting);
        curPenControlable = true;
      }));
}

void ColoringSection::MovePenToPoint(ColoringPen& pen, vec3 targetPos, quat targetRot, float duration,
                                     float startAfter) {
  Engine::Transform& moved = pen.transform();
  const vec3 from = moved.position();
  const quat fromRotation = moved.rotation();
  pen.StartMovementRoutine(CompactCouroutines::CompactRoutine(
      startAfter, duration,
      [&moved, from, fromRotation, targetPos, targetRot](float t) {
        const float e = KeloUtilities::MotionEquations::EaseInOut(t, 2);
        moved.SetPositionAndRotation(glm::mix(from, targetPos, e), glm::slerp(fromRotation, targetRot, e));
      },
      {}, [&moved, targetPos, targetRot] { moved.SetPositionAndRotation(targetPos, targetRot); }));
}

void ColoringSection::SendPenHome(ColoringPen& pen, float startAfter) {
  MovePenToPoint(pen, pen.StartPosition(), pen.StartRotation(), kPenGlideSeconds, startAfter);
}

void ColoringSection::SendPenToRest(ColoringPen& pen, float startAfter) {
  if (!penRestPoint) return;
  const Engine::Transform& rest = penRestPoint->transform();
  MovePenToPoint(pen, rest.position(), rest.rotation(), kPenGlideSeconds, startAfter);
}

void ColoringSection::CurrentPartIsFilled() {
  NoteStickerOnScreen();
  CelebratePart();
  isDrawing = false;
  strokeHasStamp = false;
  if (!useSinglePen) {
    curPen = PenOfPart(curPartIndex);
    if (curPen) SendPenHome(*curPen);
  }
  const bool more = sticker && sticker->ActivateNextPart();
  SetProgress(0);
  if (more) {
    ++curPartIndex;
    if (!useSinglePen) {
      curPen = PenOfPart(curPartIndex);
      if (curPen) SendPenToRest(*curPen, kPenGlideSeconds);
    }
    if (curPen) {
      curPen->SetColor(sticker->GetColoringData()->GetPartColor(curPartIndex), true, [this] {
        if (Engine::Input::GetPointer() && PointerFreeOfUi()) StartColoring();
      });
    }
    curPartfillAmount = 0;
    KeloUtilities::KeloCameraView* partView =
        activatePartCamViews ? sticker->GetPartCamView(curPartIndex) : nullptr;
    if (partView) KeloUtilities::GlobalCamMan::ChangeView(partView, 0, kPartViewSeconds);
    MarkCurrentPart();
  } else {
    if (curPen) SendPenHome(*curPen);
    CelebrateSticker();
    FinishSection();
  }
  DisplayRandomEncouragement();
}

void ColoringSection::DisplayRandomEncouragement() {
  if (!encouragements.empty() && encouragementIMG) {
    encouragementIMG->sprite = encouragements[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(encouragements.size())))];
  }
  if (encHalfWidth <= 0 || encHalfHeight <= 0) MeasureEncouragement();
  const float width = static_cast<float>(Engine::Screen::width());
  const float x =
      Engine::Random::Range(eighthScreenWidth + encHalfWidth, width - eighthScreenWidth - encHalfWidth);
  if (encouragementRT) encouragementRT->SetPivotScreenPosition({x, EncouragementHeight()});
  if (encouragementUIE) encouragementUIE->SetVisibility(true);
  if (encouragementSFX.empty()) return;
  if (auto* sfx = KeloUtilities::SFXPlayer::Live("The colouring section"))
    sfx->PlayRandomClip(encouragementSFX, kEncouragementVolume, kEncouragementPitch);
}

// Half the picture's size on screen. The canvas may not have laid it out yet when the section first
// runs: then it is measured again when the first encouragement shows.
void ColoringSection::MeasureEncouragement() {
  if (!encouragementRT) return;
  encHalfWidth = encouragementRT->screenRect().width * 0.5f;
  encHalfHeight = encouragementRT->screenRect().height * 0.5f;
}

// A height in the screen's middle band (a sixth of the screen left free above and below) where the
// picture stays clear of the sticker: above or below it, at random, weighted by the room each side
// leaves. With no room on either side, anywhere in the band.
float ColoringSection::EncouragementHeight() {
  if (sticker) NoteStickerOnScreen();
  const float height = static_cast<float>(Engine::Screen::height());
  const float lowest = sixthScreenHeight + encHalfHeight,
              highest = height - sixthScreenHeight - encHalfHeight;
  const float belowTop = stickerOnScreen.y - encHalfHeight - kEncouragementGap;
  const float aboveBottom = stickerOnScreen.yMax() + encHalfHeight + kEncouragementGap;
  const float below = stickerOnScreen.height > 0 ? std::max(0.0f, belowTop - lowest) : 0;
  const float above = stickerOnScreen.height > 0 ? std::max(0.0f, highest - aboveBottom) : 0;
  if (below + above <= 0) return Engine::Random::Range(lowest, highest);
  const float pick = Engine::Random::Range(0.0f, below + above);
  return pick < below ? lowest + pick : aboveBottom + (pick - below);
}

// The rectangle of the sticker's artwork on screen (its parts, not the clear margin of its sheet),
// kept for the encouragement of the last part, which shows after the section has let go of the
// sticker.
void ColoringSection::NoteStickerOnScreen() {
  const ColoringData* data = sticker ? sticker->GetColoringData().get() : nullptr;
  if (!cam || !data || data->MaskWidth() <= 0 || data->MaskHeight() <= 0) return;
  Engine::RectInt art;
  for (int part = 1; part <= data->PartsCount(); ++part)
    art = Engine::RectInt::Union(art, data->PartBox(part));
  const Engine::vec2 texels(static_cast<float>(data->MaskWidth()), static_cast<float>(data->MaskHeight()));
  Engine::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Engine::vec2 corner : {Engine::vec2(art.x, art.y), Engine::vec2(art.xMax(), art.y),
                                    Engine::vec2(art.x, art.yMax()), Engine::vec2(art.xMax(), art.yMax())}) {
    Engine::vec3 world;
    if (!sticker->TextureToWorld(glm::clamp(corner / texels, 0.0f, 1.0f), world)) return;
    const Engine::vec2 pixel(cam->WorldToScreenPoint(world));
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  stickerOnScreen = Engine::Rect::MinMax(low, high);
}

void ColoringSection::SetProgress(float value) {
  if (coloringPartProgress) coloringPartProgress->SetValue(value);
}

void ColoringSection::FinishSection() {
  if (!isActive) return;
  if (sticker) sticker->CleanInitialization();
  DimNeighbours(false);
  if (partMarker) partMarker->Hide();
  if (coloringScreenUIEG) coloringScreenUIEG->SetVisibility(false);
  LevelSection::FinishSection();
  if (handGuide && handGuide->activeSelf()) DisableGuidingHand();
}

void ColoringSection::DeactivateSection() {
  LevelSection::DeactivateSection();
  DimNeighbours(false);
  if (partMarker) partMarker->Hide();
  isDrawing = false;
  if (curPen) SendPenHome(*curPen);
  if (coloringScreenUIEG) coloringScreenUIEG->SetVisibility(false);
  if (handGuide && handGuide->activeSelf()) DisableGuidingHand();
}

void ColoringSection::DisableGuidingHand() {
  if (handGuide && handGuide->activeSelf()) handGuide->SetActive(false);
  on10PercentColored.RemoveListener(this, &ColoringSection::DisableGuidingHand);
}

void ColoringSection::ClearStickerReferences() {
  sticker = nullptr;
  stickerData = nullptr;
}

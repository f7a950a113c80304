#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/coloring/ColoringSection.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/CustomizationScreen.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/levelselection/LevelSelection.h"
#include "game/levelselection/MyStickersPage.h"
#include "game/peeling/PeelingSection.h"
#include "game/peeling/StickerPeeling.h"
#include "game/rewards/GiftsManager.h"
#include "game/rewards/UpgradesManager.h"
#include "game/rewards/WinScreen.h"
#include "game/sticking/StickingSection.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "platform/LocalAdOverlayView.h"
#include "platform/LocalPublisherKit.h"
#include "platform/MenuScreen.h"
#include "platform/PopupScreen.h"
#include "platform/UiScreens.h"

using Engine::Input;
using Engine::PointerAction;
using Engine::vec2;
using Engine::vec3;

namespace {

constexpr int kPeelSteps = 40;           // frames of one pull across the sticker
constexpr int kColourGrid = 20;          // samples per side of the sticker's screen rectangle, first stroke
constexpr int kColourGridMax = 80;       // each stroke that leaves the part unfinished samples finer
constexpr int kFramesToShowWin = 90;     // the win screen has come in when it is pictured
constexpr int kDragFrames = 24;          // frames of the drag on the wall
constexpr int kStillFramesToAct = 6;     // frames the camera keeps still before self-play acts
constexpr float kSamplesPerSecond = 60;  // pace of the finger along a colouring stroke
constexpr int kFramesToSeeMenu = 30;     // a menu's fade has ended when its button is tapped
constexpr int kLevelsBetweenVisits =
    4;  // the customisation screen is visited this often, or when a pen is affordable

const char* const kShotNames[] = {"1-ready-to-peel", "2-peeled-halfway", "3-dragging-on-wall",
                                  "4-colouring-halfway", "5-level-won"};

void Queue(PointerAction action, vec2 pixel) {
  Input::QueueEvent({action, pixel, Engine::PointerSource::Touch, 0});
}

// The sticker's rectangle on screen, from its peeling box: the box keeps the flat sticker's footprint
// while the first-time guide curls the mesh. The renderer's bounds serve a sticker without one.
bool ScreenRect(Engine::GameObject& sticker, vec2& low, vec2& high) {
  const Engine::Camera* cam = Engine::Camera::main();
  const auto* box = sticker.GetComponent<Engine::BoxCollider>();
  const auto* renderer = sticker.GetComponentInChildren<Engine::MeshRenderer>();
  if (!cam || (!box && !renderer)) return false;
  const Engine::Bounds bounds = box ? box->bounds() : renderer->bounds();
  low = vec2(1e9f);
  high = vec2(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const vec2 pixel = vec2(cam->WorldToScreenPoint(bounds.Corner(corner)));
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return high.x > low.x && high.y > low.y;
}

// The sticker of the level being played, or none.
Engine::GameObject* CurrentSticker() {
  GameManager* game = GameManager::Instance();
  return game && game->levelManager ? game->levelManager->CurrentSticker() : nullptr;
}

LevelSection* CurrentSection() {
  GameManager* game = GameManager::Instance();
  LevelManager* levels = game ? game->levelManager.get() : nullptr;
  if (!levels || !levels->CurrentSticker()) return nullptr;
  const int index = levels->CurrentSectionIndex();
  if (index < 0 || index >= static_cast<int>(levels->sections.size())) return nullptr;
  LevelSection* section = levels->sections[static_cast<size_t>(index)].get();
  return section && section->IsActive() ? section : nullptr;
}

const char* SectionName(const LevelSection* section) {
  if (dynamic_cast<const PeelingSection*>(section)) return "peeling";
  if (dynamic_cast<const StickingSection*>(section)) return "sticking";
  if (dynamic_cast<const ColoringSection*>(section)) return "colouring";
  return "level start";
}

// Where a level's sticker goes, as a share of the screen from the middle: the points of a
// low-discrepancy sequence, so that a long session spreads the stickers over the whole wall as a
// player would, rather than piling them on one spot. The first level's goes a little to the right.
vec2 DragReach(int level) {
  constexpr float kPlastic = 1.32471795f;  // the plastic number: its powers spread points evenly in 2D
  const float u = std::fmod(static_cast<float>(level) / kPlastic, 1.0f);
  const float v = std::fmod(static_cast<float>(level) / (kPlastic * kPlastic), 1.0f);
  return level <= 1 ? vec2(0.08f, 0) : vec2((u - 0.5f) * 0.8f, (v - 0.5f) * 0.4f);
}

}  // namespace

void Autoplay::Start() {
  if (GameManager* game = GameManager::Instance()) {
    game->OnLevelCompleted.AddListener(this, &Autoplay::OnLevelCompleted);
    game->OnPlayerStickerCompleted.AddListener(this, [this](const std::string&) { OnLevelCompleted(-1); });
  }
  sectionStart_ = Engine::Time::time();
}

// The finger that painted the last part lifts, as a player's would before reaching for a button.
void Autoplay::OnLevelCompleted(int) {
  if (Input::GetPointer()) Queue(PointerAction::Release, Input::pointerPosition());
  section_ = nullptr;
  plan_.clear();
  waitFrames_ = onShot && played_ == 0 ? kFramesToShowWin : 0;
  onWinScreen_ = true;
  claimTapped_ = false;
  sectionStart_ = Engine::Time::time();
}

// Pictures each moment once, in the first level only.
void Autoplay::Shot(int moment) {
  const unsigned bit = 1u << moment;
  if (!onShot || played_ > 0 || (shotsTaken_ & bit)) return;
  onShot(kShotNames[moment - 1]);
  shotsTaken_ |= bit;
}

void Autoplay::Update() {
  if (finished_) return;
  if (profile) profile->FrameBoundary(SectionName(CurrentSection()));
  if (CloseAd() || ClosePopup()) return;
  if (waitFrames_ > 0) {
    if (--waitFrames_ == 0) Shot(5);
    return;
  }
  if (onWinScreen_) return PlayWinScreen();
  LevelSection* section = CurrentSection();
  if (section != section_) {
    if (Input::GetPointer()) Queue(PointerAction::Release, Input::pointerPosition());
    section_ = section;
    plan_.clear();
    step_ = 0;
    stillFrames_ = 0;  // the new section may move the camera from its next frame on
    sectionStart_ = Engine::Time::time();
    return;
  }
  if (Engine::Time::time() - sectionStart_ > stuckSeconds)
    return GiveUp(section ? std::string("the ") + SectionName(section) + " section" : ScreenOnShow());
  if (!CameraSettled()) {
    if (dynamic_cast<ColoringSection*>(section)) RestartStroke();
    return;
  }
  if (!section && PlayObjectUnlockedMenu()) return;
  if (!section && VisitCustomization()) return;
  if (!section && PlayUpgrades()) return;
  if (!section) return ChooseLevel();
  if (!section->IsControllable()) return;
  if (dynamic_cast<PeelingSection*>(section)) return Peel(*section);
  if (dynamic_cast<StickingSection*>(section)) return Stick(*section);
  if (dynamic_cast<ColoringSection*>(section)) return Colour(*section);
}

// An ad on screen is closed, as a player would, with its close button once it shows; until then
// nothing else is touched. True while an ad is up.
bool Autoplay::CloseAd() {
  Engine::GameObject* kit = scene().Find("PublisherKit");
  const auto* view = kit ? kit->GetComponent<LocalAdOverlayView>() : nullptr;
  const auto* kitState = kit ? kit->GetComponent<LocalPublisherKit>() : nullptr;
  if (!view || !kitState || !kitState->adOverlay().IsShowing()) return false;
  const auto* rect =
      view->CloseButton() ? view->CloseButton()->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
  if (view->IsCloseVisible() && rect) Tap(rect->screenRect().center());
  return true;
}

// A player waits for the camera to arrive before touching what it shows.
bool Autoplay::CameraSettled() {
  const Engine::Camera* cam = Engine::Camera::main();
  if (!cam) return false;
  const vec3 position = cam->transform().position();
  const Engine::quat rotation = cam->transform().rotation();
  const bool still = glm::distance(position, cameraPosition_) < 1e-4f &&
                     std::abs(glm::dot(rotation, cameraRotation_)) > 1 - 1e-6f;
  cameraPosition_ = position;
  cameraRotation_ = rotation;
  stillFrames_ = still ? stillFrames_ + 1 : 0;
  return stillFrames_ >= kStillFramesToAct;
}

// Presses near the sticker's left edge and pulls straight across it, well past the far edge.
void Autoplay::Peel(LevelSection&) {
  if (plan_.empty()) {
    vec2 low, high;
    Engine::GameObject* sticker = CurrentSticker();
    if (!sticker || !ScreenRect(*sticker, low, high)) return;
    const float y = (low.y + high.y) * 0.5f, width = high.x - low.x;
    for (int i = 0; i <= kPeelSteps; ++i)
      plan_.push_back(vec2(low.x + width * (0.15f + 2.0f * i / kPeelSteps), y));
    step_ = 0;
    Shot(1);
  }
  ShootPeeling();
  if (FollowPlan()) ++step_;  // once released unfinished, the next frame pulls again
}

// Presses at the plan's first pixel, moves to its pixel `step_` and, past its end, releases and
// clears it. False once released.
bool Autoplay::FollowPlan() {
  if (step_ == 0) {
    Queue(PointerAction::Press, plan_[0]);
  } else if (step_ < plan_.size()) {
    Queue(PointerAction::Move, plan_[step_]);
  } else {
    Queue(PointerAction::Release, plan_.back());
    plan_.clear();
    return false;
  }
  return true;
}

void Autoplay::ShootPeeling() {
  Engine::GameObject* sticker = CurrentSticker();
  const auto* peeling = sticker ? sticker->GetComponent<StickerPeeling>() : nullptr;
  if (peeling && peeling->PeelValue() >= 0.5f) Shot(2);
}

// Drags the landed sticker a little, then taps the next button once it shows.
void Autoplay::Stick(LevelSection& section) {
  auto& sticking = static_cast<StickingSection&>(section);
  if (step_ <= kDragFrames) return Drag(sticking);
  if (!sticking.nextButtonUIE || !sticking.nextButtonUIE->IsVisible()) return;
  const auto* rect = sticking.nextButtonUIE->gameObject().GetComponent<Engine::RectTransform>();
  if (!rect || ++step_ < kDragFrames + 90) return;  // let the button finish appearing
  Tap(rect->screenRect().center());
  step_ = kDragFrames + 1;
}

// One slow drag from the middle of the screen, a frame a step, once the sticker has landed: its
// controls show then (the drag itself stays switched on from the level before).
void Autoplay::Drag(StickingSection& sticking) {
  const bool landed = sticking.myUIEG && sticking.myUIEG->IsVisible();
  if (!sticking.dragMove || !landed || step_ > kDragFrames) return;
  const vec2 screen(Engine::Screen::width(), Engine::Screen::height());
  const vec2 from = screen * 0.5f;
  const vec2 reach = DragReach(GameManager::Instance()->GetCurrentLevelNumber()) * screen;
  const vec2 at = from + reach * (static_cast<float>(step_) / kDragFrames);
  if (step_ == 0) {
    Queue(PointerAction::Press, from);
  } else if (step_ < kDragFrames) {
    Queue(PointerAction::Move, at);
  } else {
    Queue(PointerAction::Release, at);
  }
  if (step_ == kDragFrames / 2) Shot(3);
  ++step_;
}

void Autoplay::Tap(vec2 pixel) {
  Queue(PointerAction::Press, pixel);
  Queue(PointerAction::Release, pixel);
}

namespace {

// The texels of `part` as a box, grown by half a brush: a stroke over the box paints the whole part,
// as the brush only ever paints the current part's texels.
Engine::RectInt PartBox(const ColoringData& data, int part, int margin) {
  const Engine::RectInt box = data.PartBox(part);
  if (box.empty()) return {};
  return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

}  // namespace

// Samples one row of the sticker's screen rectangle a frame, keeping the pixels whose ray lands in
// the current part's box; the stroke starts once every row is sampled. A part no sample reached is
// sampled finer next time.
void Autoplay::PlanStroke(LevelSection& section) {
  auto& colouring = static_cast<ColoringSection&>(section);
  Engine::GameObject* sticker = CurrentSticker();
  const auto* coloring = sticker ? sticker->GetComponentInChildren<StickerColoring>() : nullptr;
  if (!coloring || !coloring->GetColoringData()) return;
  const ColoringData& data = *coloring->GetColoringData();
  if (planRow_ == 0) {
    if (!ScreenRect(*sticker, planLow_, planHigh_)) return;
    if (coloring->CurrentPartNumber() != plannedPart_) {
      grid_ = kColourGrid;
      plannedPart_ = coloring->CurrentPartNumber();
      partBox_ = PartBox(data, plannedPart_, colouring.brushRadius / 2);
    }
  }
  SampleRow(colouring, *coloring, planRow_);
  if (++planRow_ < grid_) return;
  planRow_ = 0;
  if (planned_.empty()) {
    grid_ = std::min(grid_ + kColourGrid, kColourGridMax);
    return;
  }
  plan_ = std::move(planned_);
  planRowEnds_ = std::move(plannedRowEnds_);
  planned_.clear();
  plannedRowEnds_.clear();
  step_ = 0;
}

void Autoplay::SampleRow(const ColoringSection& colouring, const StickerColoring& coloring, int row) {
  const ColoringData& data = *coloring.GetColoringData();
  const vec2 offset =
      colouring.pointerOffsetPercentage * vec2(Engine::Screen::width(), Engine::Screen::height());
  for (int i = 0; i < grid_; ++i) {
    const int column = row % 2 == 0 ? i : grid_ - 1 - i;  // back and forth, as a hand would
    const vec2 pixel =
        planLow_ + (planHigh_ - planLow_) * (vec2(column, row) + 0.5f) / static_cast<float>(grid_);
    Engine::RaycastHit hit;
    if (!colouring.RaycastSticker(pixel, hit) || hit.gameObject() != &coloring.gameObject()) continue;
    const int x = static_cast<int>(hit.textureCoord.x * static_cast<float>(data.MaskWidth()));
    const int y = static_cast<int>(hit.textureCoord.y * static_cast<float>(data.MaskHeight()));
    if (partBox_.Contains(x, y)) planned_.push_back(pixel - offset);
  }
  if (!planned_.empty() && (plannedRowEnds_.empty() || plannedRowEnds_.back() != planned_.size() - 1))
    plannedRowEnds_.push_back(planned_.size() - 1);
}

// The camera moved (a part's own view): the planned pixels no longer lie where they were sampled.
void Autoplay::RestartStroke() {
  if (!plan_.empty() && Input::GetPointer()) Queue(PointerAction::Release, Input::pointerPosition());
  plan_.clear();
  planned_.clear();
  plannedRowEnds_.clear();
  planRow_ = 0;
}

// Strokes over every sampled point of the highlighted part, finger down all the way.
void Autoplay::Colour(LevelSection& section) {
  ShootColouring();
  if (plan_.empty()) return PlanStroke(section);
  if (FollowPlan()) return AdvanceStroke();
  grid_ = std::min(grid_ + kColourGrid, kColourGridMax);  // the part is not done: finer next time
}

// The finger visits 60 samples a second of game time, whatever the frame's length: the section paints
// the straight line between two frames' points, so a long frame stops at the end of its row and the
// turn to the next row is a frame of its own.
void Autoplay::AdvanceStroke() {
  const auto pace =
      static_cast<size_t>(std::max(1.0f, std::round(Engine::Time::deltaTime() * kSamplesPerSecond)));
  const auto rowEnd = std::lower_bound(planRowEnds_.begin(), planRowEnds_.end(), step_);
  if (rowEnd == planRowEnds_.end() || *rowEnd == step_) {
    ++step_;
  } else {
    step_ = std::min(step_ + pace, *rowEnd);
  }
}

// Halfway: half of the sticker's parts done, counting the current one's share.
void Autoplay::ShootColouring() {
  Engine::GameObject* sticker = CurrentSticker();
  const auto* coloring = sticker ? sticker->GetComponentInChildren<StickerColoring>() : nullptr;
  if (!coloring || coloring->PartsCount() <= 0) return;
  const float done =
      static_cast<float>(coloring->CurrentPartNumber() - 1) + coloring->CurrentPartFillAmount();
  if (done >= 0.5f * static_cast<float>(coloring->PartsCount())) Shot(4);
}

namespace {

constexpr int kPageDragFrames = 12;  // frames of the finger's sweep across a page

Engine::Rect ScreenRectOf(const Engine::Component& component) {
  const auto* rect = component.gameObject().GetComponent<Engine::RectTransform>();
  return rect ? rect->screenRect() : Engine::Rect();
}

// What the slot shows: no lock and no checkmark is a sticker to play (a special one after its video).
bool LooksPlayable(const LevelSlot& slot) {
  return slot.gameObject().activeInHierarchy() && slot.lockUIE && !slot.lockUIE->IsVisible() &&
         slot.checkmarkUIE && !slot.checkmarkUIE->IsVisible();
}

bool HidesBehindVideo(const LevelSlot& slot) {
  return slot.specialStickerUIE && slot.specialStickerUIE->IsVisible();
}

// Whether a tap at the slot's middle reaches the slot, not a blocker or a pop-up over it.
bool Touchable(const LevelSlot& slot) {
  const Engine::GameObject* hit = Engine::UiEventSystem::Raycast(ScreenRectOf(slot).center());
  return hit && hit->transform().IsChildOf(slot.transform());
}

}  // namespace

// On level selection, once it has come in: taps a playable slot where it is drawn, dragging the pages
// to bring it into view first.
void Autoplay::ChooseLevel() {
  GameManager* game = GameManager::Instance();
  const MenuScreen* menu = game ? game->levelSelectionMENU.get() : nullptr;
  if (!menu || !menu->IsVisible()) return;
  const auto* screen = menu->gameObject().GetComponent<LevelSelection>();
  if (!screen || !screen->pagedScrollRect) return;
  if (!plan_.empty()) {
    step_ = FollowPlan() ? step_ + 1 : 0;  // after the sweep, the page glides in before the next look
    return;
  }
  if (++step_ < kFramesToSeeMenu) return;
  const int index = PickSlot(*screen);
  const LevelSlot* slot = CandidateSlot(*screen, index);
  if (!slot) return GiveUpChoosing(*screen);
  if (!ScreenRectOf(*screen->pagedScrollRect).Contains(ScreenRectOf(*slot).center()))
    return DragPageTowards(*screen, *slot);
  if (Touchable(*slot)) TapSlot(*slot);
}

// Nothing left to tap: every slot shows a lock, a checkmark or a video that was tried already.
void Autoplay::GiveUpChoosing(const LevelSelection& screen) {
  int completed = 0;
  for (const auto& slot : screen.slots)
    completed += slot && slot->checkmarkUIE && slot->checkmarkUIE->IsVisible();
  Engine::Log::Error("Self-play finds no sticker it can play on the level selection after " +
                     std::to_string(played_) + " levels: " + std::to_string(completed) + " of " +
                     std::to_string(screen.slots.size()) +
                     " stickers are completed, the rest locked or behind a video that was not watched");
  finished_ = true;
  if (onDone) onDone(1);
}

// The slot chosen before while it still looks playable; else a new one by the order's rule. A
// special slot is tried once: a failed or unrewarded video leaves it for later players.
int Autoplay::PickSlot(const LevelSelection& screen) {
  const LevelSlot* chosen = CandidateSlot(screen, chosenSlot_);
  if (chosen && LooksPlayable(*chosen) && !(HidesBehindVideo(*chosen) && triedVideos_.count(chosenSlot_)))
    return chosenSlot_;
  std::vector<int> playable;
  for (int i = 0; i < CandidatesCount(screen); ++i) {
    const LevelSlot* slot = CandidateSlot(screen, i);
    if (slot && LooksPlayable(*slot) && !(HidesBehindVideo(*slot) && triedVideos_.count(i)))
      playable.push_back(i);
  }
  if (playable.empty()) return chosenSlot_ = -1;
  // Drawn apart from the game's generator: a replay, which has no self-play, must see the same draws.
  const uint64_t draw = Engine::Random::Mix(static_cast<uint64_t>(++picks_));
  const int pick = order == LevelOrder::Random ? static_cast<int>(draw % playable.size()) : 0;
  return chosenSlot_ = playable[static_cast<size_t>(pick)];
}

// A picture the player brought is what they want to see played first.
const LevelSlot* Autoplay::CandidateSlot(const LevelSelection& screen, int index) {
  const auto* own = screen.gameObject().GetComponent<MyStickersPage>();
  const int ownCount = own && own->IsOpen() ? static_cast<int>(own->slots.size()) : 0;
  if (index < ownCount) return own->GetSlot(index);
  return screen.GetSlot(index - ownCount);
}

int Autoplay::CandidatesCount(const LevelSelection& screen) {
  const auto* own = screen.gameObject().GetComponent<MyStickersPage>();
  return static_cast<int>(screen.slots.size()) +
         (own && own->IsOpen() ? static_cast<int>(own->slots.size()) : 0);
}

// Half a page's sweep from the middle of the view, towards the side the slot lies off.
void Autoplay::DragPageTowards(const LevelSelection& screen, const LevelSlot& slot) {
  const Engine::Rect view = ScreenRectOf(*screen.pagedScrollRect);
  const float side = ScreenRectOf(slot).center().x > view.center().x ? 1.0f : -1.0f;
  const vec2 sweep(-side * view.size().x * 0.5f, 0);
  plan_.clear();
  for (int i = 0; i <= kPageDragFrames; ++i)
    plan_.push_back(view.center() + sweep * (static_cast<float>(i) / kPageDragFrames));
  step_ = 0;
}

void Autoplay::TapSlot(const LevelSlot& slot) {
  if (HidesBehindVideo(slot)) triedVideos_.insert(chosenSlot_);
  Tap(ScreenRectOf(slot).center());
  step_ = 0;
}

namespace {

// The centre of a widget's rectangle on screen, or none when it has no rectangle.
bool CentreOf(const Engine::Component* widget, vec2& centre) {
  const auto* rect = widget ? widget->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
  if (!rect) return false;
  centre = rect->screenRect().center();
  return true;
}

const Engine::Button* ButtonAt(const Engine::Transform& root, const std::string& path) {
  const Engine::Transform* found = root.Find(path);
  return found ? found->gameObject().GetComponent<Engine::Button>() : nullptr;
}

}  // namespace

// A pop-up over the game (a failed video's message) is closed with its first button, once it shows.
bool Autoplay::ClosePopup() {
  const UiScreens* screens = UiScreens::Instance();
  const PopupScreen* popup = screens ? screens->topPopup() : nullptr;
  if (!popup) return false;
  const auto* button = popup->gameObject().GetComponentInChildren<Engine::Button>();
  if (!button) return false;
  TapWhenShown(button, popup);
  return true;
}

// Taps the button once its element has been on screen long enough to have come in, as a player
// waits for a screen to settle. True when it tapped.
bool Autoplay::TapWhenShown(const Engine::Button* button, const UiElement* element) {
  vec2 centre;
  if (!button || !button->IsInteractable() || (element && !element->IsVisible()) || !CentreOf(button, centre))
    return false;
  if (shownTarget_ != button) {
    shownTarget_ = button;
    shownFrames_ = 0;
  }
  if (++shownFrames_ < kFramesToSeeMenu) return false;
  Tap(centre);
  shownTarget_ = nullptr;
  return true;
}

// The win screen: the gift screens first when a gift is earned, then the multiplied reward on every
// third level, then the next button.
void Autoplay::PlayWinScreen() {
  GameManager* game = GameManager::Instance();
  WinScreen* win = game ? game->winScreen.get() : nullptr;
  if (!win) return GiveUp("the win screen (the game has none)");
  if (Engine::Time::time() - sectionStart_ > stuckSeconds) return GiveUp(ScreenOnShow());
  if (PlayGiftScreens()) return;
  const bool claimHere = claimMultiplied && game->GetCompletedStickersCount() % 3 == 0;
  if (claimHere && !claimTapped_) {
    if (TapWhenShown(win->multiRewardBTN.get(), win->multiRewardButtonUIE.get())) claimTapped_ = true;
    // The offer may have run out before the button came in: the next button then takes over.
    if (!win->nextButtonUIE || !win->nextButtonUIE->IsVisible()) return;
  }
  if (!win->nextBTN || !win->nextButtonUIE || !win->nextButtonUIE->IsVisible()) return;
  vec2 centre;
  if (!win->nextBTN->IsInteractable() || !CentreOf(win->nextBTN.get(), centre)) return;
  if (shownTarget_ != win->nextBTN.get()) {
    shownTarget_ = win->nextBTN.get();
    shownFrames_ = 0;
  }
  if (++shownFrames_ < kFramesToSeeMenu) return;
  LeaveWinScreen();
  if (!finished_) Tap(centre);
}

// The gift box is opened (or declined, by the flag) and the gifted item used. True while a gift
// screen is up.
bool Autoplay::PlayGiftScreens() {
  const GiftsManager* gifts = GiftsManager::Instance();
  if (!gifts) return false;
  if (gifts->giftboxUIEG && gifts->giftboxUIEG->IsVisible()) {
    const Engine::Transform& screen = gifts->giftboxUIEG->transform();
    const bool free = gifts->freeGiftboxElementsHolder && gifts->freeGiftboxElementsHolder->activeSelf();
    const Engine::Button* open = ButtonAt(screen, free ? "FreeElements/OpenBTN" : "VideoElements/OpenBTN");
    if (TapWhenShown(openGifts ? open : ButtonAt(screen, "DeclineBTN"), nullptr) && openGifts) {
      std::printf("gift-opened gift=%d\n", gifts->GetGiftIndex());
      std::fflush(stdout);
    }
    return true;
  }
  if (gifts->giftedItemUIEG && gifts->giftedItemUIEG->IsVisible()) {
    TapWhenShown(ButtonAt(gifts->giftedItemUIEG->transform(), "UseBTN"), nullptr);
    return true;
  }
  return false;
}

// Prints the level's line (its reward counting the multiplied part) and ends the run after the last.
void Autoplay::LeaveWinScreen() {
  GameManager* game = GameManager::Instance();
  const WinScreen& win = *game->winScreen;
  onWinScreen_ = false;
  ++played_;
  const int multiplied = win.ReceivedMultipliedReward() ? game->GetLastReward() * win.CurrentMultiplier() : 0;
  if (multiplied > 0)
    std::printf("multiplied-reward multiplier=%d coins=%d\n", win.CurrentMultiplier(), multiplied);
  auto* coins = KeloCasualGameKit::ConsumablesManager::Instance();
  int stuck = 0;  // on every wall
  for (const auto& chapter : game->chapters) {
    const StickingSurface* surface = chapter ? chapter->GetStickingSurface() : nullptr;
    stuck += surface ? surface->StickersCount() : 0;
  }
  std::printf("level-complete level=%d sticker=%d reward=%d coins=%d stuck=%d\n",
              game->GetCompletedStickersCount(), game->GetCurrentStickerIndex() + 1,
              game->GetLastReward() + multiplied,
              coins ? static_cast<int>(coins->GetConsumableUnits("coins")) : 0, stuck);
  std::fflush(stdout);
  if (profile && (played_ == 1 || played_ % 10 == 0 || played_ == levelsToPlay))
    profile->NoteMemory("level=" + std::to_string(played_));
  if (played_ < levelsToPlay) return;
  finished_ = true;
  if (onDone) onDone(0);
}

// A room that opened offers its object's skins: self-play tries the second (a video unlocks it), then
// goes on. True while that menu is on screen.
bool Autoplay::PlayObjectUnlockedMenu() {
  const CustomizationManager* customization = CustomizationManager::Instance();
  const MenuScreen* menu = customization ? customization->objectUnlockedMenu.get() : nullptr;
  if (!menu || !menu->IsVisible()) {
    skinTried_ = false;
    return false;
  }
  const Engine::Transform& root = menu->transform();
  if (!skinTried_) {
    skinTried_ = TapWhenShown(ButtonAt(root, "SkinChoice1"), menu);
  } else {
    TapWhenShown(ButtonAt(root, "ContinueBTN"), menu);
  }
  return true;
}

bool Autoplay::NextUpgradeAffordable() const {
  const UpgradesManager* upgrades = UpgradesManager::Instance();
  auto* coins = KeloCasualGameKit::ConsumablesManager::Instance();
  return upgrades && coins && upgrades->GetNextUpgrade() < upgrades->GetUpgradesCount() &&
         coins->GetConsumableUnits("coins") >= static_cast<float>(upgrades->GetNextUpgradePrice());
}

// Nothing on level selection is left to choose: no sticker is unlocked and not yet completed.
bool Autoplay::NothingLeftToChoose() const {
  const GameManager* game = GameManager::Instance();
  const auto& packs = game->GetAllStickerPacksStates().packs;
  const int stickers = static_cast<int>(game->stickersOrder.size()), perPack = game->GetStickersPerPack();
  for (int i = 0; i < stickers; ++i) {
    const auto& pack = packs[static_cast<size_t>(i / perPack)].state;
    if (static_cast<size_t>(i % perPack) < pack.size() && pack[static_cast<size_t>(i % perPack)] == 1)
      return false;
  }
  return true;
}

// Whenever the coins reach the next upgrade (and self-play may spend), it leaves level selection by
// its home button and taps the upgrade button on the home screen, again while it stays affordable;
// then PLAY. A visit of the customisation screen goes first. Once every sticker is completed it goes
// home to play on as well, since the home screen's PLAY starts the next sticker round again. True
// while it is on its way to or on the home screen.
bool Autoplay::PlayUpgrades() {
  ReportUpgradeBought();
  GameManager* game = GameManager::Instance();
  UpgradesManager* upgrades = UpgradesManager::Instance();
  const MenuScreen* home = game ? game->homeScreenMENU.get() : nullptr;
  if (!shop || !upgrades || !home) return false;
  if (home->IsVisible()) {
    if (!NextUpgradeAffordable()) {
      TapWhenShown(ButtonAt(home->transform(), "PlayBTN"), home);
    } else if (upgradeTapped_ < 0 && TapWhenShown(upgrades->upgradeBTN.get(), home)) {
      upgradeTapped_ = upgrades->GetNextUpgrade();
    }
    return true;
  }
  const MenuScreen* levels = game->levelSelectionMENU.get();
  if (!levels || !levels->IsVisible() || !(NextUpgradeAffordable() || NothingLeftToChoose())) return false;
  TapWhenShown(ButtonAt(levels->transform(), "HomeBTN"), levels);
  return true;
}

// Prints `upgrade-bought upgrade=U price=P coins=C` once the tapped upgrade is paid for; the purchase
// is progress, so the clock that gives up on a stuck screen starts again.
void Autoplay::ReportUpgradeBought() {
  const UpgradesManager* upgrades = UpgradesManager::Instance();
  if (upgradeTapped_ < 0 || !upgrades || upgrades->GetNextUpgrade() <= upgradeTapped_) return;
  auto* coins = KeloCasualGameKit::ConsumablesManager::Instance();
  std::printf("upgrade-bought upgrade=%d price=%d coins=%d\n", upgradeTapped_,
              UpgradesManager::PriceOf(upgradeTapped_),
              coins ? static_cast<int>(coins->GetConsumableUnits("coins")) : 0);
  std::fflush(stdout);
  upgradeTapped_ = -1;
  sectionStart_ = Engine::Time::time();
}

// The name of what the player sees now: the top pop-up, a gift screen or the current menu.
std::string Autoplay::ScreenOnShow() const {
  const UiScreens* screens = UiScreens::Instance();
  if (screens && screens->topPopup()) return "the pop-up " + screens->topPopup()->gameObject().name;
  if (const GiftsManager* gifts = GiftsManager::Instance()) {
    if (gifts->giftboxUIEG && gifts->giftboxUIEG->IsVisible()) return "the gift box screen";
    if (gifts->giftedItemUIEG && gifts->giftedItemUIEG->IsVisible()) return "the gifted item screen";
  }
  const MenuScreen* menu = screens ? screens->currentMenu() : nullptr;
  return menu ? "the menu " + menu->gameObject().name : "a screen with no menu";
}

void Autoplay::GiveUp(const std::string& where) {
  Engine::Log::Error("Self-play got stuck on " + where + " for " +
                     std::to_string(static_cast<int>(stuckSeconds)) +
                     " seconds of game time: nothing it can tap there leads on");
  finished_ = true;
  if (onDone) onDone(1);
}

// From the level selection, now and then: HOME, the home screen's customisation button, the coins
// button of the pens tab when a pen is affordable, the new pen's slot, BACK and PLAY. Each step taps
// what it sees on screen, again until the next screen comes. True while a visit is under way.
bool Autoplay::VisitCustomization() {
  GameManager* game = GameManager::Instance();
  const CustomizationManager* customization = CustomizationManager::Instance();
  const MenuScreen* screen = customization ? customization->customizationMenu.get() : nullptr;
  const MenuScreen* home = game ? game->homeScreenMENU.get() : nullptr;
  const MenuScreen* levels = game ? game->levelSelectionMENU.get() : nullptr;
  if (!screen || !home || !levels) return false;
  if (!visiting_) {
    if (!shop || !CustomizationVisitDue()) return false;
    visiting_ = true;
    visitedAfter_ = played_;
    buyTried_ = penPicked_ = leaving_ = false;
    boughtPen_ = -1;
  }
  if (screen->IsVisible()) {
    PlayCustomizationScreen(*screen);
  } else if (home->IsVisible()) {
    const char* button = leaving_ ? "PlayBTN" : "CustomizationBTN";
    if (TapWhenShown(ButtonAt(home->transform(), button), home) && leaving_) visiting_ = false;
  } else if (levels->IsVisible()) {
    TapWhenShown(ButtonAt(levels->transform(), "HomeBTN"), levels);
  }
  return true;
}

// Once the level selection shows after a level: when a normal pen is affordable, and every few levels.
bool Autoplay::CustomizationVisitDue() const {
  const GameManager* game = GameManager::Instance();
  const CustomizationManager* customization = CustomizationManager::Instance();
  if (played_ == 0 || played_ == visitedAfter_ || !game->levelSelectionMENU->IsVisible()) return false;
  const bool affordable = customization->IsThereUnpurchasedPen(0) && customization->IsPenAffordable(0);
  return affordable || played_ % kLevelsBetweenVisits == 0;
}

void Autoplay::PlayCustomizationScreen(const MenuScreen& menu) {
  const auto* screen = menu.gameObject().GetComponent<CustomizationScreen>();
  const CustomizationManager& customization = *CustomizationManager::Instance();
  if (!screen) return GiveUp("the customisation screen (its menu has no CustomizationScreen)");
  const Engine::Button* coins = screen->unlockPenWithCoinsBTN.get();
  if (!buyTried_) {
    pensBefore_ = customization.GetAvailablePenSkins(0).size();
    const bool affordable = coins && coins->IsInteractable();
    buyTried_ = !affordable || TapWhenShown(coins, &menu);
    return;
  }
  const std::vector<int>& owned = customization.GetAvailablePenSkins(0);
  if (boughtPen_ < 0 && owned.size() > pensBefore_) {
    boughtPen_ = owned.back();
    std::printf(
        "pen-bought pen=%d price=%d coins=%d\n", boughtPen_, customization.GetPenPrice(),
        static_cast<int>(KeloCasualGameKit::ConsumablesManager::Instance()->GetConsumableUnits("coins")));
    std::fflush(stdout);
  }
  if (boughtPen_ >= 0 && !penPicked_ && boughtPen_ < static_cast<int>(screen->penSlots.size())) {
    const CustomizationSlot* slot = screen->penSlots[static_cast<size_t>(boughtPen_)].get();
    penPicked_ = !slot || TapWhenShown(slot->gameObject().GetComponent<Engine::Button>(), &menu);
    return;
  }
  if (TapWhenShown(ButtonAt(menu.transform(), "BackBTN"), &menu)) leaving_ = true;
}

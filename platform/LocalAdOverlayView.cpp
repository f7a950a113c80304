/*
 * Builds the overlay's two UI trees once, hidden, and then copies the kit's state into them each
 * late frame. Data flows one way: LateUpdate finds the kit on its own game object, and Sync
 * switches the roots on or off and rewrites the labels. The close button is the one way back,
 * ending in the kit's PressAdClose. Awake has to run before Sync, which uses the built objects
 * without checking them.
 */
#include "platform/LocalAdOverlayView.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/LocalPublisherKit.h"

namespace {

using Engine::vec2;

const Engine::Color kInk = Engine::Color::FromHex("#343A40");
const Engine::Color kSunflower = Engine::Color::FromHex("#FFD43B");
const Engine::Color kCloud = Engine::Color::FromHex("#F1F3F5");

Engine::RectTransform& MakeRect(Engine::Scene& scene, const std::string& name, Engine::Transform& parent) {
  return *scene.CreateObject(name, &parent)->AddComponent<Engine::RectTransform>();
}

// Leaves the text empty: the caller sets it, once for fixed labels or from Sync for the title and
// countdown.
Engine::Text& MakeLabel(Engine::Scene& scene, const std::string& name, Engine::Transform& parent, vec2 anchor,
                        vec2 size, float fontSize, Engine::Color color) {
  Engine::RectTransform& rect = MakeRect(scene, name, parent);
  rect.Place(anchor, size);
  auto* label = rect.gameObject().AddComponent<Engine::Text>();
  label->fontSize = fontSize;
  label->fontStyle = Engine::FontStyle::Bold;
  label->color = color;
  return *label;
}

// Returns the root object, because switching that one object shows or hides everything built under
// it.
Engine::GameObject& MakeCanvas(Engine::Scene& scene, const std::string& name, Engine::Transform& parent) {
  Engine::GameObject* object = scene.CreateObject(name, &parent);
  object->AddComponent<Engine::Canvas>()->sortingOrder = LocalAdOverlayView::kSortingOrder;
  object->AddComponent<Engine::RectTransform>()->Stretch();
  return *object;
}

}  // namespace

void LocalAdOverlayView::Awake() {
  // Lives until Awake returns, so it spans both builds and the two calls that hide the roots.
  Engine::Scene::ConstructionScope scope(scene());
  BuildAd(transform());
  BuildBanner(transform());
  adRoot->SetActive(false);
  bannerRoot->SetActive(false);
}

void LocalAdOverlayView::BuildAd(Engine::Transform& parent) {
  Engine::GameObject& canvas = MakeCanvas(scene(), "AdOverlay", parent);
  adRoot = &canvas;
  Engine::RectTransform& backdrop = MakeRect(scene(), "Backdrop", canvas.transform());
  backdrop.Stretch();
  // A hit target over the whole screen, so that no touch reaches the game behind the ad.
  backdrop.gameObject().AddComponent<Engine::Image>()->color = kInk;
  titleLabel = &MakeLabel(scene(), "Title", canvas.transform(), vec2(0.5f, 0.6f), vec2(900, 200), 96, kCloud);
  countdownLabel =
      &MakeLabel(scene(), "Countdown", canvas.transform(), vec2(0.5f, 0.45f), vec2(900, 120), 56, kCloud);
  Engine::RectTransform& close = MakeRect(scene(), "Close", canvas.transform());
  close.Place(vec2(0.5f, 0.25f), vec2(420, 140));
  auto* image = close.gameObject().AddComponent<Engine::Image>();
  image->color = kSunflower;
  image->cornerRadius = 35;
  closeButton = close.gameObject().AddComponent<Engine::Button>();
  // The listener holds a Ref instead of a bare pointer and tests it on each press, so a press
  // without a live view does nothing.
  Engine::Ref<LocalAdOverlayView> self(this);
  closeButton->onClick.AddListener(this, [self] {
    // The kit is looked up at press time, not kept from the build; with no kit on the object the
    // press is ignored.
    if (auto* kit = self ? self->gameObject().GetComponent<LocalPublisherKit>() : nullptr)
      kit->PressAdClose();
  });
  // A child of the button's object, so it appears and disappears with the button.
  MakeLabel(scene(), "Label", close.transform(), vec2(0.5f), vec2(420, 140), 56, kInk).text = "CLOSE";
}

void LocalAdOverlayView::BuildBanner(Engine::Transform& parent) {
  Engine::GameObject& canvas = MakeCanvas(scene(), "Banner", parent);
  bannerRoot = &canvas;
  Engine::RectTransform& strip = MakeRect(scene(), "Strip", canvas.transform());
  // The anchors span the full width at height 0, so a sizeDelta of 0 adds no width and 150 is the
  // strip's whole height; the pivot at its lower edge makes it grow upwards.
  strip.anchorMin = vec2(0, 0);
  strip.anchorMax = vec2(1, 0);
  strip.pivot = vec2(0.5f, 0);
  strip.sizeDelta = vec2(0, 150);
  strip.gameObject().AddComponent<Engine::Image>()->color = kCloud;
  MakeLabel(scene(), "Label", strip.transform(), vec2(0.5f), vec2(900, 120), 44, kInk).text = "Banner ad";
}

void LocalAdOverlayView::LateUpdate() {
  if (const auto* kit = gameObject().GetComponent<LocalPublisherKit>()) Sync(*kit);
}

void LocalAdOverlayView::Sync(const LocalPublisherKit& kit) {
  const LocalAdOverlay& ad = kit.adOverlay();
  // Compared first, so that SetActive runs on a change and not every frame.
  if (adRoot->activeSelf() != ad.IsShowing()) adRoot->SetActive(ad.IsShowing());
  if (bannerRoot->activeSelf() != kit.bannerVisible()) bannerRoot->SetActive(kit.bannerVisible());
  // With no ad the labels and button keep their last state; the next ad's first Sync overwrites
  // them.
  if (!ad.IsShowing()) return;
  titleLabel->text = ad.kind() == AdKind::Rewarded ? "Rewarded video" : "Advertisement";
  // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1: the text does not reach 0 while time
  // remains.
  const int seconds = static_cast<int>(std::ceil(ad.remainingSeconds()));
  countdownLabel->text =
      ad.CanClose() ? "Thanks for watching" : "You can close it in " + std::to_string(seconds);
  if (closeButton->gameObject().activeSelf() != ad.CanClose())
    closeButton->gameObject().SetActive(ad.CanClose());
}

const std::string& LocalAdOverlayView::CountdownText() const {
  // Static, so the returned reference stays valid when the label has not been built yet.
  static const std::string none;
  return countdownLabel ? countdownLabel->text : none;
}

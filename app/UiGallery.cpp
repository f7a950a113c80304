/*
 * Builds one menu of sample widgets and keeps it live. Build puts the gallery component on the
 * canvas root first, because the helpers store the widgets they make in its fields. Start then
 * connects those widgets to the handlers and fills the labels that were created empty, so it must
 * not run before Build has filled the fields. After that the handlers rewrite the labels and page
 * dots on input, and Update moves the two fills.
 */
#include "app/UiGallery.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "kit/utilities/paging/PagedScrollRect.h"
#include "platform/UiPalette.h"
#include "platform/UiScreens.h"

using Engine::UiFactory;
using Engine::UiPlace;
using Engine::vec2;

namespace {

// Anchors on the top and bottom edges. The third value of a place is an offset from the anchor
// with y upwards, so widgets at the top take negative y and those at the bottom positive y.
constexpr vec2 kTop(0.5f, 1);
constexpr vec2 kBottom(0.5f, 0);
// The colour list, the dot offsets and the size of pageDots in the header are all made for three
// pages, so they have to change together with this.
constexpr int kPages = 3;
const Engine::Color kCream = Engine::Color::FromHex("#F8F0E3");
const Engine::ButtonLook kPrimary{UiPalette::kSunflower, UiPalette::kSunflowerEdge, UiPalette::kInk, 64};
const Engine::ButtonLook kSecondary{UiPalette::kCloud, UiPalette::kCloudEdge, UiPalette::kInk, 52};

void BuildTitle(Engine::Transform& menu) {
  Engine::Text* title = UiFactory::CreateText(menu, "Title", {kTop, {1000, 150}, {0, -200}}, "Sticker Room",
                                              110, UiPalette::kInk, Engine::FontStyle::Bold);
  title->shadow = true;
  title->shadowColor = Engine::Color(1, 1, 1, 0.9f);
  UiFactory::CreateText(menu, "Subtitle", {kTop, {1000, 80}, {0, -310}}, "UI gallery", 52, UiPalette::kInk);
}

// Three rounded cards side by side in a paged view, with a page label and dots under it.
void BuildPages(Engine::Transform& menu, UiGallery& gallery) {
  const vec2 page(900, 520);
  // The view is one page wide and its content three: 2700 by 520, seen through a window of 900 by
  // 520.
  Engine::ScrollRect* view = UiFactory::CreateScrollView(menu, "Pages", {kTop, page, {0, -660}},
                                                         {page.x * kPages, page.y}, Engine::kClear);
  view->vertical = false;
  const Engine::Color colours[kPages] = {UiPalette::kCoral, UiPalette::kMint, UiPalette::kSky};
  Engine::Transform& content = view->content->transform();
  for (int i = 0; i < kPages; ++i) {
    const std::string name = "Page " + std::to_string(i + 1);
    // Cards hang from the content's left edge, each centred in its page: x is 450, 1350 and 2250.
    // Taking 80 by 40 off the page leaves cards of 820 by 480, with a gap of 80 between
    // neighbours.
    Engine::Image* card = UiFactory::CreateImage(
        content, name, {{0, 0.5f}, page - vec2(80, 40), {page.x * (i + 0.5f), 0}}, colours[i], 64);
    UiFactory::CreateText(card->gameObject().transform(), "Label", {vec2(0.5f), {700, 200}}, name, 96,
                          Engine::kWhite, Engine::FontStyle::Bold);
  }
  gallery.pages = view->gameObject().AddComponent<KeloUtilities::PagedScrollRect>();
  // The count has to be set before Initialize, which runs here once the content has its full width
  // and its cards.
  gallery.pages->pagesCount = kPages;
  gallery.pages->Initialize();
  gallery.pageTXT =
      UiFactory::CreateText(menu, "PageNumber", {kTop, {600, 70}, {0, -985}}, "", 44, UiPalette::kInk);
  for (int i = 0; i < kPages; ++i) {
    // Offsets of -56, 0 and 56 centre the three dots under the page label. They all start in the
    // idle colour; OnPage darkens the current one.
    gallery.pageDots[i] =
        UiFactory::CreateImage(menu, "Dot " + std::to_string(i + 1),
                               {kTop, vec2(28), {(i - 1) * 56.0f, -1045}}, UiPalette::kCloudEdge, 14);
  }
}

void BuildMeters(Engine::Transform& menu, UiGallery& gallery) {
  UiFactory::CreateText(menu, "Reward", {kBottom, {900, 90}, {0, 770}},
                        "Earn <color=#FF7B6B>25</color> coins!", 60, UiPalette::kInk,
                        Engine::FontStyle::Bold);
  UiFactory::CreateImage(menu, "ProgressBack", {kBottom, {600, 40}, {-90, 680}}, UiPalette::kCloudEdge, 20);
  // Same anchor, size and offset as the back, so the back shows wherever the fill does not reach.
  gallery.progressIMG =
      UiFactory::CreateImage(menu, "Progress", {kBottom, {600, 40}, {-90, 680}}, UiPalette::kMint, 20);
  gallery.progressIMG->filled = true;
  // A 110-unit square with corners of 55 is a disc, which the radial fill then sweeps around.
  gallery.timerIMG =
      UiFactory::CreateImage(menu, "Timer", {kBottom, vec2(110), {350, 680}}, UiPalette::kLilac, 55);
  gallery.timerIMG->filled = true;
  gallery.timerIMG->fillMethod = Engine::FillMethod::Radial360;
  gallery.timerIMG->fillOrigin = 2;
  gallery.volumeSlider = UiFactory::CreateSlider(menu, "Volume", {kBottom, {760, 44}, {0, 580}},
                                                 UiPalette::kCloudEdge, UiPalette::kSky, Engine::kWhite);
  gallery.volumeTXT =
      UiFactory::CreateText(menu, "VolumeLabel", {kBottom, {600, 70}, {0, 510}}, "", 44, UiPalette::kInk);
}

void BuildButtons(Engine::Transform& menu, UiGallery& gallery) {
  gallery.playBTN = UiFactory::CreateButton(menu, "Play", {kBottom, {640, 170}, {0, 360}}, "PLAY", kPrimary);
  gallery.settingsBTN =
      UiFactory::CreateButton(menu, "Settings", {kBottom, {440, 150}, {-170, 180}}, "SETTINGS", kSecondary);
  gallery.lockedBTN =
      UiFactory::CreateButton(menu, "Locked", {kBottom, {300, 150}, {260, 180}}, "LOCKED", kSecondary);
  // Shows the refused look. Start gives this button no listener, so it would do nothing even if it
  // were enabled.
  gallery.lockedBTN->interactable = false;
  gallery.tapsTXT =
      UiFactory::CreateText(menu, "Taps", {kBottom, {600, 60}, {0, 60}}, "", 40, UiPalette::kInk);
}

}  // namespace

void UiGallery::Build(Engine::Scene& scene) {
  Engine::GameObject* root = scene.CreateObject("UI");
  root->AddComponent<Engine::Canvas>();
  // The empty place is only a placeholder: Stretch then fits the backdrop to the canvas.
  UiFactory::CreateImage(root->transform(), "Backdrop", {}, kCream)
      ->gameObject()
      .GetComponent<Engine::RectTransform>()
      ->Stretch();
  Engine::RectTransform* screens = UiFactory::CreatePanel(root->transform(), "Screens");
  Engine::RectTransform* menuRect = UiFactory::CreatePanel(screens->transform(), kMenuName);
  auto* menu = menuRect->gameObject().AddComponent<MenuScreen>();
  auto* gallery = root->AddComponent<UiGallery>();
  Engine::Transform& inside = menuRect->transform();
  BuildTitle(inside);
  BuildPages(inside, *gallery);
  BuildMeters(inside, *gallery);
  BuildButtons(inside, *gallery);
  // OnSettings uses UiScreens::Instance() without a null check, so a UiScreens must exist by the
  // time the button is clicked.
  auto* screensComponent = screens->gameObject().AddComponent<UiScreens>();
  screensComponent->ShowMenu(menu);
}

void UiGallery::Start() {
  playBTN->onClick.AddListener(this, &UiGallery::OnPlay);
  settingsBTN->onClick.AddListener(this, &UiGallery::OnSettings);
  volumeSlider->onValueChanged.AddListener(this, &UiGallery::OnVolume);
  pages->OnPageChanged.AddListener(this, &UiGallery::OnPage);
  // Set after OnVolume is connected, so that the change reaches it and the empty label becomes
  // "Volume 50%".
  volumeSlider->SetValue(0.5f);
  // Called by hand because no page change has happened yet; without it the page label would stay
  // empty and no dot would be dark.
  OnPage(pages->curPageIndex);
  tapsTXT->text = "Taps: 0";
}

void UiGallery::Update() {
  // The fills loop slowly, so that a still frame shows them part-way.
  const float cycle = std::fmod(Engine::Time::unscaledTime() * 0.25f + 0.65f, 1.0f);
  // A quarter turn per second makes a loop of 4 seconds, starting at 0.65 and first wrapping to 0
  // after 1.4 seconds. Unscaled time keeps it going whatever the time scale.
  progressIMG->fillAmount = cycle;
  // Runs against the progress bar: when that is at 0.9, the timer is at 0.1.
  timerIMG->fillAmount = 1 - cycle;
}

void UiGallery::OnPlay() {
  ++taps;
  tapsTXT->text = "Taps: " + std::to_string(taps);
}

void UiGallery::OnSettings() {
  UiScreens::Instance()->ShowPopup(UiScreens::kGenericOkPopup, "Sound and music are on.\nTap OK to close.",
                                   "Settings");
}

void UiGallery::OnVolume(float value) {
  // Takes a value from 0 to 1 and rounds to the nearest percent, where a bare cast would cut off:
  // 0.456 gives 46, not 45.
  volumeTXT->text = "Volume " + std::to_string(static_cast<int>(std::lround(value * 100))) + "%";
}

void UiGallery::OnPage(int page) {
  // Pages count from 0 inside and from 1 on screen, so page 0 reads "Page 1 / 3".
  pageTXT->text = "Page " + std::to_string(page + 1) + " / " + std::to_string(kPages);
  for (int i = 0; i < kPages; ++i) {
    // Every dot is repainted on each call, so the earlier page's dot goes back to the idle colour
    // without its index being remembered. An empty ref is skipped.
    if (pageDots[i]) pageDots[i]->color = i == page ? UiPalette::kInk : UiPalette::kCloudEdge;
  }
}

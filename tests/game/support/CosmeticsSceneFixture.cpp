/*
 * Surrounds the base fixture's game scene with customisation, gift and coin objects and wires
 * their references by hand. The constructor puts skin models and icon pictures on disk and makes
 * the named sprites; Build() then creates the scene objects. Its steps share state through
 * members: BuildCustomization() sets customization_ and screen, and BuildGifts() later fills in
 * the menus, which need both those members and the canvas made by the base Build(). Once the scene
 * stands, EndVideo() plays the ad network's part and Wearing() reads back the result by name.
 */
#include "tests/game/support/CosmeticsSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/customization/SkinNames.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "platform/UiScreens.h"

namespace {

// The order is the index used throughout: "Lamp" is 0 and "Bed" is 1 in objects, icons and the
// screen's object slots. The same strings name the scene objects and go into the skin names.
const char* const kObjectNames[] = {"Lamp", "Bed"};
// Sets the length of each row in icons and the number of choices in both skin pickers, so two
// objects give six icons and six models.
constexpr int kObjectSkins = 3;

// Each call makes its own 1x1 texture and sprite, so two sprites differ by pointer as well as by
// name.
std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
  auto sprite =
      std::make_shared<Engine::Sprite>(Engine::Sprite::Whole(std::make_shared<Engine::Texture>(1, 1)));
  sprite->name = name;
  return sprite;
}

}  // namespace

// Runs before Build(), so the model files are on disk when the scene's objects are created. The
// base part is already constructed, which is why its file helpers can be used here.
CosmeticsSceneFixture::CosmeticsSceneFixture() {
  WriteSkinModels();
  normalBG = MakeSprite("NormalBG");
  slotSelected = MakeSprite("SlotSelected");
  slotUnlocked = MakeSprite("SlotUnlocked");
  slotPenLocked = MakeSprite("SlotPenLocked");
  slotPetLocked = MakeSprite("SlotPetLocked");
  objectLocked = MakeSprite("ObjectLocked");
  selectedBG = MakeSprite("SelectedBG");
  petTitle = MakeSprite("PetTitle");
  penTitle = MakeSprite("PenTitle");
  for (const char* object : kObjectNames) {
    // The empty row has to come first, because the inner loop appends to icons.back(). The result
    // is two rows of three, with icons[1][2] belonging to the last "Bed" skin.
    icons.emplace_back();
    for (int k = 0; k < kObjectSkins; ++k)
      icons.back().push_back(WriteIcon(SkinNames::ObjectSkin(object, k)));
  }
}

// Returns the name it was given, so a call can sit directly inside the push_back() that records
// the icon.
std::string CosmeticsSceneFixture::WriteIcon(const std::string& name) {
  const std::filesystem::path png = contentFolder() / (name + ".png");
  // A picture that is already there is kept, so asking for the same name again, as a second
  // Build() does, writes nothing.
  if (!std::filesystem::exists(png)) Engine::Texture(1, 1).SavePng(png);
  return name;
}

// The root object in each file bears the skin's own name, which is what lets a test tell by name
// which model is worn.
void CosmeticsSceneFixture::WriteSkinModels() {
  const auto model = [this](const std::string& path, const std::string& name) {
    // The first literal ends with the quote that opens the name and the second begins with the one
    // that closes it: "Pet_4" gives {"name": "Pet_4", "children": [{"name": "Body"}]}. The name
    // goes in unescaped, so it must not contain quotes or backslashes.
    WriteFile(path + ".template.json",
              R"({"objects": [{"name": ")" + name + R"(", "children": [{"name": "Body"}]}]})");
  };
  // The second argument of Pen() picks the series, 0 for ordinary pens and 1 for premium ones, and
  // each series has its own count.
  for (int i = 0; i < SkinNames::kPenSkinsCount; ++i)
    model("PenSkins/" + SkinNames::Pen(i, 0), SkinNames::Pen(i, 0));
  for (int i = 0; i < SkinNames::kPremiumPenSkinsCount; ++i)
    model("PenSkins/" + SkinNames::Pen(i, 1), SkinNames::Pen(i, 1));
  // Starts at 1, so pet 0 has no model file, although BuildScreenSlots() does give it a slot and
  // an icon.
  for (int i = 1; i < SkinNames::kPetsCount; ++i) model("Pets/" + SkinNames::Pet(i), SkinNames::Pet(i));
  for (const char* object : kObjectNames) {
    for (int k = 0; k < kObjectSkins; ++k)
      model(std::string("RoomObjects/") + SkinNames::ObjectSkin(object, k), SkinNames::ObjectSkin(object, k));
  }
}

void CosmeticsSceneFixture::Build(const Cosmetics& cosmetics) {
  KeloUtilities::GlobalCamMan::Initialize();
  // Both lists are appended to below. Left uncleared, a second Build() would still find the former
  // markers at tabMarkers[0] to [3]. icons stays as it is, since only the constructor fills it.
  objects.clear();
  tabMarkers.clear();
  // Lasts until the function returns, so the scope opened by the base Build() nests inside this
  // one and the gifts are still created under it.
  Engine::Scene::ConstructionScope scope(scene());
  // BuildCustomization() looks up nothing in the base scene, so it can run on either side of the
  // base Build(). The flag thereby decides whether the customisation objects are created before or
  // after GameManager.
  if (cosmetics.customizationFirst) BuildCustomization();
  Options options;
  // Both options are required: ui creates "Canvas" and "Canvas/Screens", coins creates
  // "Consumables", and the lookups that follow dereference what Find() returns without a check.
  options.ui = true;
  options.coins = true;
  // The qualifier is needed because the Build() overloads of this class hide the one in the base.
  GameSceneFixture::Build(options);
  auto* bar = scene().Find("Canvas")->AddComponent<KeloCasualGameKit::ConsumableBar>();
  bar->amountTXT = Engine::UiFactory::CreateText(bar->transform(), "Coins", {}, "", 40, Engine::kBlack);
  // The base adds a single consumable, "coins", so back() is that entry. It was left without a bar
  // there.
  scene().Find("Consumables")->GetComponent<KeloCasualGameKit::ConsumablesManager>()->consumables.back().Bar =
      bar;
  if (!cosmetics.customizationFirst) BuildCustomization();
  // Has to come last: it needs the canvas from the base and customization_ and screen from
  // BuildCustomization().
  BuildGifts(cosmetics);
}

// Starts inactive, so finding a marker active later shows that something switched it on.
Engine::GameObject* CosmeticsSceneFixture::Marker(const std::string& name) {
  Engine::GameObject* marker = scene().CreateObject(name);
  marker->SetActive(false);
  return marker;
}

// Leaves the manager's two menus unset, because they need the canvas, which may not exist yet.
// BuildObjectUnlockedMenu() supplies them.
void CosmeticsSceneFixture::BuildCustomization() {
  Engine::GameObject* penObject = scene().CreateObject("Pen");
  pen = penObject->AddComponent<ObjectSkinner>();
  pen->skinsPath = "PenSkins";
  // The manager below receives the group and not this skinner, while the pet and room objects are
  // handed to it directly.
  pen->controlledByGroup = true;
  auto* pens = scene().CreateObject("Pens")->AddComponent<GroupObjectSkinner>();
  pens->skinsPath = "PenSkins";
  pens->objectSkinners.push_back(pen);
  pet = scene().CreateObject("PetSpot")->AddComponent<ObjectSkinner>();
  pet->skinsPath = "Pets";
  for (const char* name : kObjectNames) {
    objects.push_back(scene().CreateObject(name)->AddComponent<ObjectSkinner>());
    objects.back()->skinsPath = "RoomObjects";
  }
  customization_ = scene().CreateObject("CustomizationManager")->AddComponent<CustomizationManager>();
  customization_->penGroupSkinner = pens;
  customization_->petSkinner = pet;
  for (ObjectSkinner* object : objects) customization_->objectSkinners.push_back(object);
  // The order matters: the four assignments that follow pick the markers by number, and tests
  // index tabMarkers the same way.
  for (const char* tab : {"PenTabMarker", "PremiumTabMarker", "ObjectsTabMarker", "PetsTabMarker"})
    tabMarkers.push_back(Marker(tab));
  customization_->penHighlighter = tabMarkers[0];
  customization_->premiumPenHighlighter = tabMarkers[1];
  customization_->objectsHighlighter = tabMarkers[2];
  customization_->petHighlighter = tabMarkers[3];
  entrance = Marker("EntranceMarker");
  pulse = entrance->AddComponent<KeloUtilities::ScaleToScaleMotion>();
  pulse->scaleB = Engine::vec3(1.5f);
  pulse->playOnEnable = false;
  // Marker and motion go into two parallel lists, so entry 0 of each belongs to the same object.
  customization_->enteranceHighlighters.push_back(entrance);
  customization_->enteranceMotionHighlighters.push_back(pulse);
  screen = scene().CreateObject("CustomizationScreen")->AddComponent<CustomizationScreen>();
  // Pairs each name with its row of icon names, for example "Bed" with icons[1]. The index is good
  // for both because the constructor adds one row per name.
  for (size_t i = 0; i < icons.size(); ++i) screen->objectSkinIcons.push_back({kObjectNames[i], icons[i]});
  customization_->customizationScreen = screen;
  customization_->objectSkinBGNormalSprite = normalBG;
  customization_->objectSkinBGSelectedSprite = selectedBG;
}

// Creates both menus under the given root and attaches them to the manager, so customization_ and
// screen must already be set.
void CosmeticsSceneFixture::BuildObjectUnlockedMenu(Engine::Transform& screens) {
  customizationMenu =
      Engine::UiFactory::CreatePanel(screens, "Customization")->gameObject().AddComponent<MenuScreen>();
  customization_->customizationMenu = customizationMenu;
  // customizationMenu must be assigned by now, since BuildScreen() copies it into screen->myMenu.
  BuildScreen(customizationMenu->transform());
  Engine::RectTransform* menu = Engine::UiFactory::CreatePanel(screens, "ObjectUnlocked");
  objectUnlockedMenu = menu->gameObject().AddComponent<MenuScreen>();
  customization_->objectUnlockedMenu = objectUnlockedMenu;
  // Each pass adds one entry to each of three lists, so index k means the same choice in
  // backgrounds, icons and video tags.
  for (int k = 0; k < kObjectSkins; ++k) {
    const std::string slot = "Skin" + std::to_string(k);
    Engine::Image* background = Engine::UiFactory::CreateImage(menu->transform(), slot, {}, Engine::kWhite);
    background->sprite = normalBG;
    customization_->objectSkinBGIMGs.push_back(background);
    customization_->objectSkinIMGs.push_back(
        Engine::UiFactory::CreateImage(background->transform(), "Icon", {}, Engine::kWhite));
    Engine::GameObject* tag = scene().CreateObject("VideoTag", &background->transform());
    tag->SetActive(false);
    customization_->objectSkinVideoTags.push_back(tag);
  }
}

// The component sits on the background image, with icon and video tag as its children. The tag
// starts hidden and the icon is given no sprite here.
CustomizationSlot* CosmeticsSceneFixture::Slot(Engine::Transform& parent, const std::string& name) {
  Engine::Image* background = Engine::UiFactory::CreateImage(parent, name, {}, Engine::kWhite);
  auto* slot = background->gameObject().AddComponent<CustomizationSlot>();
  slot->background = background;
  slot->foreground = Engine::UiFactory::CreateImage(background->transform(), "Icon", {}, Engine::kWhite);
  slot->videoTag = scene().CreateObject("VideoTag", &background->transform());
  slot->videoTag->SetActive(false);
  return slot;
}

void CosmeticsSceneFixture::BuildScreen(Engine::Transform& menu) {
  screen->myMenu = customizationMenu;
  screen->slotSelectedSprite = slotSelected;
  screen->slotUnlockedSprite = slotUnlocked;
  screen->slotPenLockedSprite = slotPenLocked;
  screen->slotPetLockedBGSprite = slotPetLocked;
  screen->objectLockedBGSprite = objectLocked;
  screen->objectSkinBGNormalSprite = normalBG;
  screen->objectSkinBGSelectedSprite = selectedBG;
  // Each tab panel carries an element and a group that lists it, so the screen can be given the
  // group. There are as many tabs as tab markers.
  for (int tab = 0; tab < 4; ++tab) {
    Engine::RectTransform* root = Engine::UiFactory::CreatePanel(menu, "Tab" + std::to_string(tab));
    auto* element = root->gameObject().AddComponent<UiElement>();
    element->startVisible = false;
    auto* group = root->gameObject().AddComponent<UiElementGroup>();
    group->elements.push_back(element);
    screen->tabs.push_back(group);
  }
  const auto button = [&](const std::string& name) {
    return Engine::UiFactory::CreateButton(menu, name, {}, name, {});
  };
  screen->unlockPenWithCoinsBTN = button("PenCoins");
  screen->unlockPenWithVideoBTN = button("PenVideo");
  screen->unlockPremiumPenWithCoinsBTN = button("PremiumCoins");
  screen->unlockPremiumPenWithVideoBTN = button("PremiumVideo");
  screen->premiumPenWatchedVideosTXT =
      Engine::UiFactory::CreateText(menu, "VideosWatched", {}, "", 40, Engine::kBlack);
  Engine::RectTransform* hint = Engine::UiFactory::CreatePanel(menu, "OneMoreVideo");
  screen->watchMoreVideoGuideUIE = hint->gameObject().AddComponent<UiElement>();
  screen->watchMoreVideoGuideUIE->startVisible = false;
  BuildScreenSlots(menu);
  BuildScreenPreviews();
}

// In every list the position is the skin's index, so slots and pictures must be appended in step.
// A locked pen's picture is the unlocked name with a prefix: "Pen_3" becomes "Locked_Pen_3".
void CosmeticsSceneFixture::BuildScreenSlots(Engine::Transform& menu) {
  for (int i = 0; i < SkinNames::kPenSkinsCount; ++i) {
    screen->penSlots.push_back(Slot(menu, "PenSlot" + std::to_string(i)));
    screen->penUnlockedSprites.push_back(WriteIcon(SkinNames::Pen(i, 0)));
    screen->penLockedSprites.push_back(WriteIcon("Locked_" + SkinNames::Pen(i, 0)));
  }
  for (int i = 0; i < SkinNames::kPremiumPenSkinsCount; ++i) {
    screen->premiumPenSlots.push_back(Slot(menu, "PremiumPenSlot" + std::to_string(i)));
    screen->premiumPenUnlockedSprites.push_back(WriteIcon(SkinNames::Pen(i, 1)));
    screen->premiumPenLockedSprites.push_back(WriteIcon("Locked_" + SkinNames::Pen(i, 1)));
  }
  // Counts from 0, unlike the model loop, and records no locked picture per pet.
  for (int i = 0; i < SkinNames::kPetsCount; ++i) {
    screen->petSlots.push_back(Slot(menu, "PetSlot" + std::to_string(i)));
    screen->petUnlockedSprites.push_back(WriteIcon(SkinNames::Pet(i)));
  }
  for (size_t i = 0; i < icons.size(); ++i)
    screen->objectsSlots.push_back(Slot(menu, "ObjectSlot" + std::to_string(i)));
  Engine::RectTransform* choices = Engine::UiFactory::CreatePanel(menu, "SkinChoices");
  auto* element = choices->gameObject().AddComponent<UiElement>();
  element->startVisible = false;
  screen->objectSkinsUIEG = choices->gameObject().AddComponent<UiElementGroup>();
  screen->objectSkinsUIEG->elements.push_back(element);
  // Fills the screen's own three parallel lists; the manager's lists of the same names belong to
  // the object-unlocked menu.
  for (int k = 0; k < kObjectSkins; ++k) {
    Engine::Image* background = Engine::UiFactory::CreateImage(
        choices->transform(), "Choice" + std::to_string(k), {}, Engine::kWhite);
    background->sprite = normalBG;
    screen->objectSkinBGIMGs.push_back(background);
    screen->objectSkinIMGs.push_back(
        Engine::UiFactory::CreateImage(background->transform(), "Icon", {}, Engine::kWhite));
    Engine::GameObject* tag = scene().CreateObject("VideoTag", &background->transform());
    tag->SetActive(false);
    screen->objectSkinVideoTags.push_back(tag);
  }
}

void CosmeticsSceneFixture::BuildScreenPreviews() {
  screen->pen3DDispaly = Marker("PenPreview");
  screen->pen3DDisplayPenHolder = scene().CreateObject("PenHolder", &screen->pen3DDispaly->transform());
  penPreviewAnimator = screen->pen3DDispaly->AddComponent<Engine::Animator>();
  // The clip has a name and no animation data. Taking that name from the screen's constant keeps
  // the trigger registered here equal to the one the screen declares.
  auto spawn = std::make_shared<Engine::AnimationClip>();
  spawn->clipName = CustomizationScreen::kSpawnTrigger;
  penPreviewAnimator->triggers.push_back({spawn->clipName, spawn});
  screen->pen3DDispalyAnimator = penPreviewAnimator;
  screen->pet3DDispaly = Marker("PetPreview");
  screen->pet3DDisplayPetHolder = scene().CreateObject("PetHolder", &screen->pet3DDispaly->transform());
}

// Also builds the customisation menus, because this is the first point at which the canvas and the
// manager are both certain to exist.
void CosmeticsSceneFixture::BuildGifts(const Cosmetics& cosmetics) {
  Engine::Transform& screens = scene().Find("Canvas/Screens")->transform();
  BuildObjectUnlockedMenu(screens);
  gifts_ = scene().CreateObject("GiftsManager")->AddComponent<GiftsManager>();
  gifts_->levelsToUnlockGifts = cosmetics.levelsToUnlockGifts;
  gifts_->freeGiftboxesCount = cosmetics.freeGiftboxesCount;
  Engine::Transform& canvas = scene().Find("Canvas")->transform();
  // Inside this function the lambda's name hides the member screen. Its panels go directly under
  // "Canvas", not under "Screens" with the menus.
  const auto screen = [&](const std::string& name) {
    Engine::RectTransform* root = Engine::UiFactory::CreatePanel(canvas, name);
    auto* group = root->gameObject().AddComponent<UiElementGroup>();
    group->elements.push_back(root->gameObject().AddComponent<UiElement>());
    // The element was created inside the push_back() above, so it is fetched again here to make it
    // start hidden.
    root->gameObject().GetComponent<UiElement>()->startVisible = false;
    return group;
  };
  gifts_->giftboxUIEG = screen("GiftboxScreen");
  Engine::Transform& box = gifts_->giftboxUIEG->transform();
  gifts_->freeGiftboxElementsHolder = scene().CreateObject("Free", &box);
  gifts_->rvGiftboxElementsHolder = scene().CreateObject("Video", &box);
  gifts_->giftOpenBTN = Engine::UiFactory::CreateButton(box, "Open", {}, "OPEN", {});
  gifts_->giftedItemUIEG = screen("GiftedItemScreen");
  gifts_->giftTitleIMG =
      Engine::UiFactory::CreateImage(gifts_->giftedItemUIEG->transform(), "Title", {}, Engine::kWhite);
  gifts_->petTitleSprite = petTitle;
  gifts_->penTitleSprite = penTitle;
  gifts_->giftboxDispaly3D = Marker("GiftboxDisplay");
  gifts_->petDispaly3D = Marker("PetDisplay");
  gifts_->petDispaly3DPetHolder = scene().CreateObject("PetHolder", &gifts_->petDispaly3D->transform());
  gifts_->penDispaly3D = Marker("PenDisplay");
  gifts_->penDispaly3DPenHolder = scene().CreateObject("PenHolder", &gifts_->penDispaly3D->transform());
  previewCamera = scene().CreateObject("PreviewCamera");
  previewCamera->AddComponent<Engine::Camera>();
  auto* preview = scene().CreateObject("ObjectToUIManager")->AddComponent<ObjectToUIManager>();
  // The manager is given the camera's game object, not the Camera component.
  preview->myCamera = previewCamera;
}

// Needs a pending request. ASSERT_NE fails the test and returns from this function only, so the
// caller carries on.
void CosmeticsSceneFixture::EndVideo(VideoEnd end) {
  ASSERT_NE(kit.rewardedRequest, nullptr) << "no rewarded video was asked for";
  AdShowRequest& request = *kit.rewardedRequest;
  // Cleared before the callbacks run: if a listener asks for another video at once, that new
  // request is not wiped afterwards.
  kit.rewardedRequest = nullptr;
  switch (end) {
    case VideoEnd::Rewarded:
      // The reward is reported before the ad is hidden. Closing early sends the hidden event
      // alone, and a failed display sends neither of the two.
      request.OnAdReceivedReward.Invoke("rewarded");
      request.OnAdHidden.Invoke("rewarded");
      break;
    case VideoEnd::Closed:
      request.OnAdHidden.Invoke("rewarded");
      break;
    case VideoEnd::Failed:
      request.OnAdFailedToDisplay.Invoke("rewarded", 1);
      break;
  }
}

// A skinner without a current skin gives "none", so tests can compare strings without a null
// check.
std::string CosmeticsSceneFixture::Wearing(const ObjectSkinner& skinner) {
  return skinner.CurrentSkin() ? skinner.CurrentSkin()->name : "none";
}

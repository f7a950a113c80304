// The flow test scene with the cosmetics around it: the customisation state with a pen group, the
// room's pet spot and one skinned object per chapter ("Lamp", "Bed"), its markers and object-unlocked
// menu, the customisation screen with a slot per pen, pet and object (each foreground sprite named
// after its skin, "Pen_3", "Pen_Premium_3", "Pet_4", "Lamp_Skin_1"; locked pens "Locked_Pen_3"), its
// tabs, unlock buttons and previews, the gifts with both gift screens and a preview camera, the
// coins, and skin models for every pen, pet and object skin. Store keys set before Build() are what
// the game loads on creation.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/customization/CustomizationManager.h"
#include "game/rewards/GiftsManager.h"
#include "kit/utilities/helpers/ObjectToUIManager.h"
#include "kit/utilities/motion/ScaleToScaleMotion.h"
#include "tests/game/support/GameSceneFixture.h"

class CosmeticsSceneFixture : public GameSceneFixture {
 protected:
  struct Cosmetics {
    bool customizationFirst = false;  // created (and woken) before GameManager
    std::vector<int> levelsToUnlockGifts = {3, 5};
    int freeGiftboxesCount = 1;
  };
  enum class VideoEnd { Rewarded, Closed, Failed };

  CosmeticsSceneFixture();
  void Build(const Cosmetics& cosmetics);
  void Build() { Build(Cosmetics()); }
  // Frames until the skins asked for have loaded.
  void Settle() { Step(1.0f / 60, 5); }
  // Ends the rewarded video the game asked for last, as the player or the network did.
  void EndVideo(VideoEnd end);
  // The name of the skin model `skinner` wears; "none" without one.
  static std::string Wearing(const ObjectSkinner& skinner);

  CustomizationManager& customization() { return *customization_; }
  GiftsManager& gifts() { return *gifts_; }
  KeloCasualGameKit::ConsumablesManager& coins() {
    return *KeloCasualGameKit::ConsumablesManager::Instance();
  }

  ObjectSkinner* pen = nullptr;
  ObjectSkinner* pet = nullptr;
  std::vector<ObjectSkinner*> objects;  // index = chapter
  MenuScreen* customizationMenu = nullptr;
  MenuScreen* objectUnlockedMenu = nullptr;
  std::vector<Engine::GameObject*> tabMarkers;  // pens, premium pens, objects, pets
  Engine::GameObject* entrance = nullptr;       // the entrance marker, pulsing with `pulse`
  KeloUtilities::ScaleToScaleMotion* pulse = nullptr;
  std::shared_ptr<Engine::Sprite> normalBG, selectedBG, petTitle, penTitle;
  std::vector<std::vector<std::string>> icons;  // the skin icons' textures, per object, per skin
  Engine::GameObject* previewCamera = nullptr;
  CustomizationScreen* screen = nullptr;
  std::shared_ptr<Engine::Sprite> slotSelected, slotUnlocked, slotPenLocked, slotPetLocked, objectLocked;
  Engine::Animator* penPreviewAnimator = nullptr;  // its "Spawn" trigger plays a clip named "Spawn"

 private:
  void WriteSkinModels();
  // A one-texel picture at <content>/<name>.png, for a skin icon the screen reads by name; the name.
  std::string WriteIcon(const std::string& name);
  void BuildCustomization();
  void BuildObjectUnlockedMenu(Engine::Transform& screens);
  void BuildScreen(Engine::Transform& menu);
  void BuildScreenSlots(Engine::Transform& menu);
  void BuildScreenPreviews();
  CustomizationSlot* Slot(Engine::Transform& parent, const std::string& name);
  void BuildGifts(const Cosmetics& cosmetics);
  Engine::GameObject* Marker(const std::string& name);

  CustomizationManager* customization_ = nullptr;
  GiftsManager* gifts_ = nullptr;
};

// The main scene as the game loads it from the build's content folder: the file's objects and the
// references between them, the sounds it names, where the room objects stand, and a broken file.
#include "app/MainScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/App.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SharedAsset.h"
#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/serialize/Template.h"
#include "engine/ui/Button.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/coloring/ColoringSection.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/CustomizationScreen.h"
#include "game/customization/ObjectSkinner.h"
#include "game/flow/GameManager.h"
#include "game/levelselection/LevelSelection.h"
#include "game/peeling/PeelingSection.h"
#include "game/rewards/GiftsManager.h"
#include "game/rewards/UpgradesManager.h"
#include "game/sticking/StickingSection.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/utilities/camera/KeloCamera.h"
#include "kit/utilities/helpers/FaceCamera.h"
#include "platform/UiScreens.h"
#include "tests/app/support/MainSceneFixture.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/KeptScreen.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

const std::filesystem::path kBaked = STICKER_ROOM_CONTENT_DIR;
const char* const kLevelSelection = "ScreensCanvas/Screens/LevelSelectionMenu";

class MainSceneTest : public MainSceneFixture {
 protected:
  static std::string NameOf(const std::shared_ptr<AudioClip>& clip) { return clip ? clip->name() : "none"; }

  // The screen rectangle that the points cover, seen by the main camera where it stands.
  template <class Points>
  static Rect OnScreen(const Points& points) {
    vec2 low(1e9f), high(-1e9f);
    for (const vec3& point : points) {
      const vec2 at(Camera::main()->WorldToScreenPoint(point));
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    return Rect::MinMax(low, high);
  }
  // The screen rectangle of a part's triangles.
  static Rect OnScreen(const MeshRenderer& part) {
    const mat4 toWorld = part.transform().localToWorldMatrix();
    std::vector<vec3> points;
    for (const vec3& vertex : part.mesh->vertices()) points.emplace_back(toWorld * vec4(vertex, 1));
    return OnScreen(points);
  }
  static bool ReachesBehindTheCamera(const MeshRenderer& part) {
    const mat4 toWorld = part.transform().localToWorldMatrix();
    for (const vec3& vertex : part.mesh->vertices()) {
      if (Camera::main()->WorldToScreenPoint(vec3(toWorld * vec4(vertex, 1))).z <
          Camera::main()->nearClipPlane)
        return true;
    }
    return false;
  }
  // The object's path from its room, for a message.
  static std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const Transform* up = object.transform().parent(); up && up->parent(); up = up->parent())
      path = up->gameObject().name + "/" + path;
    return path;
  }
  static Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
  }
  // The sticking surface's placement rectangle on screen.
  static Rect OnScreen(const StickingSurface& surface) {
    const vec2 e = surface.Extents();
    std::vector<vec3> corners;
    for (const vec2 corner : {vec2(-e.x, -e.y), vec2(e.x, -e.y), vec2(-e.x, e.y), vec2(e.x, e.y)})
      corners.push_back(surface.transform().TransformPoint(vec3(corner.x, 0, corner.y)));
    return OnScreen(corners);
  }
  static float Overlap(const Rect& a, const Rect& b) {
    const Rect both = Rect::Intersect(a, b);
    return both.width * both.height;
  }
  // Frames `view` and expects none of `parts` over the surface's placement rectangle, and, when
  // `whole`, all of them on screen.
  void ExpectClearOfTheStickers(const std::vector<MeshRenderer*>& parts, const StickingSurface& surface,
                                const std::string& view, bool whole) {
    Get<KeloUtilities::KeloCamera>("Main Camera")->CoverViewEditor(Get<KeloUtilities::KeloCameraView>(view));
    const Rect area = OnScreen(surface);
    ASSERT_FALSE(parts.empty());
    Rect seen = OnScreen(*parts.front());
    for (const MeshRenderer* part : parts) {
      // A part reaching behind the camera runs along the room's side walls (the trim): its screen
      // rectangle would say nothing.
      if (ReachesBehindTheCamera(*part)) continue;
      const Rect drawn = OnScreen(*part);
      EXPECT_EQ(Overlap(drawn, area), 0) << PathOf(part->gameObject());
      seen = Union(seen, drawn);
    }
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (whole) {
      EXPECT_EQ(Overlap(seen, screen), seen.width * seen.height) << "shows whole";
    }
  }
};

TEST_F(MainSceneTest, TheGameFindsItsRoomsViewsAndSectionsInTheFile) {
  GameManager& game = Build();
  ASSERT_EQ(game.chapters.size(), 3u);
  EXPECT_EQ(game.chapters[0].get(), Get<Chapter>("Room1"));
  EXPECT_EQ(game.chapters[1].get(), Get<Chapter>("Room2"));
  EXPECT_EQ(game.chapters[2].get(), Get<Chapter>("Room3"));
  for (const char* room : {"Room1", "Room2", "Room3"}) {
    SCOPED_TRACE(room);
    const Chapter& chapter = *Get<Chapter>(room);
    EXPECT_EQ(chapter.stickingSurface.get(), Get<StickingSurface>(std::string(room) + "/Wall"));
    EXPECT_EQ(chapter.stickingSurface->surfaceId, room);
    EXPECT_EQ(chapter.camView.get(), Get<KeloUtilities::KeloCameraView>(std::string(room) + "/StickingView"));
    EXPECT_TRUE(chapter.unlockedCamView);
  }
  // The second room opens after 8 stickers, the third after 20; the last one never fills.
  EXPECT_EQ(Get<Chapter>("Room1")->stickersCount, 8);
  EXPECT_EQ(Get<Chapter>("Room2")->stickersCount, 12);
  EXPECT_GT(Get<Chapter>("Room3")->stickersCount, static_cast<int>(game.stickersOrder.size()));
  EXPECT_EQ(game.stickerPoint.get(), scene().Find("Room1/StickerPoint"));
  EXPECT_EQ(game.cam.get(), Get<KeloUtilities::KeloCamera>("Main Camera"));
  EXPECT_TRUE(game.homeCamView && game.winCamView);
  EXPECT_EQ(game.stickersOrder.size(), 48u);
  EXPECT_EQ(game.stickersOrder.front(), "Cat");
  ASSERT_EQ(game.levelManager->sections.size(), 3u);
  EXPECT_NE(dynamic_cast<PeelingSection*>(game.levelManager->sections[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<StickingSection*>(game.levelManager->sections[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<ColoringSection*>(game.levelManager->sections[2].get()), nullptr);
  // The UI is wired into the file's objects.
  EXPECT_TRUE(game.homeScreenMENU && game.levelManager->levelScreenMENU);
  EXPECT_EQ(game.levelManager->sectionBullets.size(), 3u);
  EXPECT_TRUE(game.levelTitleTXT && game.instructionsTXT && game.touchBlocker);
  ASSERT_TRUE(game.instructionsUIEG);
  EXPECT_EQ(game.instructionsUIEG->elements.size(), 1u);
  EXPECT_TRUE(Get<StickingSection>("StickingSection")->myUIEG);
  // Both first-time guides are hands from the one template, a picture of a hand turned to the
  // camera, hidden until their section shows them.
  for (const char* guide : {"GuidingHand", "StickingGuide"}) {
    SCOPED_TRACE(guide);
    GameObject* picture = scene().Find(std::string(guide) + "/Hand/Picture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GetComponent<FaceCamera>());
    const auto* quad = scene().Find(std::string(guide) + "/Hand/Picture/Quad")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(quad && quad->materials().front()->mainTexture());
    EXPECT_EQ(quad->materials().front()->mainTexture()->name, "Sprites/Hand");
    EXPECT_FALSE(scene().Find(guide)->activeSelf());
  }
  EXPECT_EQ(Get<StickingSection>("StickingSection")->guide.get(), scene().Find("StickingGuide"));
}

TEST_F(MainSceneTest, TheFilesPlaySlotHomeAndQuitButtonsStartAndEndLevels) {
  ColoringDataFile::Register(baked);  // the stickers' colouring data, which a started level loads
  GameManager& game = Build();
  EXPECT_EQ(game.homeScreenMENU.get(), Get<MenuScreen>("ScreensCanvas/Screens/HomeMenu"));
  EXPECT_EQ(game.levelSelectionMENU.get(), Get<MenuScreen>(kLevelSelection));
  game.GoToHome();
  StepFor(1);
  Get<Button>("ScreensCanvas/Screens/HomeMenu/PlayBTN")->Click();
  ASSERT_TRUE(game.CurrentSticker()) << "PLAY starts the current level";
  EXPECT_EQ(game.GetCurrentStickerIndex(), 0);
  game.OpenLevelSelection();
  StepFor(1);
  Get<Button>(std::string(kLevelSelection) + "/Pages/Content/Pack0/Slot1")->Click();
  EXPECT_EQ(game.GetCurrentStickerIndex(), 1) << "a playable slot starts its sticker";
  int quits = 0;
  game.levelManager->OnLevelQuit.AddListener([&quits] { ++quits; });
  StepFor(1);
  Get<Button>("ScreensCanvas/Screens/LevelScreenMenu/InGameUI/QuitBTN")->Click();
  EXPECT_EQ(quits, 1) << "QUIT ends the level";
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), game.levelSelectionMENU.get());
  StepFor(1);
  Get<Button>(std::string(kLevelSelection) + "/HomeBTN")->Click();
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), game.homeScreenMENU.get()) << "home, with its PLAY";
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
}

// One page per pack, one slot per sticker with that sticker's two icons, in sticker order; the
// special stickers, the labels and the page arrows are wired to the screen.
TEST_F(MainSceneTest, TheLevelSelectionHasAPagePerPackAndASlotWithItsTwoIconsPerSticker) {
  GameManager& game = Build();
  const auto* selection = Get<LevelSelection>(kLevelSelection);
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->myMenu.get(), game.levelSelectionMENU.get());
  ASSERT_TRUE(selection->pagedScrollRect);
  EXPECT_EQ(selection->pagedScrollRect->pagesCount, game.GetPacksCount());
  EXPECT_EQ(selection->curStickerPackTXT->text, "Stickers Pack #1");
  EXPECT_EQ(selection->curPageNumberTXT->text, "1");
  EXPECT_FALSE(selection->levelCompletedACs.empty());
  EXPECT_FALSE(selection->packUnlockedACs.empty());
  ASSERT_EQ(selection->slots.size(), game.stickersOrder.size());
  for (size_t i = 0; i < selection->slots.size(); ++i) {
    SCOPED_TRACE(i);
    const LevelSlot* slot = selection->slots[i].get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->gameObject().transform().parent()->gameObject().name, "Pack" + std::to_string(i / 12))
        << "on its pack's page";
    ASSERT_TRUE(slot->stickerLine && slot->stickerColor);
    EXPECT_TRUE(slot->lockUIE && slot->checkmarkUIE && slot->stickerColorUIE && slot->coloredAnimationUIE &&
                slot->specialStickerUIE && slot->specialStickerStarsUIE && slot->specialStickerBG &&
                slot->specialStickerCheckmark);
  }
  // The icons come with their page, the sticker's own at its index in the order.
  game.OpenLevelSelection();
  for (int page = 0; page < game.GetPacksCount(); ++page) {
    selection->pagedScrollRect->GoToPage(page, true);
    Step();
    for (int i = page * 12; i < page * 12 + 12; ++i) {
      SCOPED_TRACE(i);
      const LevelSlot* slot = selection->slots[i].get();
      ASSERT_TRUE(slot->stickerLine->sprite && slot->stickerColor->sprite);
      EXPECT_EQ(slot->stickerLine->sprite->name, "StickerIcons/" + game.stickersOrder[i] + "_Lines");
      EXPECT_EQ(slot->stickerColor->sprite->name, "StickerIcons/" + game.stickersOrder[i]);
    }
  }
  ASSERT_GE(game.specialStickerIndecies.size(), 2u);
  for (const int special : game.specialStickerIndecies) {
    SCOPED_TRACE(special);
    ASSERT_LT(special, static_cast<int>(selection->slots.size()));
    Step();
    EXPECT_TRUE(selection->slots[special]->IsSpecial());
  }
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
}

TEST_F(MainSceneTest, EachBoxOfTheRoomHasItsOwnColour) {
  Build();
  const MeshRenderer* floor = Get<MeshRenderer>("Room1/Floor");
  const MeshRenderer* otherFloor = Get<MeshRenderer>("Room2/Floor");
  const MeshRenderer* kitchenFloor = Get<MeshRenderer>("Room3/Floor");
  ASSERT_TRUE(floor && otherFloor && kitchenFloor);
  ASSERT_TRUE(floor->mesh);
  EXPECT_EQ(floor->mesh->vertexCount(), 24);
  EXPECT_EQ(floor->materials()[0]->color(), Color::FromHex("#C8A27A"));
  EXPECT_EQ(otherFloor->materials()[0]->color(), Color::FromHex("#D9C4A8"));
  EXPECT_EQ(kitchenFloor->materials()[0]->color(), Color::FromHex("#E6D3BC"));
}

TEST_F(MainSceneTest, TheLevelChimesJingleAndPeelSoundsLoad) {
  GameManager& game = Build();
  const LevelManager& levels = *game.levelManager;
  ASSERT_EQ(levels.sectionWonClips.size(), 3u);
  EXPECT_EQ(NameOf(levels.sectionWonClips[0]), "Sounds/Chime_1");
  ASSERT_EQ(levels.levelWonClips.size(), 1u);
  EXPECT_EQ(NameOf(levels.levelWonClips[0]), "Sounds/SuccessJingle");
  EXPECT_GT(levels.levelWonClips[0]->length(), 0.5f);
  const PeelingSection& peeling = *Get<PeelingSection>("PeelingSection");
  ASSERT_TRUE(peeling.peelingAS);
  EXPECT_EQ(NameOf(peeling.peelingAS->clip), "Sounds/PeelLoop");
  EXPECT_TRUE(peeling.peelingAS->loop);
  EXPECT_FALSE(peeling.peelingAS->playOnAwake);
  EXPECT_EQ(NameOf(peeling.peelingEndSFX), "Sounds/PeelEnd");
}

TEST_F(MainSceneTest, ThePenAndThePetWearTheSavedSkins) {
  struct Case {
    const char* name;
    int penSkin, penType, pet;
    const char* pen;
    const char* petModel;  // none: no model on the pet's spot
  };
  const Case cases[] = {{"fresh install", -1, -1, -1, "Pen_0", nullptr},
                        {"premium pen and a pet", 3, 1, 2, "Pen_Premium_3", "Pet_2"},
                        {"normal pen, no pet", 5, 0, 0, "Pen_5", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().Clear();
    store().DeleteAll();
    if (c.penSkin >= 0) {
      store().SetInt("PEN_SKIN", c.penSkin);
      store().SetInt("PEN_SKIN_TYPE", c.penType);
      store().SetInt("SELECTED_PET", c.pet);
    }
    Build();
    StepFor(0.5f);  // skins load over a few frames
    const GameObject* pen = Get<ObjectSkinner>("Pen")->CurrentSkin();
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->name, c.pen);
    const GameObject* pet = Get<ObjectSkinner>("Room1/PetSpot")->CurrentSkin();
    EXPECT_EQ(pet ? pet->name : "none", c.petModel ? c.petModel : "none");
  }
}

// Every skin of a chapter's room object stands clear of the stickers on its wall in every view of the
// room, at the default and a tall phone shape, and shows whole where the object-unlocked menu frames
// the room (and, in the first room, the home view), so that a player sees the choice they make.
TEST_F(MainSceneTest, EveryRoomObjectSkinStaysClearOfTheWallsStickersAndShowsWhole) {
  struct Room {
    const char* object;  // the skinner's path
    std::vector<const char*> views;
    std::vector<std::string> wholeIn;  // the views that show the object whole
  };
  const Room rooms[] = {
      {"Room1/Lamp", {"HomeView", "WinView", "StickingView", "UnlockedView"}, {"HomeView", "UnlockedView"}},
      {"Room2/Armchair", {"StickingView", "UnlockedView"}, {"UnlockedView"}},
      {"Room3/Stool", {"StickingView", "UnlockedView"}, {"UnlockedView"}},
  };
  constexpr int kSkins = 3;  // the content ships three skins for each room object
  GameManager& game = Build();
  KeptScreen kept;
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
    Screen::Set(size.x, size.y);
    for (size_t chapter = 0; chapter < std::size(rooms); ++chapter) {
      auto* skinner = Get<ObjectSkinner>(rooms[chapter].object);
      ASSERT_TRUE(skinner) << rooms[chapter].object;
      const std::string room = game.chapters[chapter]->gameObject().name;
      for (int k = 0; k < kSkins; ++k) {
        const std::string skin = skinner->gameObject().name + "_Skin_" + std::to_string(k);
        if (k == 0) {
          EXPECT_EQ(skinner->defaultSkin, skin);
        }
        const auto model = baked.Load<Template>(skinner->skinsPath + "/" + skin);
        ASSERT_TRUE(model) << skin;
        skinner->ApplySkin(*model);
        for (const char* view : rooms[chapter].views) {
          SCOPED_TRACE(skin + " in " + room + "/" + view + " at " + std::to_string(size.x) + "x" +
                       std::to_string(size.y));
          const auto& whole = rooms[chapter].wholeIn;
          ExpectClearOfTheStickers(skinner->CurrentSkin()->GetComponentsInChildren<MeshRenderer>(),
                                   *game.chapters[chapter]->stickingSurface, room + "/" + view,
                                   std::find(whole.begin(), whole.end(), std::string(view)) != whole.end());
        }
      }
    }
  }
}

// Eight upgrades a room, every one of them, once bought, clear of the stickers on its room's wall in
// every view of the room and whole in its own view (the flight's end, where it grows in), at the
// default and a tall phone shape.
TEST_F(MainSceneTest, EveryUpgradeStaysClearOfTheWallsStickersAndShowsWholeInItsView) {
  const std::map<std::string, std::vector<const char*>> views = {
      {"Room1", {"HomeView", "WinView", "StickingView", "UnlockedView"}},
      {"Room2", {"StickingView", "UnlockedView"}},
      {"Room3", {"StickingView", "UnlockedView"}}};
  store().SetInt(UpgradesManager::kNextUpgradeKey, 24);
  GameManager& game = Build();
  Step();
  const UpgradesManager& upgrades = *UpgradesManager::Instance();
  ASSERT_EQ(upgrades.upgrades.size(), 24u);
  KeptScreen kept;
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
    Screen::Set(size.x, size.y);
    for (size_t i = 0; i < upgrades.upgrades.size(); ++i) {
      const Upgrade& upgrade = *upgrades.upgrades[i];
      ASSERT_TRUE(upgrade.gameObject().activeSelf());
      const int chapter = static_cast<int>(i / 8);
      const std::string room = game.chapters[static_cast<size_t>(chapter)]->gameObject().name;
      EXPECT_EQ(upgrade.transform().parent()->parent()->gameObject().name, room) << "eight in each room";
      const StickingSurface& wall = *game.chapters[static_cast<size_t>(chapter)]->stickingSurface;
      for (const char* view : views.at(room)) {
        SCOPED_TRACE(upgrade.gameObject().name + " in " + room + "/" + view + " at " +
                     std::to_string(size.x));
        ExpectClearOfTheStickers(upgrade.gameObject().GetComponentsInChildren<MeshRenderer>(), wall,
                                 room + "/" + view, false);
      }
      SCOPED_TRACE(upgrade.gameObject().name + " in its own view at " + std::to_string(size.x));
      ASSERT_TRUE(upgrade.GetCamView());
      const std::string own = room + "/UpgradeViews/" + upgrade.gameObject().name;
      EXPECT_EQ(upgrade.GetCamView(), Get<KeloUtilities::KeloCameraView>(own));
      ExpectClearOfTheStickers(upgrade.gameObject().GetComponentsInChildren<MeshRenderer>(), wall, own, true);
    }
  }
}

// Nothing of a room's furniture stands in front of its wall's stickers in any of the room's views, at
// the default and a tall phone shape, and each room holds at least a dozen pieces.
TEST_F(MainSceneTest, NoFurnitureCoversTheWallsStickers) {
  struct Room {
    const char* name;
    std::vector<const char*> views;
  };
  const Room rooms[] = {{"Room1", {"HomeView", "WinView", "StickingView", "UnlockedView"}},
                        {"Room2", {"StickingView", "UnlockedView"}},
                        {"Room3", {"StickingView", "UnlockedView"}}};
  GameManager& game = Build();
  KeptScreen kept;
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
    Screen::Set(size.x, size.y);
    for (size_t chapter = 0; chapter < std::size(rooms); ++chapter) {
      const std::string room = rooms[chapter].name;
      GameObject* furniture = scene().Find(room + "/Furniture");
      ASSERT_NE(furniture, nullptr) << room;
      EXPECT_GE(furniture->transform().childCount(), 12) << room << " holds a dozen pieces";
      for (const char* view : rooms[chapter].views) {
        SCOPED_TRACE(room + "/" + view + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
        // Each piece as it is made (the merged meshes on the furniture's own object hold them all).
        std::vector<MeshRenderer*> pieces;
        for (int i = 0; i < furniture->transform().childCount(); ++i) {
          for (MeshRenderer* part :
               furniture->transform().GetChild(i)->gameObject().GetComponentsInChildren<MeshRenderer>())
            pieces.push_back(part);
        }
        ExpectClearOfTheStickers(pieces, *game.chapters[chapter]->stickingSurface, room + "/" + view, false);
      }
    }
  }
}

// Every flight the game makes into the second and third rooms runs straight from one framing to the
// next: where it crosses a side wall between two rooms it passes through the archway, under its head,
// never through the wall, at the default and a tall phone shape. (A glide through a wall shows no clear
// colour, so the rooms' pixel test cannot see it.)
TEST_F(MainSceneTest, EveryFlightIntoTheFurtherRoomsPassesThroughTheArchways) {
  struct Opening {
    float x, front, back, top;  // the wall's plane, and the archway's extent in z and its height
  };
  Build();
  std::vector<Opening> openings;
  for (const char* room : {"Room1", "Room2"}) {
    const std::string wall = std::string(room) + "/WallRight";
    const Bounds behind = Get<MeshRenderer>(wall)->bounds(),
                 before = Get<MeshRenderer>(wall + "Front")->bounds();
    const Bounds head = Get<MeshRenderer>(wall + "Lintel")->bounds();
    openings.push_back({head.center.x, before.max().z, behind.min().z, head.min().y});
  }
  std::vector<std::pair<std::string, std::string>> flights;
  for (const char* room : {"Room2", "Room3"}) {
    const std::string at(room);
    flights.push_back({"Room1/StickerPoint/PeelingView", at + "/StickingView"});
    flights.push_back({at + "/StickingView", "Room1/WinView"});
    flights.push_back({"Room1/WinView", at + "/SweepView"});
    const Transform& upgradeViews = scene().Find(at + "/UpgradeViews")->transform();
    for (int i = 0; i < upgradeViews.childCount(); ++i) {
      const std::string view = at + "/UpgradeViews/" + upgradeViews.GetChild(i)->gameObject().name;
      flights.push_back({"Room1/HomeView", view});
      flights.push_back({view, "Room1/HomeView"});
    }
  }
  auto* camera = Get<KeloUtilities::KeloCamera>("Main Camera");
  const auto framing = [&](const std::string& view) {
    camera->CoverViewEditor(Get<KeloUtilities::KeloCameraView>(view));
    return camera->transform().position();
  };
  KeptScreen screenBack;
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
    Screen::Set(size.x, size.y);
    for (const auto& [from, to] : flights) {
      const vec3 a = framing(from), b = framing(to);
      for (const Opening& opening : openings) {
        const float t = (opening.x - a.x) / (b.x - a.x);
        if (t <= 0 || t >= 1) continue;
        const vec3 at = a + (b - a) * t;
        SCOPED_TRACE(from + " to " + to + " at " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                     ", crossing x = " + std::to_string(opening.x));
        EXPECT_GT(at.z, opening.front) << "in front of the archway";
        EXPECT_LT(at.z, opening.back) << "behind the archway";
        EXPECT_LT(at.y, opening.top) << "through the archway's head";
      }
    }
  }
}

// The first gift through the file's own buttons: opened for free, then used; the pet joins the room.
TEST_F(MainSceneTest, TheFilesGiftScreensOpenAndUseTheFirstGift) {
  Build();
  Step();
  GiftsManager& gifts = *Get<GiftsManager>("GiftsManager");
  EXPECT_EQ(gifts.levelsToUnlockGifts, (std::vector<int>{3, 5}));
  ASSERT_TRUE(gifts.giftboxUIEG && gifts.giftedItemUIEG && gifts.giftOpenBTN && gifts.giftTitleIMG);
  ASSERT_TRUE(gifts.petTitleSprite && gifts.penTitleSprite);
  ASSERT_TRUE(gifts.petDispaly3DPetHolder && gifts.penDispaly3DPenHolder && gifts.giftboxDispaly3D);
  int closed = 0;
  gifts.OnGiftScreensClosed.AddListener([&closed] { ++closed; });
  for (bool unlocked = false; !unlocked;) {
    ASSERT_TRUE(gifts.RefreshGiftAvailable());
    gifts.IncreaseProgress(unlocked);
  }
  gifts.OpenGiftboxScreen();
  StepFor(1);
  EXPECT_TRUE(scene().Find("GiftsCanvas/GiftboxScreen/FreeElements")->activeSelf());
  EXPECT_FALSE(scene().Find("GiftsCanvas/GiftboxScreen/VideoElements")->activeSelf());
  Get<Button>("GiftsCanvas/GiftboxScreen/FreeElements/OpenBTN")->Click();
  EXPECT_TRUE(gifts.giftedItemUIEG->IsVisible());
  EXPECT_EQ(gifts.giftTitleIMG->sprite, gifts.petTitleSprite);
  StepFor(1);
  Get<Button>("GiftsCanvas/GiftedItemScreen/UseBTN")->Click();
  EXPECT_EQ(closed, 1);
  StepFor(0.5f);
  EXPECT_EQ(CustomizationManager::Instance()->GetSelectedPet(), 1);
  const GameObject* pet = Get<ObjectSkinner>("Room1/PetSpot")->CurrentSkin();
  EXPECT_EQ(pet ? pet->name : "none", "Pet_1");
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
}

TEST_F(MainSceneTest, TheFilesObjectUnlockedMenuChoosesASkinAndGoesOnToTheLevelSelection) {
  GameManager& game = Build();
  Step();
  CustomizationManager& customization = *Get<CustomizationManager>("CustomizationManager");
  ASSERT_EQ(customization.objectSkinBGIMGs.size(), 3u);
  ASSERT_EQ(customization.objectSkinIMGs.size(), 3u);
  ASSERT_EQ(customization.objectSkinVideoTags.size(), 3u);
  customization.OpenObjectCustomizationMenu(1, game.chapters[1].get());
  EXPECT_EQ(UiScreens::Instance()->currentMenu(),
            Get<MenuScreen>("ScreensCanvas/Screens/ObjectUnlockedMenu"));
  EXPECT_EQ(customization.objectSkinBGIMGs[0]->sprite, customization.objectSkinBGSelectedSprite);
  EXPECT_TRUE(customization.objectSkinVideoTags[1]->activeSelf());
  StepFor(1);
  Get<Button>("ScreensCanvas/Screens/ObjectUnlockedMenu/SkinChoice0")->Click();
  EXPECT_EQ(store().GetInt("SELECTED_OBJECT_1_SKIN", -1), 0);
  Get<Button>("ScreensCanvas/Screens/ObjectUnlockedMenu/ContinueBTN")->Click();
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), game.levelSelectionMENU.get());
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
}

// The home screen's first button opens the customisation screen that the customisation state knows,
// with a slot per pen, pet and room object, its tabs and their markers, and BACK goes home.
TEST_F(MainSceneTest, TheHomeScreensStyleButtonOpensTheCustomisationScreenWiredToTheState) {
  const std::string menuPath = "ScreensCanvas/Screens/CustomizationMenu";
  GameManager& game = Build();
  Step();
  CustomizationManager& customization = *Get<CustomizationManager>("CustomizationManager");
  auto* menu = Get<MenuScreen>(menuPath);
  auto* screen = Get<CustomizationScreen>(menuPath);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(customization.customizationMenu.get(), menu);
  EXPECT_EQ(customization.customizationScreen.get(), screen);
  EXPECT_EQ(screen->penSlots.size(), 8u);
  EXPECT_EQ(screen->premiumPenSlots.size(), 8u);
  EXPECT_EQ(screen->petSlots.size(), 9u);
  EXPECT_EQ(screen->objectsSlots.size(), game.chapters.size());
  ASSERT_EQ(screen->penUnlockedSprites.size(), 8u);
  ASSERT_EQ(screen->premiumPenLockedSprites.size(), 8u);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(screen->penUnlockedSprites[i], "Sprites/SkinIcons/Pen_" + std::to_string(i));
  // The icons are named, read as the screen shows: every name must be a picture of the content.
  std::vector<std::string> named;
  for (const auto* names :
       {&screen->penUnlockedSprites, &screen->penLockedSprites, &screen->premiumPenUnlockedSprites,
        &screen->premiumPenLockedSprites, &screen->petUnlockedSprites})
    named.insert(named.end(), names->begin(), names->end());
  for (size_t object = 0; object < game.chapters.size(); ++object) {
    const auto& icons = screen->GetObjectSkinIcons(static_cast<int>(object)).Icons;
    EXPECT_EQ(icons.size(), 3u);
    named.insert(named.end(), icons.begin(), icons.end());
  }
  for (const std::string& name : named)
    EXPECT_TRUE(Engine::AssetDatabase::Current().Exists<Engine::SharedAsset<Engine::Texture>>(name)) << name;
  const std::vector<Ref<GameObject>> markers = {
      customization.penHighlighter, customization.premiumPenHighlighter, customization.objectsHighlighter,
      customization.petHighlighter};
  const char* const tabs[] = {"PensTabBTN", "PremiumTabBTN", "ObjectsTabBTN", "PetsTabBTN"};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(markers[k].get(), scene().Find(menuPath + "/" + tabs[k] + "/Marker")) << k;

  game.GoToHome();
  StepFor(1);
  const Transform& home = game.homeScreenMENU->transform();
  ASSERT_GT(home.childCount(), 0);
  EXPECT_EQ(home.GetChild(0)->gameObject().name, "CustomizationBTN")
      << "the first of the home screen's buttons";
  ASSERT_EQ(customization.enteranceHighlighters.size(), 1u);
  EXPECT_TRUE(customization.enteranceHighlighters[0]->transform().IsChildOf(*home.GetChild(0)));
  ASSERT_EQ(customization.enteranceMotionHighlighters.size(), 1u);
  EXPECT_NE(customization.enteranceMotionHighlighters[0].get(), nullptr);
  Get<Button>("ScreensCanvas/Screens/HomeMenu/CustomizationBTN")->Click();
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), menu);
  EXPECT_EQ(screen->LastOpenedTab(), CustomizationScreen::kPensTab);
  StepFor(1);
  for (int k = 3; k >= 0; --k) {
    Get<Button>(menuPath + "/" + tabs[k])->Click();
    EXPECT_EQ(screen->LastOpenedTab(), k);
  }
  Get<Button>(menuPath + "/BackBTN")->Click();
  EXPECT_EQ(UiScreens::Instance()->currentMenu(), game.homeScreenMENU.get());
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
}

// The chosen pet sits where the home view shows it, clear of the home screen's buttons, and a tap on
// it plays one of its reactions.
TEST_F(MainSceneTest, ThePetSitsInTheHomeViewAndReactsWhenTapped) {
  store().SetString("AVAILABLE_PETS", "0,1");
  store().SetInt("SELECTED_PET", 1);
  GameManager& game = Build();
  game.GoToHome();
  StepFor(2);  // the camera reaches the home view
  GameObject* pet = Get<ObjectSkinner>("Room1/PetSpot")->CurrentSkin();
  ASSERT_NE(pet, nullptr);
  const MeshRenderer* body = pet->GetComponentInChildren<MeshRenderer>();
  ASSERT_NE(body, nullptr);
  const vec2 at = vec2(Camera::main()->WorldToScreenPoint(body->bounds().center));
  EXPECT_GT(at.x, 0.1f * static_cast<float>(Screen::width()));
  EXPECT_LT(at.x, 0.9f * static_cast<float>(Screen::width()));
  EXPECT_GT(at.y, 0.3f * static_cast<float>(Screen::height())) << "above the home screen's buttons";
  EXPECT_LT(at.y, 0.7f * static_cast<float>(Screen::height()));
  const Animator* animator = pet->GetComponentInChildren<Animator>();
  ASSERT_NE(animator, nullptr);
  const AnimationClip* idle = animator->currentClip();
  Tap(at);
  ASSERT_NE(animator->currentClip(), nullptr);
  EXPECT_NE(animator->currentClip(), idle) << "a reaction plays";
}

// 25 coins: three coins, of which the first and the third pop and tick; the group whooshes once and
// ends with the bar's own tick.
TEST_F(MainSceneTest, ACoinGainPopsWhooshesAndTicksThroughTheScenesPlayer) {
  Build();
  auto* sfx = Get<KeloUtilities::SFXPlayer>("SFXPlayer");
  ASSERT_NE(sfx, nullptr);
  EXPECT_EQ(sfx->sources.size(), 12u);
  Step();
  KeloCasualGameKit::ConsumablesManager::Instance()->AddUnits("coins", 25);
  std::map<std::string, int> played;
  int seen = -1;
  for (int frame = 0; frame < 200; ++frame) {
    for (const auto& sound : KeloUtilities::Testing::SoundsSince(*sfx, seen)) ++played[NameOf(sound.clip)];
    Step(0.01f);
  }
  EXPECT_EQ(
      played,
      (std::map<std::string, int>{
          {"Sounds/CoinTick_1", 2}, {"Sounds/CoinTick_2", 1}, {"Sounds/Pop_1", 2}, {"Sounds/Whoosh", 1}}));
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
}

// A copy of the build's content whose scene file a test rewrites.
class BrokenMainSceneTest : public EngineFixture {
 protected:
  BrokenMainSceneTest() : previous(&AssetDatabase::Current()) {
    RegisterGameTypes();
    for (const char* part : {"Scenes", "Sounds", "Sprites", "StickerIcons", "Pens", "Guides", "UI",
                             "Consumables", "Upgrades", "RoomObjects", "Rooms", "Textures"})
      std::filesystem::copy(kBaked / part, folder.path() / part, std::filesystem::copy_options::recursive);
    copy = std::make_unique<AssetDatabase>(folder.path());
    AssetDatabase::SetCurrent(copy.get());
  }
  ~BrokenMainSceneTest() override { AssetDatabase::SetCurrent(previous); }

  // The scene file with its first `from` replaced by `to`.
  void Break(const std::string& from, const std::string& to) {
    const std::filesystem::path file = folder.path() / "Scenes/Main.scene.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file) << text;
  }

  TempFolder folder{"scene"};
  AssetDatabase* previous;
  std::unique_ptr<AssetDatabase> copy;
};

TEST_F(BrokenMainSceneTest, AFileThatDoesNotLoadStopsTheGameNamingTheFileAndTheField) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    const char* error;
  };
  const Case cases[] = {
      {"a dangling reference", "\"camView\": \"Room1/StickingView\"", "\"camView\": \"Room1/Gone\"",
       "Main.scene.json: Room1 > Chapter.camView: no object at 'Room1/Gone'"},
      {"an unknown field", "\"stickersCount\": 8", "\"stickersCont\": 8",
       "Main.scene.json: Room1 > Chapter.stickersCont: unknown field of Chapter"},
      {"an unknown component", "{\"type\": \"KeloCamera\"}", "{\"type\": \"KeloCamra\"}",
       "Main.scene.json: Main Camera > KeloCamra: unknown component type"},
      {"a missing sound", "Sounds/PeelEnd", "Sounds/PeelEnds",
       "Main.scene.json: PeelingSection > PeelingSection.peelingEndSFX: no audio clip named "
       "'Sounds/PeelEnds'"},
      {"unreadable", "{", "{{", "Main.scene.json is not valid JSON"},
      {"an unknown call", "\"call\": \"HomePlayButton\"", "\"call\": \"HomePlay\"",
       "Main.scene.json: ScreensCanvas/Screens/HomeMenu/PlayBTN > Button.onClick[0]: no component of "
       "'GameManager' has a method 'HomePlay'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::copy_file(kBaked / "Scenes/Main.scene.json", folder.path() / "Scenes/Main.scene.json",
                               std::filesystem::copy_options::overwrite_existing);
    copy = std::make_unique<AssetDatabase>(folder.path());
    AssetDatabase::SetCurrent(copy.get());
    Break(c.from, c.to);
    scene().Clear();
    EXPECT_FALSE(BuildMainScene(scene(), MainSceneFixture::Waiting()));
    EXPECT_TRUE(ErrorMentions(c.error)) << ::testing::PrintToString(LogLines(LogLevel::Error));
    EXPECT_EQ(scene().Find("GameManager"), nullptr) << "nothing of the file is built";
  }
}

// The buttons of the file call GameManager, so without it the file itself does not load.
TEST_F(BrokenMainSceneTest, AFileWithoutAnObjectTheCodeNeedsStopsTheGameNamingIt) {
  Break("{\"type\": \"UiScreens\"},", "");
  EXPECT_FALSE(BuildMainScene(scene(), MainSceneFixture::Waiting()));
  EXPECT_TRUE(
      ErrorMentions("Main.scene.json: the game needs the UiScreens of the object 'ScreensCanvas/Screens'"))
      << ::testing::PrintToString(LogLines(LogLevel::Error));
}

}  // namespace
}  // namespace Engine::Testing

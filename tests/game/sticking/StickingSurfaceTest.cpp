/*
 * Sticks objects on surfaces and checks the JSON that a surface keeps in the store under its own
 * id, then makes new surfaces with the same id to see that state read back. Clearing the scene
 * leaves the store alone, which is how a restart is imitated. The tests follow the saved state as
 * it is written on sticking, rebuilt into low-detail models, trimmed of unfinished levels, emptied
 * after a delay, and copied aside when damaged. The last test fades the materials of stuck
 * objects.
 */
#include "game/sticking/StickingSurface.h"

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/ContentFixture.h"

namespace {

using Engine::LogLevel;
using Engine::quat;
using Engine::vec3;

class StickingSurfaceTest : public Engine::Testing::ContentFixture {
 protected:
  StickingSurfaceTest() {
    // A surface rebuilds its stickers from these files, so a saved name needs a template here. The
    // scale of 3 differs from the scales the tests give their surfaces, which shows that the
    // surface's own scale replaces it.
    for (const char* name : {"Cat", "Duck", "Sun"}) {
      WriteFile(std::string("Stickers_Lowpoly/") + name + ".template.json",
                std::string(R"({"objects": [{"name": ")") + name + R"(_Lowpoly", "scale": [3, 3, 3]}]})");
    }
  }
  StickingSurface& MakeSurface(const std::string& id, float stickersScale = 0.5f) {
    // The id is part of the store key and the scale goes to rebuilt models, so both must be set
    // before the surface reads its state. The scope stays open over both assignments and closes on
    // return.
    Engine::Scene::ConstructionScope scope(scene());
    StickingSurface* surface = scene().CreateObject("Wall" + id)->AddComponent<StickingSurface>();
    surface->surfaceId = id;
    surface->stickersScale = stickersScale;
    return *surface;
  }
  Engine::GameObject& Stick(StickingSurface& surface, const std::string& name, vec3 position, quat rotation,
                            int level = 0) {
    // Parent and pose come before StickSticker: an object that is not a child of the surface is
    // refused, and the local pose it has at that moment is what gets saved.
    Engine::GameObject* sticker = scene().CreateObject(name, &surface.transform());
    sticker->transform().SetLocalPositionAndRotation(position, rotation);
    surface.StickSticker(*sticker, level);
    return *sticker;
  }
};

TEST_F(StickingSurfaceTest, SavesEveryStuckStickerAsTheThreeOrderedLists) {
  StickingSurface& surface = MakeSurface("Room1");
  EXPECT_FALSE(store().HasKey("SURFACE_STATERoom1")) << "nothing is stored before the first sticker";
  Stick(surface, "Cat", vec3(1, 0.5f, -2), quat(1, 0, 0, 0));
  Stick(surface, "Cat", vec3(0, 0, 0.25f), Engine::AngleAxis(90, vec3(0, 1, 0)));
  EXPECT_EQ(surface.StickersCount(), 2) << "the same sticker twice counts twice";

  const std::string stored = store().GetString("SURFACE_STATERoom1");
  const auto json = nlohmann::ordered_json::parse(stored);
  std::vector<std::string> members;
  for (const auto& item : json.items()) members.push_back(item.key());
  EXPECT_EQ(members, (std::vector<std::string>{"stickers", "stickerLocalPositions", "stickerLocalRotations",
                                               "stickerLevels"}));
  EXPECT_EQ(json["stickers"], nlohmann::ordered_json::parse(R"(["Cat","Cat"])"));
  EXPECT_EQ(json["stickerLocalPositions"][0], nlohmann::ordered_json::parse(R"({"x":1.0,"y":0.5,"z":-2.0})"));
  std::vector<std::string> rotationMembers;
  for (const auto& item : json["stickerLocalRotations"][1].items()) rotationMembers.push_back(item.key());
  EXPECT_EQ(rotationMembers, (std::vector<std::string>{"x", "y", "z", "w"}));
  // The second sticker is turned 90 degrees about y, so its y part is sin 45, about 0.707. The
  // quaternion constructor takes w first, while the saved members end with w.
  EXPECT_NEAR(json["stickerLocalRotations"][1]["y"].get<float>(), std::sqrt(0.5f), 1e-6f);
}

TEST_F(StickingSurfaceTest, SurfacesKeepSeparateListsUnderTheirOwnKeys) {
  StickingSurface& first = MakeSurface("Room1");
  StickingSurface& second = MakeSurface("Room2");
  Stick(first, "Cat", vec3(0), quat(1, 0, 0, 0));
  EXPECT_EQ(second.StickersCount(), 0);
  EXPECT_TRUE(store().HasKey("SURFACE_STATERoom1"));
  EXPECT_FALSE(store().HasKey("SURFACE_STATERoom2"));
}

TEST_F(StickingSurfaceTest, AStoredStateIsReadBackOnCreation) {
  StickingSurface& surface = MakeSurface("Room1");
  Stick(surface, "Cat", vec3(1, 2, 3), Engine::AngleAxis(30, vec3(0, 0, 1)));
  Stick(surface, "Duck", vec3(-1, 0, 0.5f), quat(1, 0, 0, 0));
  Stick(surface, "Sun", vec3(0.25f, 0, 0), Engine::AngleAxis(-45, vec3(0, 1, 0)));
  const StickingSurface::SurfaceState saved = surface.State();

  StickingSurface& reloaded = MakeSurface("Room1");
  ASSERT_EQ(reloaded.StickersCount(), 3);
  EXPECT_EQ(reloaded.State().stickers, saved.stickers);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(glm::distance(reloaded.State().stickerLocalPositions[i], saved.stickerLocalPositions[i]), 0,
                1e-6f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(reloaded.State().stickerLocalRotations[i], saved.stickerLocalRotations[i])),
                1, 1e-6f);
  }
}

TEST_F(StickingSurfaceTest, ARestartRebuildsLowDetailModelsAtTheStoredPoses) {
  StickingSurface& surface = MakeSurface("Room1", 0.4f);
  const std::vector<vec3> positions = {vec3(1, 0, 2), vec3(-1, 0, 0.5f), vec3(0.25f, 0, -1)};
  const std::vector<quat> rotations = {Engine::AngleAxis(30, vec3(0, 1, 0)), quat(1, 0, 0, 0),
                                       Engine::AngleAxis(-80, vec3(0, 1, 0))};
  const std::vector<std::string> names = {"Cat", "Duck", "Cat"};
  for (int i = 0; i < 3; ++i) Stick(surface, names[i], positions[i], rotations[i]);
  // Destroys the surface and its stickers but leaves the store, so what appears below is built
  // from the saved text alone.
  scene().Clear();

  StickingSurface& reloaded = MakeSurface("Room1", 0.4f);
  Engine::GameObject* wall = &reloaded.gameObject();
  ASSERT_EQ(wall->transform().childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const Engine::Transform& sticker = *wall->transform().GetChild(i);
    EXPECT_EQ(sticker.gameObject().name, names[i] + "_Lowpoly(Clone)");
    EXPECT_EQ(sticker.localScale, vec3(0.4f));
    EXPECT_NEAR(glm::distance(sticker.localPosition, positions[i]), 0, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(sticker.localRotation, rotations[i])), 1, 1e-5f);
  }
}

TEST_F(StickingSurfaceTest, AnEmptyStoredStringMeansNoStickers) {
  store().SetString("SURFACE_STATERoom1", "");
  EXPECT_EQ(MakeSurface("Room1").StickersCount(), 0);
  // An empty string counts as no state and not as damage, so neither an error nor an unreadable
  // copy appears.
  EXPECT_TRUE(LogLines(LogLevel::Error).empty());
  EXPECT_FALSE(store().HasKey("SURFACE_STATERoom1_UNREADABLE"));
}

TEST_F(StickingSurfaceTest, ClearingWaitsTwoSecondsThenEmptiesTheSurfaceAndTheSave) {
  StickingSurface& surface = MakeSurface("Room1");
  Engine::Ref<Engine::GameObject> cat = &Stick(surface, "Cat", vec3(0), quat(1, 0, 0, 0));
  surface.ClearStickers();
  // 1.9 seconds is just short of the delay, and the next step brings the total to 2.05. Until then
  // the count stays as well, so the model and the state go together.
  StepFor(1.9f);
  EXPECT_TRUE(cat);
  EXPECT_EQ(surface.StickersCount(), 1);
  StepFor(0.15f);
  EXPECT_FALSE(cat);
  EXPECT_EQ(surface.StickersCount(), 0);
  EXPECT_EQ(store().GetString("SURFACE_STATERoom1"),
            R"({"stickers":[],"stickerLocalPositions":[],"stickerLocalRotations":[],"stickerLevels":[]})");
}

TEST_F(StickingSurfaceTest, AStickerOutsideTheSurfaceIsRefused) {
  StickingSurface& surface = MakeSurface("Room1");
  surface.StickSticker(*scene().CreateObject("Loose"));
  EXPECT_EQ(surface.StickersCount(), 0);
  ASSERT_EQ(LogLines(LogLevel::Error).size(), 1u);
}

TEST_F(StickingSurfaceTest, AnUnreadableStateKeepsItsCompleteEntriesAndTheOriginalText) {
  const std::string p = R"({"x":1,"y":2,"z":3})";
  const std::string r = R"({"x":0,"y":0,"z":0,"w":1})";
  struct Case {
    std::string stored;
    std::vector<std::string> kept;
  };
  // An entry survives only when its name, position and rotation at the same index are all usable.
  // In the third case two names and two rotations meet one position, so index 0 stays and Duck is
  // dropped; in the fourth no rotations exist, so nothing stays. A path or a number as a name,
  // 1e300 as a position, -1e7 (a valid float, but too far off) and 1e39 in a rotation (floats end
  // near 3.4e38) each drop just their own entry.
  const std::vector<Case> cases = {
      {"not json", {}},
      {R"(["Cat"])", {}},
      {R"({"stickers":["Cat","Duck"],"stickerLocalPositions":[)" + p + "],\"stickerLocalRotations\":[" + r +
           "," + r + "]}",
       {"Cat"}},
      {R"({"stickers":["Cat","Duck"],"stickerLocalPositions":[)" + p + "," + p + "]}", {}},
      {R"({"stickers":["../../etc/passwd","Duck"],"stickerLocalPositions":[)" + p + "," + p +
           "],\"stickerLocalRotations\":[" + r + "," + r + "]}",
       {"Duck"}},
      {R"({"stickers":[7,"Duck"],"stickerLocalPositions":[{"x":1},)" + p + "],\"stickerLocalRotations\":[" +
           r + "," + r + "]}",
       {"Duck"}},
      // Beyond a float's range, or beyond any room.
      {R"({"stickers":["Cat","Duck"],"stickerLocalPositions":[{"x":1e300,"y":0,"z":0},)" + p +
           "],\"stickerLocalRotations\":[" + r + "," + r + "]}",
       {"Duck"}},
      {R"({"stickers":["Cat","Duck"],"stickerLocalPositions":[{"x":0,"y":-1e7,"z":0},)" + p +
           "],\"stickerLocalRotations\":[" + r + "," + r + "]}",
       {"Duck"}},
      {R"({"stickers":["Cat","Duck"],"stickerLocalPositions":[)" + p + "," + p +
           "],\"stickerLocalRotations\":[{\"x\":1e39,\"y\":0,\"z\":0,\"w\":1}," + r + "]}",
       {"Duck"}},
  };
  for (const Case& c : cases) {
    store().SetString("SURFACE_STATERoom1", c.stored);
    const size_t errorsBefore = LogLines(LogLevel::Error).size();
    StickingSurface& surface = MakeSurface("Room1");
    EXPECT_EQ(surface.State().stickers, c.kept) << c.stored;
    EXPECT_GT(LogLines(LogLevel::Error).size(), errorsBefore) << c.stored;
    EXPECT_NE(LogLines(LogLevel::Error).back().find("SURFACE_STATERoom1"), std::string::npos);
    // The damaged text is copied aside on reading, while the main key stays untouched until
    // something is stuck.
    EXPECT_EQ(store().GetString("SURFACE_STATERoom1_UNREADABLE"), c.stored);
    EXPECT_EQ(store().GetString("SURFACE_STATERoom1"), c.stored)
        << "nothing is rewritten before a new sticker";
    // This rewrites the main key with the kept entries and the new one, so a case that kept one
    // name reloads as two. The copy must outlive the rewrite, or the dropped entries would be
    // lost.
    Stick(surface, "Sun", vec3(0), quat(1, 0, 0, 0));
    EXPECT_EQ(store().GetString("SURFACE_STATERoom1_UNREADABLE"), c.stored);
    EXPECT_EQ(MakeSurface("Room1").StickersCount(), static_cast<int>(c.kept.size()) + 1);
    store().DeleteAll();
  }
}

// A sticker goes on the wall before its colouring: when its level never completes (quit, or the game
// stopped), it must come off again, or playing the level again doubles it.
TEST_F(StickingSurfaceTest, StickersOfUnfinishedLevelsComeOffTheWallAndTheSave) {
  StickingSurface& surface = MakeSurface("Room1");
  Stick(surface, "Cat", vec3(0), quat(1, 0, 0, 0), 1);
  Stick(surface, "Duck", vec3(1, 0, 0), quat(1, 0, 0, 0), 2);
  // The argument is the highest level whose stickers stay: Cat at 1 is kept, Duck at 2 goes. The
  // save is rewritten in the same call, as the check below reads it without a step.
  surface.ForgetUnfinished(1);
  EXPECT_EQ(surface.State().stickers, std::vector<std::string>{"Cat"});
  EXPECT_EQ(nlohmann::json::parse(store().GetString("SURFACE_STATERoom1"))["stickers"],
            nlohmann::json::parse(R"(["Cat"])"));

  // After a restart the rebuilt model of an unfinished level goes too, whichever wakes first.
  Stick(surface, "Sun", vec3(-1, 0, 0), quat(1, 0, 0, 0), 2);
  scene().Clear();
  StickingSurface& reloaded = MakeSurface("Room1");
  ASSERT_EQ(reloaded.transform().childCount(), 2);
  reloaded.ForgetUnfinished(1);
  // The model's removal is checked after a frame, as destroying an object may take effect only
  // then.
  Step();
  EXPECT_EQ(reloaded.transform().childCount(), 1);
  EXPECT_EQ(reloaded.State().stickers, std::vector<std::string>{"Cat"});
  EXPECT_EQ(reloaded.State().stickerLevels, std::vector<int>{1});
}

TEST_F(StickingSurfaceTest, AStateSavedWithoutLevelsHoldsFinishedStickers) {
  store().SetString("SURFACE_STATERoom1",
                    R"({"stickers":["Cat"],"stickerLocalPositions":[{"x":0,"y":0,"z":0}],)"
                    R"("stickerLocalRotations":[{"x":0,"y":0,"z":0,"w":1}]})");
  StickingSurface& surface = MakeSurface("Room1");
  // A limit of 0 would drop a sticker of level 1 or above, so a missing level list must be read as
  // finished, and its absence is not treated as damage.
  surface.ForgetUnfinished(0);
  EXPECT_EQ(surface.StickersCount(), 1);
  EXPECT_FALSE(store().HasKey("SURFACE_STATERoom1_UNREADABLE"));
}

// A surface holds at most kMaxStickers; a stored state with more, or one too long to be a real wall's,
// is damage: it is read only as far as the bound (or not at all) and kept whole for mending.
TEST_F(StickingSurfaceTest, AStoredStateIsReadOnlyAsFarAsItsBounds) {
  StickingSurface::SurfaceState many;
  for (int i = 0; i < StickingSurface::kMaxStickers + 3; ++i) {
    many.stickers.push_back("Cat");
    many.stickerLocalPositions.emplace_back(0.001f * static_cast<float>(i), 0, 0);
    many.stickerLocalRotations.emplace_back(1, 0, 0, 0);
  }
  const std::string tooMany = StickingSurface::ToJson(many);
  // Valid JSON whose padding alone exceeds the length limit. Its lists are empty, so a count of 0
  // would be right even if it were read; the logged error and the unreadable copy tell that it was
  // rejected.
  const std::string tooLong =
      R"({"stickers":[],"stickerLocalPositions":[],"stickerLocalRotations":[],"x":")" +
      std::string(StickingSurface::kMaxStoredBytes, ' ') + "\"}";
  for (const auto& [stored, kept] :
       {std::pair{tooMany, StickingSurface::kMaxStickers}, std::pair{tooLong, 0}}) {
    store().SetString("SURFACE_STATERoom1", stored);
    const size_t errorsBefore = LogLines(LogLevel::Error).size();
    StickingSurface& surface = MakeSurface("Room1");
    EXPECT_EQ(surface.StickersCount(), kept);
    ASSERT_GT(LogLines(LogLevel::Error).size(), errorsBefore);
    EXPECT_NE(LogLines(LogLevel::Error).back().find("SURFACE_STATERoom1"), std::string::npos);
    EXPECT_EQ(store().GetString("SURFACE_STATERoom1_UNREADABLE"), stored);
    scene().Clear();
    store().DeleteAll();
  }
}

// A number where the surface's JSON should be is named; the surface starts empty and the number stays
// until a sticker is stuck.
TEST_F(StickingSurfaceTest, AStateOfTheWrongTypeIsNamedAndKeptUntilASticker) {
  store().SetInt("SURFACE_STATERoom1", 5);
  StickingSurface& surface = MakeSurface("Room1");
  EXPECT_EQ(surface.StickersCount(), 0);
  // Unlike damaged text, a value of another type is logged as a warning and not as an error.
  EXPECT_TRUE(Mentions(LogLevel::Warning, "SURFACE_STATERoom1"));
  EXPECT_EQ(store().GetInt("SURFACE_STATERoom1"), 5);
  Stick(surface, "Sun", vec3(0), quat(1, 0, 0, 0));
  EXPECT_EQ(MakeSurface("Room1").State().stickers, std::vector<std::string>{"Sun"});
}

}  // namespace

namespace {

// While one sticker is coloured the others fade, each layer of each, and come back afterwards; the
// one in hand never changes.
TEST_F(StickingSurfaceTest, DimmingFadesEveryOtherStickerAndBringsThemBack) {
  StickingSurface& surface = MakeSurface("Room1");
  std::vector<Engine::MeshRenderer*> renderers;
  for (const char* name : {"Cat", "Duck", "Sun"}) {
    Engine::GameObject& sticker = Stick(surface, name, vec3(0), quat(1, 0, 0, 0));
    auto* renderer = sticker.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials(
        {std::make_shared<Engine::Material>(), std::make_shared<Engine::Material>()});
    renderers.push_back(renderer);
  }
  const auto opacity = [&](size_t sticker, int layer) {
    return renderers[sticker]->materials()[layer]->color().a;
  };
  // Duck, at index 1, is the sticker left alone; the others go to opacity 0.2 within 0.4 seconds.
  surface.DimStickers(&renderers[1]->gameObject(), 0.2f, 0.4f);
  // This is half of the fade. The value is only bounded, so the test does not fix the curve; the
  // next step passes the end, at 0.5 seconds in all.
  StepFor(0.2f);
  EXPECT_GT(opacity(0, 0), 0.2f);
  EXPECT_LT(opacity(0, 0), 1.0f) << "fading";
  StepFor(0.3f);
  for (const size_t dimmed : {size_t{0}, size_t{2}}) {
    EXPECT_FLOAT_EQ(opacity(dimmed, 0), 0.2f);
    EXPECT_FLOAT_EQ(opacity(dimmed, 1), 0.2f);
  }
  EXPECT_FLOAT_EQ(opacity(1, 0), 1.0f) << "the sticker in hand";
  // With no sticker in hand all of them go to the given opacity, here back to 1.
  surface.DimStickers(nullptr, 1, 0.4f);
  StepFor(0.5f);
  for (size_t i = 0; i < renderers.size(); ++i) EXPECT_FLOAT_EQ(opacity(i, 1), 1.0f) << i;
}

}  // namespace

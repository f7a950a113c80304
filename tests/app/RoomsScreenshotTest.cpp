// The three rooms of the main scene in a real window, at the default 540×960 and a tall 1080×2340 phone
// shape, with the UI switched off so that only the rooms are drawn: every camera view of the rooms and
// every glide the game makes between them shows the rooms alone, never a pixel of the camera's clear
// colour, and the walls and the living room's floor come out in their palette colours under the
// light. With STICKER_ROOM_SHOTS set to a folder, every view is also written there to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"
#include "game/rewards/RoomOpening.h"
#include "kit/utilities/camera/KeloCamera.h"
#include "kit/utilities/camera/KeloCameraView.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr int kPaletteTolerance = 6;  // per channel, of 255: the palette survives the light
constexpr int kClearTolerance = 10;   // per channel: a pixel this near the clear colour shows the void
constexpr int kMoveSamples = 5;       // pictures along each glide between two views

struct Shape {
  int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.width << "x" << shape.height;
}

// A glide the game makes: from one view to another (views by their path in the scene).
struct Move {
  const char* from;
  const char* to;
};

// Every view a section, the home, the win or an opened room frames.
const char* const kViews[] = {"Room1/HomeView",     "Room1/StickerPoint/PeelingView",
                              "Room1/StickingView", "Room1/WinView",
                              "Room1/UnlockedView", "Room2/StickingView",
                              "Room2/UnlockedView", "Room2/SweepView",
                              "Room3/StickingView", "Room3/UnlockedView",
                              "Room3/SweepView"};

// The home to the table, the table to each wall, each wall to the win, the win to the home, the sweep
// into a room that just opened, and the flights of an upgrade's purchase from the home to the far
// corners of each room; the kitchen's glides pass through both archways.
const Move kMoves[] = {
    {"Room1/HomeView", "Room1/StickerPoint/PeelingView"},
    {"Room1/StickerPoint/PeelingView", "Room1/StickingView"},
    {"Room1/StickerPoint/PeelingView", "Room2/StickingView"},
    {"Room1/StickingView", "Room1/WinView"},
    {"Room2/StickingView", "Room1/WinView"},
    {"Room1/WinView", "Room1/HomeView"},
    {"Room1/WinView", "Room2/SweepView"},
    {"Room2/SweepView", "Room2/UnlockedView"},
    {"Room1/WinView", "Room1/StickerPoint/PeelingView"},
    {"Room2/CloseUp", "Room1/WinView"},
    {"Room1/HomeView", "Room1/UpgradeViews/HangingPlant"},
    {"Room1/HomeView", "Room2/UpgradeViews/Bed"},
    {"Room2/UpgradeViews/Clock", "Room1/HomeView"},
    {"Room1/StickerPoint/PeelingView", "Room3/StickingView"},
    {"Room3/StickingView", "Room1/WinView"},
    {"Room1/WinView", "Room3/SweepView"},
    {"Room3/SweepView", "Room3/UnlockedView"},
    {"Room3/CloseUp", "Room1/WinView"},
    {"Room1/HomeView", "Room3/UpgradeViews/Table"},
    {"Room1/HomeView", "Room3/UpgradeViews/Curtains"},
    {"Room3/UpgradeViews/Clock", "Room1/HomeView"},
};

// The main scene in a window of `shape` with the UI off, and what the tests ask of its frames.
class RoomsWindow : public ::testing::Test {
 protected:
  void Open(Shape shape) {
    shape_ = shape;
    if (const std::string why = window_.Open(shape.width, shape.height); !why.empty()) GTEST_SKIP() << why;
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    window_.Run(1.0f);  // the first level has started and its sticker lies on the table
    for (const auto& object : window_.scene().objects()) {
      for (Canvas* canvas : object->GetComponents<Canvas>()) canvas->SetEnabled(false);
    }
    camera_ = window_.scene().Find("Main Camera")->GetComponent<KeloUtilities::KeloCamera>();
    ASSERT_NE(camera_, nullptr);
    AddCloseUp();
  }

  // Views as the colouring frames a sticker in the top corner of the second and third rooms' stickers'
  // areas, close to the wall: the glide from there back to the first room starts nearest the wall.
  void AddCloseUp() {
    for (const char* room : {"Room2", "Room3"}) {
      GameObject* view = window_.scene().CreateObject("CloseUp", &window_.scene().Find(room)->transform());
      view->transform().localPosition = vec3(-1.3f, 2.7f, 2.5f);
      view->transform().localRotation = Euler(0, 180, 0);
      view->transform().localScale = vec3(0.7f, 0.7f, 1);
      view->AddComponent<KeloUtilities::KeloCameraView>();
    }
  }

  KeloUtilities::KeloCameraView* View(const std::string& path) {
    GameObject* object = window_.scene().Find(path);
    auto* view = object ? object->GetComponent<KeloUtilities::KeloCameraView>() : nullptr;
    EXPECT_NE(view, nullptr) << path;
    return view;
  }

  // The frame at `view`, framed at once.
  std::shared_ptr<Texture> FrameAt(const std::string& path) {
    KeloUtilities::KeloCameraView* view = View(path);
    if (!view) return nullptr;
    // A glide, however short, replaces the one the level may still be making.
    camera_->CoverView(view, 0, 0.01f);
    window_.runtime().Step(0.05f);
    window_.runtime().Step(0.05f);
    auto shot = window_.Frame();
    Keep(*shot, path);
    return shot;
  }

  // Writes the frame into STICKER_ROOM_SHOTS, when it names a folder.
  void Keep(const Texture& shot, std::string name) const {
    const char* folder = std::getenv("STICKER_ROOM_SHOTS");
    if (!folder || !*folder) return;
    std::replace(name.begin(), name.end(), '/', '-');
    std::filesystem::create_directories(folder);
    const std::string size = std::to_string(shape_.width) + "x" + std::to_string(shape_.height);
    shot.SavePng(std::filesystem::path(folder) / (size + "-" + name + ".png"));
  }

  // How many pixels show the camera's clear colour.
  static int ClearPixels(const Texture& shot) {
    const Color32 clear(Camera::main()->backgroundColor);
    return static_cast<int>(std::count_if(shot.pixels().begin(), shot.pixels().end(), [&](Color32 c) {
      return GameWindow::Near(c, clear, kClearTolerance);
    }));
  }

  // The middle value of each channel over the 9×9 pixels around `at`: the texture's grain averages out.
  static Color32 MedianAround(const Texture& shot, vec2 at) {
    std::vector<int> channels[3];
    for (int dy = -4; dy <= 4; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        const Color32 c = GameWindow::PixelAt(shot, at + vec2(dx, dy));
        channels[0].push_back(c.r);
        channels[1].push_back(c.g);
        channels[2].push_back(c.b);
      }
    }
    int middle[3];
    for (int i = 0; i < 3; ++i) {
      std::nth_element(channels[i].begin(), channels[i].begin() + 40, channels[i].end());
      middle[i] = channels[i][40];
    }
    return Color32(static_cast<uint8_t>(middle[0]), static_cast<uint8_t>(middle[1]),
                   static_cast<uint8_t>(middle[2]));
  }

  // The pixel of a world point where the main camera stands.
  static vec2 PixelOf(const GameObject& object, vec3 local) {
    return vec2(Camera::main()->WorldToScreenPoint(object.transform().TransformPoint(local)));
  }

  static void ExpectPalette(const Texture& shot, vec2 at, const char* hex, const char* what) {
    const Color32 got = MedianAround(shot, at);
    const Color32 want(Color::FromHex(hex));
    EXPECT_TRUE(GameWindow::Near(got, want, kPaletteTolerance))
        << what << " at " << at.x << "," << at.y << " reads (" << int(got.r) << "," << int(got.g) << ","
        << int(got.b) << "), not " << hex;
  }

  GameWindow window_;
  KeloUtilities::KeloCamera* camera_ = nullptr;
  Shape shape_{};
};

class RoomsScreenshotTest : public RoomsWindow, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override { Open(GetParam()); }
};

TEST_P(RoomsScreenshotTest, EveryViewShowsOnlyTheRooms) {
  std::vector<std::string> views(std::begin(kViews), std::end(kViews));
  // Where each upgrade's purchase flies the camera to watch it grow in.
  for (const char* room : {"Room1", "Room2", "Room3"}) {
    const Transform& upgradeViews = window_.scene().Find(std::string(room) + "/UpgradeViews")->transform();
    for (int i = 0; i < upgradeViews.childCount(); ++i)
      views.push_back(std::string(room) + "/UpgradeViews/" + upgradeViews.GetChild(i)->gameObject().name);
  }
  for (const std::string& view : views) {
    auto shot = FrameAt(view);
    ASSERT_TRUE(shot);
    EXPECT_EQ(ClearPixels(*shot), 0) << view;
  }
}

// Every glide in one window, one after the other: the scene loads once per shape.
TEST_P(RoomsScreenshotTest, EveryGlideStaysInsideTheRooms) {
  constexpr float kGlide = 1.5f;
  for (const Move& move : kMoves) {
    SCOPED_TRACE(std::string(move.from) + " to " + move.to);
    KeloUtilities::KeloCameraView* from = View(move.from);
    KeloUtilities::KeloCameraView* to = View(move.to);
    ASSERT_TRUE(from && to);
    camera_->CoverView(from, 0, 0.01f);
    window_.Run(0.05f);
    camera_->CoverView(to, 0, kGlide);
    for (int k = 1; k <= kMoveSamples; ++k) {
      // One frame a sample: the glide goes by the game clock, and the frames between would only cost.
      window_.runtime().Step(kGlide / (kMoveSamples + 1));
      auto shot = window_.Frame();
      ASSERT_TRUE(shot);
      const std::string name = std::string(move.from) + " to " + move.to + " " + std::to_string(k);
      EXPECT_EQ(ClearPixels(*shot), 0) << name;
      if (k == kMoveSamples / 2) Keep(*shot, name);
    }
  }
}

// The middle of the wall between the stickers' area and the furniture, and the floor in front of the
// table, under the home view's light.
TEST_P(RoomsScreenshotTest, TheWallsAndTheFloorKeepTheirPaletteColours) {
  struct Wall {
    const char* room;
    const char* view;
    const char* hex;
  };
  for (const Wall& wall :
       {Wall{"Room1", "Room1/HomeView", "#F8F0E3"}, Wall{"Room2", "Room2/UnlockedView", "#E7F1FB"},
        Wall{"Room3", "Room3/UnlockedView", "#EDF7EE"}}) {
    auto shot = FrameAt(wall.view);
    ASSERT_TRUE(shot);
    const GameObject& surface = *window_.scene().Find(std::string(wall.room) + "/Wall");
    ExpectPalette(*shot, PixelOf(surface, vec3(-0.8f, 0, 0.5f)), wall.hex, wall.room);
  }
  auto home = FrameAt("Room1/HomeView");
  ASSERT_TRUE(home);
  const GameObject& room = *window_.scene().Find("Room1");
  ExpectPalette(*home, PixelOf(room, vec3(-0.2f, 0, -2.8f)), "#C8A27A", "the floor");
}

// The second and third rooms' openings: the confetti fills the room's unlocked view with the palette's
// colours while the camera settles there.
TEST_P(RoomsScreenshotTest, EachRoomOpensUnderConfetti) {
  auto* opening = window_.scene().Find("RoomOpening")->GetComponent<RoomOpening>();
  ASSERT_NE(opening, nullptr);
  for (const int chapter : {1, 2}) {
    const std::string room = "Room" + std::to_string(chapter + 1);
    SCOPED_TRACE(room);
    auto plain = FrameAt(room + "/UnlockedView");
    ASSERT_TRUE(plain);
    opening->Celebrate(chapter);
    for (int k = 0; k < 5; ++k) window_.runtime().Step(0.1f);
    auto shot = window_.Frame();
    ASSERT_TRUE(shot);
    Keep(*shot, room + " opening");
    int changed = 0;
    for (size_t i = 0; i < shot->pixels().size(); ++i) {
      if (!GameWindow::Near(shot->pixels()[i], plain->pixels()[i], 40)) ++changed;
    }
    const int pixels = shape_.width * shape_.height;
    EXPECT_GT(changed, pixels / 400) << "confetti over the room";
    // The confetti falls and the sweep ends before the next room opens: a few long steps, no frames.
    for (int k = 0; k < 8; ++k) window_.runtime().Step(0.5f);
  }
}

const Shape kShapes[] = {{GameWindow::kWidth, GameWindow::kHeight}, {1080, 2340}};

INSTANTIATE_TEST_SUITE_P(PhoneShapes, RoomsScreenshotTest, ::testing::ValuesIn(kShapes));

}  // namespace
}  // namespace Engine::Testing

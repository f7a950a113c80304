// The game's own window on a real (virtual) display: letterboxed in portrait, where a click lands on
// the game's UI; remembered in the store; full screen on F11.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/KeptScreen.h"
#include "tests/support/VirtualDisplay.h"

namespace Engine {
namespace {

// 480x320 in window coordinates: a landscape window whose game area is 180x320 at x = 150.
constexpr int kWidth = 480, kHeight = 320;

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string why = display_.Start();
    if (!why.empty()) GTEST_SKIP() << why;
    Log::SetEchoMessages(false);
  }

  std::unique_ptr<SdlBackend> Open(bool remember) {
    WindowOptions options;
    options.title = "game window test";
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.letterbox = true;
    options.remember = remember;
    std::string error;
    auto backend = SdlBackend::Create(options, error);
    EXPECT_TRUE(backend) << error;
    return backend;
  }

  // Polls the window's events until `done` or a second has passed.
  static bool PollUntil(SdlBackend& backend, const std::function<bool()>& done) {
    for (int i = 0; i < 100 && !done(); ++i) {
      backend.PollEvents();
      SDL_Delay(10);
    }
    return done();
  }

  static void PushClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = x;
      event.button.y = y;
      SDL_PushEvent(&event);
    }
  }

  Testing::VirtualDisplay display_;
  Testing::KeptScreen screen_;  // the window sets the screen's size: the tests after these find it as it was
};

// Two buttons share the game's width; a click at window coordinates must reach the one drawn there,
// which only holds when the pointer is moved by the bar's width; a click on a bar reaches nothing.
TEST_F(GameWindowTest, AClickOnALetterboxedWindowLandsOnTheButtonDrawnUnderIt) {
  auto backend = Open(false);
  ASSERT_TRUE(backend);
  EXPECT_EQ(backend->gameArea(), (RectInt{150, 0, 180, 320}));
  Runtime runtime(RuntimeOptions{}, std::move(backend));
  EXPECT_EQ(Screen::width(), 180) << "the game sees only its area";
  EXPECT_EQ(Screen::height(), 320);
  Canvas* canvas = Testing::MakeCanvas(runtime.scene());
  int left = 0, right = 0;
  for (auto [x, clicks] : {std::pair{-270.0f, &left}, std::pair{270.0f, &right}}) {
    RectTransform* box =
        Testing::MakeBox(runtime.scene(), "Button", canvas->transform(), {x, 0}, {500, 1800});
    box->gameObject().AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
  }
  runtime.Run(1);
  struct Case {
    const char* name;
    int x;
    int left, right;  // the clicks each button has had after it
  };
  const Case cases[] = {
      {"the left button", 150 + 45, 1, 0},
      {"the right button", 150 + 135, 1, 1},
      {"the bar on the left", 60, 1, 1},
      {"the bar on the right", 420, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PushClick(c.x, kHeight / 2);
    runtime.Run(2);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
  }
}

TEST_F(GameWindowTest, TheWindowOpensWhereTheStoreSaysAndSavesWhereThePlayerPutsIt) {
  KeyValueStore store(":memory:");
  WindowPlacement left;
  left.width = 288;  // a 16:9 portrait: the game fills it
  left.height = 512;
  left.positioned = true;
  left.x = 40;
  left.y = 60;
  left.Write(store);
  auto backend = Open(true);
  ASSERT_TRUE(backend);
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) << "hidden until it knows where it goes";
  backend->UseStore(&store);
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
  int width = 0, height = 0, x = 0, y = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GetWindowPosition(window, &x, &y);
  EXPECT_EQ(width, 288);
  EXPECT_EQ(height, 512);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 60);
  EXPECT_EQ(backend->gameArea(), (RectInt{0, 0, 288, 512}));

  SDL_SetWindowSize(window, 360, 400);
  EXPECT_TRUE(PollUntil(*backend, [&] { return store.GetInt("window.width") == 360; }));
  EXPECT_EQ(store.GetInt("window.height"), 400);
  EXPECT_EQ(backend->gameArea(), (RectInt{67, 0, 225, 400})) << "letterboxed anew";
  // SDL tells no move it made itself: the event stands for the one a window manager sends.
  SDL_SetWindowPosition(window, 90, 70);
  SDL_Event moved{};
  moved.type = SDL_WINDOWEVENT;
  moved.window.event = SDL_WINDOWEVENT_MOVED;
  moved.window.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&moved);
  EXPECT_TRUE(PollUntil(*backend, [&] { return store.GetInt("window.x") == 90; }));
  EXPECT_EQ(store.GetInt("window.y"), 70);
  backend->UseStore(nullptr);
}

TEST_F(GameWindowTest, F11SwitchesFullScreenOnAndOffAndTheStoreRemembersIt) {
  KeyValueStore store(":memory:");
  auto backend = Open(true);
  ASSERT_TRUE(backend);
  backend->UseStore(&store);
  for (bool expected : {true, false}) {
    SCOPED_TRACE(expected ? "on" : "off");
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&event);
    backend->PollEvents();
    EXPECT_EQ(backend->fullscreen(), expected);
    EXPECT_EQ(store.GetInt("window.fullscreen", -1), expected ? 1 : 0);
  }
  backend->UseStore(nullptr);
}

}  // namespace
}  // namespace Engine

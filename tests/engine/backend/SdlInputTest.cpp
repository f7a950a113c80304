#include "engine/backend/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class SdlInputTest : public EngineFixture {};

// The key events as SDL delivers them, through a real frame: Escape and the phone's back key are the
// back action, letters are letter keys; a held key's repeats and other keys are neither.
TEST_F(SdlInputTest, EscapeTheBackKeyAndLettersArriveInTheNextFrame) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint8 repeat;
    bool back;
    char letter;  // the letter key down in the next frame, 0 for none
  };
  const Case cases[] = {
      {"Escape", SDLK_ESCAPE, 0, true, 0},
      {"back key", SDLK_AC_BACK, 0, true, 0},
      {"Escape held down", SDLK_ESCAPE, 1, false, 0},
      {"another key", SDLK_SPACE, 0, false, 0},
      {"G", SDLK_g, 0, false, 'g'},
      {"S held down", SDLK_s, 1, false, 0},
  };
  SdlInput input(nullptr);
  int raised = 0;
  Input::OnBackPressed().AddListener([&raised] { ++raised; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    raised = 0;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = c.key;
    event.key.repeat = c.repeat;
    EXPECT_TRUE(input.Handle(event));
    EXPECT_EQ(raised, 0) << "not before the frame starts";
    Step();
    EXPECT_EQ(Input::GetBackDown(), c.back);
    EXPECT_EQ(raised, c.back ? 1 : 0);
    for (char letter = 'a'; letter <= 'z'; ++letter) EXPECT_EQ(Input::GetKeyDown(letter), letter == c.letter);
    Step();
    EXPECT_FALSE(Input::GetBackDown());
    for (char letter = 'a'; letter <= 'z'; ++letter)
      EXPECT_FALSE(Input::GetKeyDown(letter)) << "one frame only";
  }
}

}  // namespace
}  // namespace Engine::Testing

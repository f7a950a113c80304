#include "engine/backend/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class SdlInputTest : public EngineFixture {};

// The key events as SDL delivers them, through a real frame: Escape and the phone's back key are the
// back action; a held key's repeats and other keys are not.
TEST_F(SdlInputTest, EscapeAndTheBackKeyRaiseTheBackActionInTheNextFrame) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint8 repeat;
    bool back;
  };
  const Case cases[] = {
      {"Escape", SDLK_ESCAPE, 0, true},
      {"back key", SDLK_AC_BACK, 0, true},
      {"Escape held down", SDLK_ESCAPE, 1, false},
      {"another key", SDLK_SPACE, 0, false},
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
    Step();
    EXPECT_FALSE(Input::GetBackDown());
  }
}

}  // namespace
}  // namespace Engine::Testing

// Types a text into a UI label letter by letter, with a click for each frame that adds letters. A
// component on the label's object; it owns only the handle of its typing, and it leaves the label
// as it was until the first letter. Letters follow game time, so the typing keeps its pace at any
// frame rate and stands still while the game's clock is stopped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace KeloCasualGameKit {

class Typewriter : public Engine::ComponentOf<Typewriter> {
 public:
  std::string textToType;  // UTF-8; each letter is one Unicode character
  bool playOnStart = true;
  float startAfter = 0;                         // seconds before the first letter
  float durationBetweenLetters = 0.025f;        // seconds from one letter to the next
  std::shared_ptr<Engine::AudioClip> clickSFX;  // through the UI sound player, at volume 1; none: quiet
  Engine::Ref<Engine::Text> uiText;             // none: the label on this object, found when first active
  std::string curText;                          // what has been typed so far

  // (Re)starts typing from the first letter, after startAfter.
  void StartTyping();
  bool IsTyping() const { return typingEnum.IsRunning(); }

  // The letters of UTF-8 `text`: each character's bytes together (a stray byte alone).
  static std::vector<std::string> Letters(const std::string& text);

 protected:
  void Start() override;

 private:
  Engine::Routine Typing();
  // Letters due `elapsed` seconds after the first one, of `count`.
  size_t LettersDue(float elapsed, size_t count) const;

  Engine::RoutineHandle typingEnum;
};

}  // namespace KeloCasualGameKit

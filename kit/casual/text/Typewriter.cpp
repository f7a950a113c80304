#include "kit/casual/text/Typewriter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/utilities/timing/Yielders.h"
#include "platform/UiSoundPlayer.h"

namespace KeloCasualGameKit {

void Typewriter::Start() {
  if (!uiText) uiText = gameObject().GetComponent<Engine::Text>();
  if (!uiText) {
    Engine::Log::Error("Typewriter '" + gameObject().name +
                       "' has no label to type into: put it on a Text or set its uiText");
  }
  if (playOnStart) StartTyping();
}

void Typewriter::StartTyping() {
  StopRoutine(typingEnum);
  typingEnum = StartRoutine(Typing());
}

std::vector<std::string> Typewriter::Letters(const std::string& text) {
  std::vector<std::string> letters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut short, or continuation bytes that follow nothing, go one byte at a time.
    for (size_t k = 1; k < length; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 1;
    }
    letters.push_back(text.substr(i, length));
    i += length;
  }
  return letters;
}

size_t Typewriter::LettersDue(float elapsed, size_t count) const {
  if (!(durationBetweenLetters > 0)) return count;
  // A hair of slack, so that a letter due exactly now is not put off by rounding of the clock.
  const double due = std::floor(elapsed / durationBetweenLetters + 1e-4) + 1;
  return static_cast<size_t>(std::min(due, static_cast<double>(count)));
}

Engine::Routine Typewriter::Typing() {
  curText.clear();
  co_await KeloUtilities::Yielders::GetWaitForSeconds(startAfter);
  const std::vector<std::string> letters = Letters(textToType);
  const float start = Engine::Time::time();
  size_t typed = 0;
  while (typed < letters.size()) {
    // A frame longer than the gap between letters types every letter that fell due in it.
    const size_t due = LettersDue(Engine::Time::time() - start, letters.size());
    if (due > typed) {
      for (; typed < due; ++typed) curText += letters[typed];
      if (uiText) uiText->text = curText;
      UiSoundPlayer::Play(clickSFX, 1);
    }
    if (typed < letters.size()) co_await Engine::NextFrame{};
  }
  // Typing ends with the gap that follows the last letter.
  const float end = start + durationBetweenLetters * static_cast<float>(letters.size());
  while (Engine::Time::time() < end) co_await Engine::NextFrame{};
}

}  // namespace KeloCasualGameKit

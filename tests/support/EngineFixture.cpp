#include "tests/support/EngineFixture.h"

#include <algorithm>

namespace Engine::Testing {

EngineFixture::EngineFixture() {
  Log::SetEchoMessages(false);
  logListener_ =
      Log::AddListener([this](LogLevel level, const std::string& text) { log_.emplace_back(level, text); });
  runtime_ = std::make_unique<Runtime>(RuntimeOptions{});
}

EngineFixture::~EngineFixture() {
  runtime_.reset();
  Log::RemoveListener(logListener_);
}

void EngineFixture::Step(float seconds, int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Step(seconds);
}

void EngineFixture::StepFor(float seconds, float step) {
  const float end = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() + step * 0.5f < end) runtime_->Step(step);
}

void EngineFixture::Press(vec2 position, PointerSource source, int finger) {
  Input::QueueEvent({PointerAction::Press, position, source, finger});
}

void EngineFixture::Move(vec2 position, PointerSource source, int finger) {
  Input::QueueEvent({PointerAction::Move, position, source, finger});
}

void EngineFixture::Release(vec2 position, PointerSource source, int finger) {
  Input::QueueEvent({PointerAction::Release, position, source, finger});
}

void EngineFixture::Tap(vec2 position, PointerSource source, int finger) {
  Press(position, source, finger);
  Step();
  Release(position, source, finger);
  Step();
}

std::vector<std::string> EngineFixture::LogLines(LogLevel level) const {
  std::vector<std::string> lines;
  for (const auto& [lineLevel, text] : log_) {
    if (lineLevel == level) lines.push_back(text);
  }
  return lines;
}

bool EngineFixture::Logged(LogLevel level, const std::string& text) const {
  const auto lines = LogLines(level);
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

bool EngineFixture::Mentions(LogLevel level, const std::string& part) const {
  for (const std::string& line : LogLines(level)) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Engine::Testing

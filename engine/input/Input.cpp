/*
 * Collects pointer, back and key events in static queues and turns them into one frame's input
 * when BeginFrame runs. Each pointer event updates the touch list if it came from a finger, then
 * the primary pointer, which follows one press at a time. An event queued after BeginFrame waits
 * for the next call, so the queries give steady answers in between.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return Touch{};
  return touches_[static_cast<size_t>(index)];
}

void Input::QueueEvent(const PointerEvent& event) {
  queue_.push_back(event);
}

FrameInput Input::TakeQueued() {
  FrameInput input{std::move(queue_), backQueued_, keysQueued_};
  // A moved-from vector has no guaranteed content, so clear() makes sure the next frame starts
  // with an empty queue.
  queue_.clear();
  backQueued_ = false;
  keysQueued_ = 0;
  return input;
}

void Input::Queue(const FrameInput& input) {
  queue_.insert(queue_.end(), input.pointer.begin(), input.pointer.end());
  backQueued_ = backQueued_ || input.back;
  // Only bits 0 to 25 have a letter; anything higher is dropped.
  keysQueued_ |= input.keys & ((1u << 26) - 1);
}

void Input::BeginFrame() {
  pressedThisFrame_ = releasedThisFrame_ = false;
  // Touches that ended last frame leave; the rest stand still unless an event moves them.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = vec2(0);
  }
  const auto events = std::move(queue_);
  queue_.clear();
  for (const PointerEvent& event : events) Apply(event);
  backThisFrame_ = backQueued_;
  backQueued_ = false;
  keysThisFrame_ = keysQueued_;
  keysQueued_ = 0;
  // Raised last, so listeners already see this frame's pointers and keys; a back action they queue
  // waits for the next frame.
  if (backThisFrame_) onBackPressed_.Invoke();
}

void Input::Reset() {
  queue_.clear();
  touches_.clear();
  position_ = vec2(0);
  primaryFinger_ = -1;
  pressedThisFrame_ = releasedThisFrame_ = held_ = false;
  backQueued_ = backThisFrame_ = false;
  keysQueued_ = keysThisFrame_ = 0;
  // Subscribers are dropped too and must register again after a reset.
  onBackPressed_.RemoveAllListeners();
}

namespace {

// The key's bit, or 0 for a character that is not a letter.
uint32_t LetterBit(char letter) {
  // Both cases share a bit: 'C' and 'c' give 1 << 2.
  const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  return lower >= 'a' && lower <= 'z' ? 1u << (lower - 'a') : 0u;
}

}  // namespace

bool Input::GetKeyDown(char letter) {
  return (keysThisFrame_ & LetterBit(letter)) != 0;
}

void Input::QueueKey(char letter) {
  keysQueued_ |= LetterBit(letter);
}

void Input::Apply(const PointerEvent& event) {
  if (event.source == PointerSource::Touch) ApplyToTouches(event);
  ApplyToPrimary(event);
}

void Input::ApplyToPrimary(const PointerEvent& event) {
  const bool isTouch = event.source == PointerSource::Touch;
  // Only the pointer that went down first drives the primary pointer until it is released.
  if (held_ && (source_ != event.source || (isTouch && event.fingerId != primaryFinger_))) return;
  switch (event.action) {
    case PointerAction::Press:
      if (held_) return;
      held_ = pressedThisFrame_ = true;
      source_ = event.source;
      primaryFinger_ = isTouch ? event.fingerId : -1;
      break;
    case PointerAction::Release:
    case PointerAction::Cancel:
      if (!held_) return;
      held_ = false;
      // The pressed flag stays set, so a press and release within one frame report both while
      // held_ ends false.
      releasedThisFrame_ = true;
      primaryFinger_ = -1;
      break;
    case PointerAction::Move:
      break;
  }
  // Moves get here even with nothing held, so a hovering mouse still updates the position.
  position_ = event.position;
}

void Input::ApplyToTouches(const PointerEvent& event) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.fingerId == event.fingerId; });
  if (event.action == PointerAction::Press) {
    if (it == touches_.end()) {
      touches_.push_back({event.fingerId, event.position, vec2(0), TouchPhase::Began});
    } else {
      *it = {event.fingerId, event.position, vec2(0), TouchPhase::Began};
    }
    return;
  }
  if (it == touches_.end()) return;
  // Several moves in a frame add up: x going 10, 14, 20 gives a delta of 10.
  it->deltaPosition += event.position - it->position;
  it->position = event.position;
  if (event.action == PointerAction::Release) it->phase = TouchPhase::Ended;
  if (event.action == PointerAction::Cancel) it->phase = TouchPhase::Canceled;
  // A touch that begins and moves in the same frame stays Began, so its start is still reported.
  if (event.action == PointerAction::Move && it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
}

}  // namespace Engine

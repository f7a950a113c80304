// Pointer input of one frame: the primary pointer (mouse button 0 or the first finger) and the touches.
// Backends and tests queue raw events at any time; the runtime applies them at the start of a frame, so
// the state does not change within a frame. Positions are pixels from the bottom-left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace Engine {

enum class PointerSource { Mouse, Touch };
enum class PointerAction { Press, Move, Release, Cancel };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerEvent {
  PointerAction action = PointerAction::Press;
  vec2 position{0};
  PointerSource source = PointerSource::Mouse;
  int fingerId = 0;  // touches only
};

// Everything queued for one frame: what a recording keeps and a replay queues again.
struct FrameInput {
  std::vector<PointerEvent> pointer;
  bool back = false;
  uint32_t keys = 0;  // bit n: letter 'a' + n
  bool empty() const { return pointer.empty() && !back && keys == 0; }
};

struct Touch {
  int fingerId = 0;
  vec2 position{0};
  vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // The primary pointer.
  static bool GetPointerDown() { return pressedThisFrame_; }  // went down this frame
  static bool GetPointerUp() { return releasedThisFrame_; }   // went up this frame
  static bool GetPointer() { return held_; }                  // is down now
  static vec2 pointerPosition() { return position_; }         // pixels, bottom-left origin
  static PointerSource pointerSource() { return source_; }

  static int touchCount() { return static_cast<int>(touches_.size()); }
  static Touch GetTouch(int index);  // a default touch when out of range

  // The back action (Escape, or the phone's back key): true in the frame it arrived.
  static bool GetBackDown() { return backThisFrame_; }
  // Raised at the start of the frame in which the back action arrived, before any Update.
  static Event<>& OnBackPressed() { return onBackPressed_; }

  // A letter key of a desktop keyboard, 'a' to 'z' (either case): true in the frame it went down.
  // Meant for debugging keys; a phone has none.
  static bool GetKeyDown(char letter);

  static void QueueEvent(const PointerEvent& event);
  static void QueueBack() { backQueued_ = true; }
  static void QueueKey(char letter);  // a letter that is not 'a' to 'z' is ignored
  // What is queued for the next frame, taken out of the queue (a recorder queues it again, a replay
  // drops it for the recorded input).
  static FrameInput TakeQueued();
  static void Queue(const FrameInput& input);
  // Runtime only: applies the queued events as this frame's input.
  static void BeginFrame();
  static void Reset();

 private:
  static void Apply(const PointerEvent& event);
  static void ApplyToPrimary(const PointerEvent& event);
  static void ApplyToTouches(const PointerEvent& event);

  static inline std::vector<PointerEvent> queue_;
  static inline std::vector<Touch> touches_;
  static inline vec2 position_{0};
  static inline PointerSource source_ = PointerSource::Mouse;
  static inline int primaryFinger_ = -1;  // the finger that drives the primary pointer, -1 for none
  static inline bool pressedThisFrame_ = false;
  static inline bool releasedThisFrame_ = false;
  static inline bool held_ = false;
  static inline bool backQueued_ = false;
  static inline bool backThisFrame_ = false;
  static inline uint32_t keysQueued_ = 0;  // bit n: letter 'a' + n
  static inline uint32_t keysThisFrame_ = 0;
  static inline Event<> onBackPressed_;
};

}  // namespace Engine

// What a widget that reacts to the primary pointer offers the UI event system: presses (down, up,
// click) and drags (begin, move, end). Implemented by buttons, sliders and scroll views next to their
// component base. Handlers are called only by UiEventSystem, at the start of a frame.
#pragma once

#include "engine/math/Math.h"

namespace Engine {

struct UiPointer {
  vec2 position{0};       // pixels, bottom-left origin
  vec2 pressPosition{0};  // pixels where the press began
  vec2 delta{0};          // pixels moved since the last frame
};

class UiPointerTarget {
 public:
  virtual ~UiPointerTarget() = default;
  // Whether this kind of widget takes presses, and drags; the nearest one above the hit graphic gets them.
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }

  virtual void OnPointerDown(const UiPointer&) {}
  // The press ended: released, or taken over by a drag of another widget.
  virtual void OnPointerUp(const UiPointer&) {}
  // Released over the same widget that was pressed, without a drag in between.
  virtual void OnPointerClick(const UiPointer&) {}
  virtual void OnBeginDrag(const UiPointer&) {}
  virtual void OnDrag(const UiPointer&) {}
  virtual void OnEndDrag(const UiPointer&) {}
};

}  // namespace Engine

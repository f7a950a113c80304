/*
 * Snaps a scroll view to evenly spaced pages. Pages lie pageWidth apart on the normalised 0 to 1
 * scroll range: five pages give 0.25, so page index 3 rests at 0.75. Initialize hooks the view's
 * drag events; a drag stops the running move, and its end picks a page and goes through GoToPage,
 * which moves there at once or by a routine. curPageIndex is the page aimed at, so it changes
 * before the view arrives.
 */
#include "kit/utilities/paging/PagedScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "kit/utilities/easing/MotionEquations.h"

namespace KeloUtilities {

void PagedScrollRect::Awake() {
  if (!initialized) Initialize();
}

float PagedScrollRect::scrollValue() const {
  if (!scrollRect) return 0;
  return scrollDirection == ScrollDirection::Vertical ? scrollRect->verticalNormalizedPosition()
                                                      : scrollRect->horizontalNormalizedPosition();
}

void PagedScrollRect::SetScrollValue(float value) {
  if (!scrollRect) return;
  if (scrollDirection == ScrollDirection::Vertical) {
    scrollRect->SetVerticalNormalizedPosition(value);
  } else {
    scrollRect->SetHorizontalNormalizedPosition(value);
  }
}

void PagedScrollRect::Initialize() {
  // Replacing the event drops its listeners, so subscribe after Initialize has run.
  OnPageChanged = Engine::IntEvent();
  if (Engine::ScrollRect* previous = scrollRect.get()) {
    // Without this removal, a second Initialize on the same view would handle each drag twice.
    previous->onBeginDrag.RemoveListener(beginDragListener_);
    previous->onEndDrag.RemoveListener(endDragListener_);
  }
  scrollRect = gameObject().GetComponent<Engine::ScrollRect>();
  if (Engine::ScrollRect* view = scrollRect.get()) {
    beginDragListener_ = view->onBeginDrag.AddListener(this, &PagedScrollRect::OnBeginDrag);
    endDragListener_ = view->onEndDrag.AddListener(this, &PagedScrollRect::OnEndDrag);
  } else {
    Engine::Log::Error("PagedScrollRect on '" + gameObject().name +
                       "' needs a ScrollRect on the same object");
  }
  if (pagesCount < 2) {
    // One page has no distance to the next; every page position is then 0 instead of a division by 0.
    Engine::Log::Error("PagedScrollRect on '" + gameObject().name + "' has " + std::to_string(pagesCount) +
                       " pages: it needs at least 2");
  }
  pageWidth = pagesCount < 2 ? 0 : 1.0f / static_cast<float>(pagesCount - 1);
  if (forceStartPage) {
    if (startPageNumber > pagesCount || startPageNumber <= 0) {
      Engine::Log::Error(
          "The start page number is out of range. Make sure it's greater than zero and less than or equal to "
          "the "
          "total pages count.");
    } else {
      curPageIndex = startPageNumber - 1;
    }
    // Also runs when the start page was rejected; the view then goes to the curPageIndex it
    // already had.
    SetScrollValue(pageWidth * static_cast<float>(curPageIndex));
  }
  initialized = true;
}

void PagedScrollRect::SetPagesCount(int count) {
  if (count < 2) {
    Engine::Log::Error("PagedScrollRect on '" + gameObject().name + "' cannot have " + std::to_string(count) +
                       " pages: it needs at least 2");
    return;
  }
  pagesCount = count;
  pageWidth = 1.0f / static_cast<float>(pagesCount - 1);
  // Shrinking from five pages to three while on index 4 gives index 2, width 0.5 and scroll value
  // 1. OnPageChanged is not raised for this.
  curPageIndex = std::min(curPageIndex, pagesCount - 1);
  StopRoutine(movingToCurPageEnum);
  SetScrollValue(pageWidth * static_cast<float>(curPageIndex));
}

void PagedScrollRect::GoToPage(int pageIndex, bool immediate) {
  if (pageIndex < 0 || pageIndex >= pagesCount) {
    Engine::Log::Error(
        "The page index is out of range. Make sure it's greater than or equal to zero and less than the "
        "total "
        "pages count.");
    return;
  }
  const int previous = curPageIndex;
  // Set before the routine starts, because MovingToCurrentPage reads its target from it.
  curPageIndex = pageIndex;
  StopRoutine(movingToCurPageEnum);
  if (immediate) {
    SetScrollValue(pageWidth * static_cast<float>(curPageIndex));
  } else {
    movingToCurPageEnum = StartRoutine(MovingToCurrentPage());
  }
  // Raised last, so listeners see the new index, and while an animated move may still be under
  // way. Going to the current page again only scrolls back to it.
  if (curPageIndex != previous) OnPageChanged.Invoke(curPageIndex);
}

void PagedScrollRect::GoToNextPage() {
  if (curPageIndex + 1 < pagesCount) GoToPage(curPageIndex + 1);
}

void PagedScrollRect::GoToPreviousPage() {
  if (curPageIndex - 1 >= 0) GoToPage(curPageIndex - 1);
}

void PagedScrollRect::OnBeginDrag() {
  // Otherwise the routine would keep setting the scroll value against the user's drag.
  StopRoutine(movingToCurPageEnum);
}

void PagedScrollRect::OnEndDrag() {
  GoToPage(ChoosePageAfterDrag());
}

int PagedScrollRect::ChoosePageAfterDrag() const {
  if (pageWidth <= 0) return curPageIndex;
  // The drag in pages, signed. With width 0.25, index 1 and scroll value 0.65, it is 2.6 - 1 =
  // 1.6.
  const float offset = scrollValue() / pageWidth - static_cast<float>(curPageIndex);
  const int direction = offset >= 0 ? 1 : -1;
  const float dragged = std::abs(offset);
  int pages = 0;
  if (dragged < pageChangePercentage) {
    pages = 0;
  } else if (dragged <= 1) {
    pages = 1;
  } else {
    const float whole = std::floor(dragged);
    // Past one page, the whole pages count and the rest adds one more if it reaches the threshold:
    // at 0.5, a drag of 1.6 moves two pages, from index 1 to 3.
    pages = static_cast<int>(whole) + (dragged - whole >= pageChangePercentage ? 1 : 0);
  }
  // Scrolling beyond either end stays on the first or last page.
  return std::clamp(curPageIndex + direction * pages, 0, pagesCount - 1);
}

Engine::Routine PagedScrollRect::MovingToCurrentPage() {
  const float start = Engine::Time::time();
  const float end = start + changingPageDuration;
  const float from = scrollValue();
  const float target = pageWidth * static_cast<float>(curPageIndex);
  // A duration of 0 skips the loop, so the division by it is never reached and the view jumps to
  // the target.
  while (Engine::Time::time() < end) {
    const float t = (Engine::Time::time() - start) / changingPageDuration;
    SetScrollValue(from + (target - from) * MotionEquations::EaseOut(t, 2));
    co_await Engine::NextFrame{};
  }
  // The last frame in the loop falls short of the end, so the exact page position is set here.
  SetScrollValue(target);
}

}  // namespace KeloUtilities

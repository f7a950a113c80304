// Turns the scroll view on the same object into a paged one: a fixed number of equally spaced pages,
// a drag that ends between pages snaps to one chosen by how far it went, and code can jump or glide to
// any page. Owned by its object next to the scroll view; it moves the view's position and nothing else.
// The content must hold exactly pagesCount pages: the component does not count them.
#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ScrollRect;
}

namespace KeloUtilities {

enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

class PagedScrollRect : public Engine::ComponentOf<PagedScrollRect> {
 public:
  int pagesCount = 5;  // at least 2
  ScrollDirection scrollDirection = ScrollDirection::Horizontal;
  float pageChangePercentage = 0.25f;  // fraction of a page a drag must cover to leave the page
  float changingPageDuration = 0.25f;  // seconds of game time for a glide to a page
  bool forceStartPage = false;
  int startPageNumber = 1;  // one-based

  Engine::IntEvent OnPageChanged;  // the new page index, raised when the page changes
  bool initialized = false;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  float pageWidth = 0;  // the normalised scroll distance between two pages
  int curPageIndex = 0;
  Engine::RoutineHandle movingToCurPageEnum;

  // The scroll view's normalised position along the scroll direction.
  float scrollValue() const;
  void SetScrollValue(float value);

  // Takes the scroll view and places the start page; also run on creation when not yet done.
  void Initialize();
  // A page was added to or taken from the content's end: the current page stays where it is, and the
  // listeners of OnPageChanged stay (Initialize would drop them). At least 2.
  void SetPagesCount(int count);
  void GoToPage(int pageIndex, bool immediate = false);
  void GoToNextPage();
  void GoToPreviousPage();
  // Drag handlers, called by the scroll view's drag events.
  void OnBeginDrag();
  void OnEndDrag();
  // The page a drag that ended at the current scroll value chooses, clamped to the pages.
  int ChoosePageAfterDrag() const;

 protected:
  void Awake() override;

 private:
  Engine::Routine MovingToCurrentPage();

  uint64_t beginDragListener_ = 0;
  uint64_t endDragListener_ = 0;
};

}  // namespace KeloUtilities

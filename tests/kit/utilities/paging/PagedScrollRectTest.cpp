/*
 * Tests a paged scroll view by running it on a real scroll view: jumps, glides, drags, start pages
 * and changes of the page count. The fixture builds a five-page view, collects the page-changed
 * events in a list and can end a drag at a chosen distance. Scroll positions run from 0 to 1, so
 * page i of n sits at i / (n - 1), which puts the five pages 0.25 apart. Build has to run before a
 * test uses the fixture's view or component, since both pointers are null until then.
 */
#include "kit/utilities/paging/PagedScrollRect.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/EngineFixture.h"

namespace KeloUtilities {
namespace {

using Engine::vec2;

const char* const kPageIndexError =
    "The page index is out of range. Make sure it's greater than or equal to zero and less than the total "
    "pages "
    "count.";
const char* const kStartPageError =
    "The start page number is out of range. Make sure it's greater than zero and less than or equal to the "
    "total "
    "pages count.";

class PagedScrollRectTest : public Engine::Testing::EngineFixture {
 protected:
  // The finger-drag test relies on this size for its pixel positions: here the 800-unit view is
  // 400 pixels wide.
  PagedScrollRectTest() { Engine::Screen::Set(540, 960); }

  // Five pages of 800 units in a view 800 wide, centred on the screen, like the level selection.
  PagedScrollRect* Build(bool forceStartPage = false, int startPage = 1) {
    Engine::GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    view = Engine::UiFactory::CreateScrollView(canvas->transform(), "Packs", {vec2(0.5f), {800, 800}},
                                               {4000, 800}, Engine::kWhite);
    view->vertical = false;
    {
      // Fields first, as the content loader sets them, then the component wakes and initialises.
      Engine::Scene::ConstructionScope scope(scene());
      paged = view->gameObject().AddComponent<PagedScrollRect>();
      paged->forceStartPage = forceStartPage;
      paged->startPageNumber = startPage;
    }
    paged->OnPageChanged.AddListener([this](int page) { changes.push_back(page); });
    return paged;
  }

  // Ends a drag that left the scroll view `pages` pages away from the current page.
  void EndDragAfter(float pages) {
    // Converts pages to the 0 to 1 scroll range: 1.3 pages on from page 1 is 0.25 * 2.3 = 0.575.
    // The target may lie past an end, as 3.5 pages on from page 1 gives 1.125.
    paged->SetScrollValue(paged->pageWidth * (static_cast<float>(paged->curPageIndex) + pages));
    paged->OnEndDrag();
  }

  Engine::ScrollRect* view = nullptr;
  PagedScrollRect* paged = nullptr;
  std::vector<int> changes;
};

TEST_F(PagedScrollRectTest, DragDistanceChoosesThePage) {
  struct Case {
    float pages;
    int from;
    int to;
  };
  // The part of a page left over turns one more page once it passes a threshold between 0.2 and
  // 0.3: from page 1, a drag of 1.2 pages ends on 2 but 1.3 ends on 3. The result is held to the
  // existing pages, so 3.5 from page 1 stops at 4 and -1.3 stops at 0.
  const Case cases[] = {
      {0.2f, 1, 1},  {0.3f, 1, 2}, {1.2f, 1, 2}, {1.3f, 1, 3}, {-0.2f, 2, 2}, {-0.3f, 2, 1},
      {-1.3f, 3, 1}, {1.0f, 1, 2}, {2.0f, 1, 3}, {3.5f, 1, 4}, {-1.3f, 1, 0}, {0.9f, 4, 4},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pages << " pages from page " << c.from);
    // The instant jump gives each case its own start page, wherever the case before it ended.
    paged->GoToPage(c.from, true);
    EndDragAfter(c.pages);
    EXPECT_EQ(paged->curPageIndex, c.to);
    // The index is already final at the release; the position needs the 0.25 second glide, which
    // half a second outlasts.
    StepFor(0.5f);
    EXPECT_NEAR(paged->scrollValue(), paged->pageWidth * static_cast<float>(c.to), 1e-5f);
  }
}

TEST_F(PagedScrollRectTest, JumpsRaiseThePageEventOnlyOnChange) {
  Build();
  paged->GoToPage(2, true);
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0.5f);
  // Asking for the page already shown raises no second event.
  paged->GoToPage(2);
  EXPECT_EQ(changes, std::vector<int>{2});

  // Next on the last page and previous on the first change nothing, so only the two jumps join the
  // list.
  paged->GoToPage(4, true);
  paged->GoToNextPage();
  paged->GoToPage(0, true);
  paged->GoToPreviousPage();
  EXPECT_EQ(changes, (std::vector<int>{2, 4, 0}));

  // Valid indexes are 0 to 4. Both neighbours of that range are logged and leave the page as it
  // was.
  paged->GoToPage(5);
  paged->GoToPage(-1);
  EXPECT_EQ(LogLines(Engine::LogLevel::Error), (std::vector<std::string>{kPageIndexError, kPageIndexError}));
  EXPECT_EQ(paged->curPageIndex, 0);
}

TEST_F(PagedScrollRectTest, GlideEasesOutOverItsDurationInGameTime) {
  Build();
  paged->GoToNextPage();
  EXPECT_EQ(changes, std::vector<int>{1}) << "raised at the request";
  Step(0.125f);
  // Half the time gone: ease-out of power 2 has covered three quarters of the way.
  EXPECT_NEAR(paged->scrollValue(), 0.25f * 0.75f, 1e-4f);
  Engine::Time::SetTimeScale(0);
  Step(1.0f);
  EXPECT_NEAR(paged->scrollValue(), 0.25f * 0.75f, 1e-4f) << "frozen with the game clock";
  Engine::Time::SetTimeScale(1);
  // With the first step this completes the 0.25 seconds; the second spent at time scale 0 did not
  // count.
  Step(0.125f);
  EXPECT_FLOAT_EQ(paged->scrollValue(), 0.25f);
}

TEST_F(PagedScrollRectTest, FingerDragSnapsOnReleaseAndStopsAGlide) {
  Build();
  paged->GoToPage(1, true);
  Step();
  // The view spans pixels 70 to 470; the content travels 1600 pixels over the four page steps.
  const vec2 start(400, 480);
  Press(start);
  Step();
  // Moving left scrolls towards later pages. One page is 1600 / 4 = 400 pixels, so the 150 pixels
  // pass the threshold and the release goes on to page 2.
  for (int i = 1; i <= 5; ++i) {
    Move(start - vec2(static_cast<float>(i) * 30, 0));
    Step();
  }
  Release(start - vec2(150, 0));
  StepFor(0.5f);
  EXPECT_EQ(paged->curPageIndex, 2) << "150 pixels is 0.375 of a page";
  EXPECT_NEAR(paged->scrollValue(), 0.5f, 1e-5f);

  paged->GoToNextPage();
  // No step comes between the request and the press, so the glide to page 3 has barely begun when
  // the finger lands.
  Press(start);
  Step();
  Move(start - vec2(30, 0));
  Step();
  EXPECT_FALSE(paged->movingToCurPageEnum.IsRunning()) << "the finger took over from the glide";
  Release(start - vec2(30, 0));
  StepFor(0.5f);
}

TEST_F(PagedScrollRectTest, StartPageIsTakenOrReported) {
  struct Case {
    int startPage;
    int index;
    bool error;
  };
  // Start pages count from 1, so 3 means index 2 at position 0.5. 0 and 6 lie just outside 1 to 5
  // and fall back to the first page.
  for (const Case c : {Case{3, 2, false}, Case{0, 0, true}, Case{6, 0, true}}) {
    SCOPED_TRACE(c.startPage);
    Build(true, c.startPage);
    EXPECT_EQ(paged->curPageIndex, c.index);
    EXPECT_FLOAT_EQ(paged->scrollValue(), 0.25f * static_cast<float>(c.index));
    EXPECT_EQ(Logged(Engine::LogLevel::Error, kStartPageError), c.error);
    EXPECT_TRUE(changes.empty()) << "no event for the start page";
    // The view's parent is the canvas, so the whole tree goes before the next case builds another.
    scene().Destroy(&view->gameObject().transform().parent()->gameObject());
    Step();
  }
}

TEST_F(PagedScrollRectTest, TooFewPagesIsReportedWithoutDividingByZero) {
  Engine::GameObject* object = scene().CreateObject("Lonely");
  object->AddComponent<Engine::RectTransform>();
  object->AddComponent<Engine::ScrollRect>();
  PagedScrollRect* lonely = nullptr;
  {
    Engine::Scene::ConstructionScope scope(scene());
    lonely = object->AddComponent<PagedScrollRect>();
    // Set inside the scope so that the component initialises with it. The page step is 1 / (count
    // - 1), which has no value for a single page; the width stays 0 instead.
    lonely->pagesCount = 1;
  }
  EXPECT_TRUE(
      Logged(Engine::LogLevel::Error, "PagedScrollRect on 'Lonely' has 1 pages: it needs at least 2"));
  EXPECT_EQ(lonely->pageWidth, 0);
  lonely->OnEndDrag();
  EXPECT_EQ(lonely->curPageIndex, 0);
  EXPECT_EQ(lonely->scrollValue(), 0);
}

}  // namespace
}  // namespace KeloUtilities

namespace KeloUtilities {
namespace {

// A page joins the content's end while the view shows page 2 of 5: the view stays on that page,
// the last page is reachable, and the page-changed listeners still hear.
TEST_F(PagedScrollRectTest, APageAddedAtTheEndKeepsThePageShownAndTheListeners) {
  Build();
  paged->GoToPage(2, true);
  changes.clear();
  // The content grows by one page width before the count changes, so the six pages match its 4800
  // units.
  view->content->sizeDelta.x += 800;
  paged->SetPagesCount(6);
  EXPECT_FLOAT_EQ(paged->pageWidth, 0.2f);
  EXPECT_FLOAT_EQ(paged->scrollValue(), 0.4f) << "page 2 of 6";
  paged->GoToPage(5, true);
  // Only the jump is heard: the new count moved the position from 0.5 to 0.4 but kept the index,
  // so it raised no event.
  EXPECT_EQ(changes, std::vector<int>{5});
  EXPECT_FLOAT_EQ(paged->scrollValue(), 1.0f);
  paged->SetPagesCount(1);
  EXPECT_TRUE(ErrorMentions("needs at least 2"));
  EXPECT_EQ(paged->pagesCount, 6);
}

}  // namespace
}  // namespace KeloUtilities

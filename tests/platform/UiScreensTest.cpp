/*
 * Builds menus, pop-ups and single elements in code and checks how they are shown, hidden and
 * stacked. UiScreens keeps one current menu and a stack of pop-ups above it, and Back() deals with
 * the top pop-up before it looks at the menu. Visibility state and events change at the moment of
 * the request, while opacity, scale and tap handling follow over later frames. That is why many
 * tests check once right after a call and again after stepping time. The later fixtures test
 * UiElement and UiElementGroup by themselves, including the state they start in.
 */
#include "platform/UiScreens.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/OverlayBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiFactory.h"
#include "platform/UiElementGroup.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class UiScreensTest : public EngineFixture {
 protected:
  // The menus and the pop-up are in place under the root before UiScreens is added to it, and one
  // frame is run so that tests begin with everything started.
  UiScreensTest() {
    Screen::Set(540, 960);
    GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    root = UiFactory::CreatePanel(canvas->transform(), "Screens");
    home = AddMenu("Home");
    shop = AddMenu("Shop");
    settings = AddPopup("Settings");
    screens = root->gameObject().AddComponent<UiScreens>();
    Step();
  }

  MenuScreen* AddMenu(const std::string& name) {
    RectTransform* panel = UiFactory::CreatePanel(root->transform(), name);
    auto* menu = panel->gameObject().AddComponent<MenuScreen>();
    // The name is captured by value because the listener outlives this call.
    menu->Shown.AddListener([this, name] { events.push_back(name + " shown"); });
    menu->Hidden.AddListener([this, name] { events.push_back(name + " hidden"); });
    return menu;
  }

  PopupScreen* AddPopup(const std::string& name) {
    RectTransform* panel = UiFactory::CreatePanel(root->transform(), name);
    return panel->gameObject().AddComponent<PopupScreen>();
  }

  float Alpha(UiVisibility* screen) { return screen->gameObject().GetComponent<CanvasGroup>()->alpha; }

  RectTransform* root = nullptr;
  MenuScreen* home = nullptr;
  MenuScreen* shop = nullptr;
  PopupScreen* settings = nullptr;
  UiScreens* screens = nullptr;
  std::vector<std::string> events;
};

TEST_F(UiScreensTest, OneMenuOnScreenAndBothEventsRaised) {
  EXPECT_EQ(UiScreens::Instance(), screens);
  screens->ShowMenu(home);
  screens->ShowMenu("Shop");
  // The old menu's hidden event comes before the new menu's shown event, and both arrive without a
  // frame being stepped.
  EXPECT_EQ(events, (std::vector<std::string>{"Home shown", "Home hidden", "Shop shown"}));
  EXPECT_FALSE(home->IsVisible());
  EXPECT_TRUE(shop->IsVisible());
  EXPECT_EQ(screens->currentMenu(), shop);
  // Time for the fades, after which opacity agrees with the state that was already reported above.
  StepFor(1);
  EXPECT_EQ(Alpha(home), 0);
  EXPECT_EQ(Alpha(shop), 1);

  events.clear();
  screens->ShowMenu(shop);
  // Showing the current menu again raises no hidden event, so listeners see one refresh and not a
  // change of menu.
  EXPECT_EQ(events, (std::vector<std::string>{"Shop shown"})) << "shown again, so that it refreshes";
}

TEST_F(UiScreensTest, UnknownNamesLogAndChangeNothing) {
  screens->ShowMenu(home);
  screens->ShowMenu("Nowhere");
  screens->ShowPopup("NoSuch_PUP", "info", "title");
  // A failed lookup keeps the current menu and opens no pop-up.
  EXPECT_EQ(screens->currentMenu(), home);
  EXPECT_EQ(screens->topPopup(), nullptr);
  EXPECT_TRUE(
      Logged(LogLevel::Error,
             "UiScreens has no menu named 'Nowhere': add it under the UI screens object in the scene"));
  EXPECT_TRUE(
      Logged(LogLevel::Error,
             "UiScreens has no pop-up named 'NoSuch_PUP': add it under the UI screens object in the scene"));
}

TEST_F(UiScreensTest, GenericPopupShowsItsTextsAndItsOkButtonClosesIt) {
  // The fixture creates neither this menu nor the generic pop-up, so both are supplied by
  // UiScreens itself.
  ASSERT_NE(screens->FindMenu("EmptyMenu"), nullptr);
  PopupScreen* popup = screens->FindPopup("GenericOK_PUP");
  ASSERT_NE(popup, nullptr);
  // The info text comes before the title in the arguments.
  screens->ShowPopup("GenericOK_PUP", "No video available right now.", "Sorry");
  EXPECT_EQ(popup->titleTXT->text, "Sorry");
  EXPECT_EQ(popup->infoTXT->text, "No video available right now.");
  EXPECT_EQ(screens->topPopup(), popup);
  // Lets the opening animation finish, since the button's rectangle is read next and used as the
  // place to press.
  StepFor(0.5f);
  // The OK button sits at the bottom of the centred panel.
  const Rect ok = popup->closeBTNs[0]->gameObject().GetComponent<RectTransform>()->screenRect();
  EXPECT_TRUE(UiEventSystem::IsOverUi({20, 20})) << "the shade catches taps around the panel";
  // Press and release are given a frame each, so that the event system sees a complete click on
  // the button.
  Press(ok.center());
  Step();
  Release(ok.center());
  Step();
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_EQ(screens->topPopup(), nullptr);
  // The pop-up stops counting as visible at once. The wait covers its closing animation before the
  // corner is tested again.
  StepFor(0.5f);
  EXPECT_FALSE(UiEventSystem::IsOverUi({20, 20})) << "a closed pop-up no longer catches taps";
}

TEST_F(UiScreensTest, PopupsStackAboveMenus) {
  screens->ShowMenu(home);
  screens->ShowPopup(settings);
  PopupScreen* generic = screens->FindPopup("GenericOK_PUP");
  screens->ShowPopup(generic);
  // Being the last sibling puts the pop-up shown most recently above the menus and the other
  // pop-ups.
  EXPECT_EQ(generic->transform().GetSiblingIndex(), root->transform().childCount() - 1);
  screens->ClosePopup(generic);
  EXPECT_EQ(screens->topPopup(), settings);
}

TEST_F(UiScreensTest, BackClosesThePopupThenFollowsTheMenusData) {
  struct Case {
    const char* name;
    MenuBack action;
    std::string backMenu;
    bool enabled;
    std::string menuAfter;
  };
  // In the first three cases the first Back() closes the pop-up and the second follows the action
  // set on Shop. In the last case both calls do nothing, so the pop-up and Shop stay.
  const Case cases[] = {
      {"previous menu", MenuBack::PreviousMenu, "", true, "Home"},
      {"named menu", MenuBack::NamedMenu, "EmptyMenu", true, "EmptyMenu"},
      {"no back on this menu", MenuBack::None, "", true, "Shop"},
      {"back disabled", MenuBack::PreviousMenu, "", false, "Shop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop->backAction = c.action;
    shop->backMenu = c.backMenu;
    // Home is shown first in each pass so that it is the previous menu when Shop goes back.
    screens->ShowMenu(home);
    screens->ShowMenu(shop);
    screens->ShowPopup(settings);
    screens->SetBackEnabled(c.enabled);
    screens->Back();
    EXPECT_EQ(screens->topPopup(), c.enabled ? nullptr : settings);
    // Needed for the disabled case, where the pop-up is still open. It makes the second Back() a
    // question about the menu alone.
    screens->ClosePopup(settings);
    screens->Back();
    EXPECT_EQ(screens->currentMenu()->menuName(), c.menuAfter);
    screens->SetBackEnabled(true);
  }
}

// The back key as the window's backend reports it: queued, then acted on at the start of a frame.
TEST_F(UiScreensTest, TheBackKeyClosesThePopupThenGoesBackOneMenuPerPress) {
  shop->backAction = MenuBack::PreviousMenu;
  screens->ShowMenu(home);
  screens->ShowMenu(shop);
  screens->ShowPopup(settings);
  Input::QueueBack();
  EXPECT_EQ(screens->topPopup(), settings) << "nothing happens before the frame";
  Step();
  EXPECT_EQ(screens->topPopup(), nullptr);
  EXPECT_EQ(screens->currentMenu(), shop) << "one press closes the pop-up only";
  Input::QueueBack();
  Step();
  EXPECT_EQ(screens->currentMenu(), home);
  Step();
  EXPECT_EQ(screens->currentMenu(), home) << "a press acts in one frame only";
}

TEST_F(UiScreensTest, OnlyTheInstanceInUseAnswersTheBackKeyAndOnlyWhileEnabled) {
  // Both menus can go back, so a second step taken by mistake would not be stopped by the menu it
  // lands on.
  home->backAction = shop->backAction = MenuBack::PreviousMenu;
  scene().CreateObject("MoreScreens")->AddComponent<UiScreens>();
  screens->ShowMenu(home);
  screens->ShowMenu(shop);
  // The history is now Home, Shop, Home. One step back gives Shop, while two steps would give Home
  // again, which is how a second UiScreens answering the same press would show up.
  screens->ShowMenu(home);
  Input::QueueBack();
  Step();
  EXPECT_EQ(screens->currentMenu(), shop) << "one press goes back one menu, not one per UiScreens";
  // The key is still queued and the frame still runs, but this component takes no part while it is
  // disabled.
  screens->SetEnabled(false);
  Input::QueueBack();
  Step();
  EXPECT_EQ(screens->currentMenu(), shop) << "a disabled UiScreens does not hear the key";
  screens->SetEnabled(true);
  Input::QueueBack();
  Step();
  EXPECT_EQ(screens->currentMenu(), home);
}

TEST_F(UiScreensTest, PopupThatRefusesBackStaysOpen) {
  // The pop-up absorbs the request: Back() leaves it open when it does not close on back.
  settings->closeOnBack = false;
  screens->ShowPopup(settings);
  screens->Back();
  EXPECT_TRUE(settings->IsVisible());
}

class UiElementTest : public EngineFixture {
 protected:
  UiElementTest() {
    Screen::Set(540, 960);
    GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // Centred and 400 by 200, so the image covers the screen's centre {270, 480}, which the tap
    // checks below use.
    Image* image = UiFactory::CreateImage(canvas->transform(), "Banner", {vec2(0.5f), {400, 200}}, kWhite);
    element = image->gameObject().AddComponent<UiElement>();
    element->startVisible = false;
    // startVisible describes the state for the first frame, while this call hides the element now.
    // Together they give the tests a hidden element without animation or delay.
    element->SetVisibilityImmediate(false);
    group = element->gameObject().GetComponent<CanvasGroup>();
    Step();
  }
  UiElement* element = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(UiElementTest, ShowWaitsForItsDelayThenPopsInWithOvershoot) {
  element->ShowDelay = 1;
  element->SetVisibility(true);
  EXPECT_TRUE(element->IsVisible()) << "visible from the request";
  StepFor(0.9f);
  // 0.9 s of the 1 s delay have passed: the element reports itself visible but is still
  // transparent and lets taps through.
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(UiEventSystem::IsOverUi({270, 480}));
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    Step();
    // The overshoot lasts just a few frames, so the largest scale is collected on the way instead
    // of being read at the end.
    largest = std::max(largest, element->transform().localScale.x);
  }
  EXPECT_GT(largest, 1.02f) << "ease-out back overshoots";
  EXPECT_EQ(group->alpha, 1);
  // After the overshoot the scale must settle on exactly 1, with no remainder left by the curve.
  EXPECT_EQ(element->transform().localScale.x, 1);
  EXPECT_TRUE(UiEventSystem::IsOverUi({270, 480}));
}

TEST_F(UiElementTest, HideStopsTakingTapsAtOnceAndFadesAfterItsDelay) {
  element->SetVisibilityImmediate(true);
  element->HideDelay = 0.5f;
  int hidden = 0;
  element->Hidden.AddListener([&] { ++hidden; });
  element->SetVisibility(false);
  // The event is raised by the request itself and waits for neither the delay nor the fade.
  EXPECT_EQ(hidden, 1);
  Step();
  // Taps pass through one frame later although the image is still fully opaque, so a button on its
  // way out cannot be pressed again.
  EXPECT_FALSE(UiEventSystem::IsOverUi({270, 480}));
  EXPECT_EQ(group->alpha, 1) << "still waiting for its delay";
  StepFor(1);
  EXPECT_EQ(group->alpha, 0);
  element->SetVisibility(false);
  EXPECT_EQ(hidden, 1) << "already hidden: no second event";
}

TEST_F(UiElementTest, ShowDuringAHideWinsAndEndsShown) {
  element->SetVisibilityImmediate(true);
  element->SetVisibility(false);
  Step();
  // Asked for while the fade-out is under way. The show must replace it, so that the old hide
  // cannot finish later and leave the element transparent or deaf to taps.
  element->SetVisibility(true);
  StepFor(1);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(UiElementTest, AnElementThatHidesByItselfStaysItsTimeFromEachShow) {
  element->hideAfter = 1;
  int hidden = 0;
  element->Hidden.AddListener([&] { ++hidden; });
  element->SetVisibility(true);
  StepFor(0.8f);
  // The hide is due at 0.3 + 1 = 1.3 s from the first show. At 1.2 s it has not come, and at 1.6 s
  // it has. Had this call restarted the second, the element would still be there at 1.6 s.
  element->SetVisibility(true);  // shown again while shown: the time it stays does not restart
  StepFor(0.4f);
  EXPECT_EQ(hidden, 0) << "the show takes 0.3 s, then it stays a second";
  StepFor(0.4f);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(element->IsVisible());
  StepFor(0.5f);
  EXPECT_EQ(group->alpha, 0);
  element->SetVisibility(true);
  // 0.6 s after the new show the fade-in is complete and the 1.3 s are not yet over.
  StepFor(0.6f);
  EXPECT_TRUE(element->IsVisible()) << "a new show counts from the start";
  EXPECT_EQ(group->alpha, 1);
}

TEST_F(UiElementTest, AnimationsRunWhileTheGameClockIsPaused) {
  // With the time scale at 0 game time does not advance, so the fade can finish only on unscaled
  // time. The scale is put back at the end of the test.
  Time::SetTimeScale(0);
  element->SetVisibility(true);
  StepFor(1);
  EXPECT_EQ(group->alpha, 1);
  Time::SetTimeScale(1);
}

TEST_F(UiElementTest, GroupShowsAndHidesItsElements) {
  GameObject& banner = element->gameObject();
  // The group is created beside the banner and the banner is then moved beneath it, so the element
  // joins a group after both already exist.
  auto* groupComponent =
      scene().CreateObject("Group", banner.transform().parent())->AddComponent<UiElementGroup>();
  banner.transform().SetParent(&groupComponent->transform());
  // The group passes its visibility on to the elements in this list.
  groupComponent->elements.emplace_back(element);
  groupComponent->SetVisibility(true);
  EXPECT_TRUE(groupComponent->IsVisible());
  EXPECT_TRUE(element->IsVisible());
  groupComponent->SetVisibilityImmediate(false);
  EXPECT_FALSE(element->IsVisible());
  // An immediate change on the group is immediate for its members too: the opacity is 0 without a
  // frame being stepped.
  EXPECT_EQ(group->alpha, 0);
}

// One row of the start state tests: whether the element belongs to a group, and which state is
// asked for.
struct StartCase {
  const char* name;
  bool grouped;
  bool startVisible;
};

// googletest finds this function by argument type and uses it to print a case by name, instead of
// dumping its bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
  *out << c.name;
}

// Code that adds an element outside a construction scope wakes it at once; the start state it sets
// right after still holds from the first frame, for an element alone and for a group's members.
class UiStartStateTest : public EngineFixture, public ::testing::WithParamInterface<StartCase> {
 protected:
  UiStartStateTest() {
    Screen::Set(540, 960);
    GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    panel = UiFactory::CreatePanel(canvas->transform(), "Controls");
  }
  // The image is centred and covers {270, 480}, the point used for the tap check.
  UiElement* AddElement() {
    Image* image = UiFactory::CreateImage(panel->transform(), "Button", {vec2(0.5f), {400, 200}}, kWhite);
    return image->gameObject().AddComponent<UiElement>();
  }
  RectTransform* panel = nullptr;
};

TEST_P(UiStartStateTest, AStartStateSetAfterAddingHoldsFromTheFirstFrame) {
  const StartCase& c = GetParam();
  // The group sits on the panel that AddElement() puts the button under, so the button belongs to
  // it through the hierarchy.
  UiElementGroup* group = c.grouped ? panel->gameObject().AddComponent<UiElementGroup>() : nullptr;
  UiElement* element = AddElement();  // built after the group woke: it still belongs to it
  (group ? group->startVisible : element->startVisible) = c.startVisible;
  Step();
  EXPECT_EQ(element->IsVisible(), c.startVisible);
  // What the first frame drew: the overlay is built after the frame's updates.
  OverlayBatch batch;
  // The first canvas is the one made by the fixture. Building its overlay by hand gives the list
  // of nodes drawn in this frame, and the button's image is all there is to draw.
  UiEventSystem::canvases()[0]->BuildOverlay(batch);
  EXPECT_EQ(UiEventSystem::canvases()[0]->nodes().empty(), !c.startVisible) << "drawn only when shown";
  Step();
  EXPECT_EQ(UiEventSystem::IsOverUi({270, 480}), c.startVisible);
  // The group must still control the member after the start state has been applied, so the
  // opposite state is asked for and checked.
  if (group) {
    group->SetVisibilityImmediate(!c.startVisible);
    EXPECT_EQ(element->IsVisible(), !c.startVisible);
  }
}

// Covers both start states with and without a group. The last argument turns the row's name into
// the test's name, so names must be unique and contain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UiStartStateTest,
                         ::testing::Values(StartCase{"ElementHidden", false, false},
                                           StartCase{"ElementShown", false, true},
                                           StartCase{"GroupHidden", true, false},
                                           StartCase{"GroupShown", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiElementTest, ARequestBeforeTheFirstFrameWinsOverTheStartState) {
  auto* later =
      UiFactory::CreateImage(*element->transform().parent(), "Later", {vec2(0.5f), {10, 10}}, kWhite)
          ->gameObject()
          .AddComponent<UiElement>();
  later->startVisible = false;
  // Comes before the first frame, when the start state is applied. The hidden start state must not
  // undo a request that was already made.
  later->SetVisibility(true);
  Step();
  EXPECT_TRUE(later->IsVisible());
}

TEST(UiEaseTest, CurvesRunFromZeroToOne) {
  // Both ends have to match for each curve, or an animation would jump when it starts or finishes.
  for (UiEase curve : {UiEase::Linear, UiEase::EaseIn, UiEase::EaseOut, UiEase::EaseOutBack}) {
    EXPECT_NEAR(UiElement::Ease(curve, 0), 0, 1e-6f);
    EXPECT_NEAR(UiElement::Ease(curve, 1), 1, 1e-6f);
  }
  // At half time EaseIn lags behind the linear 0.5 and EaseOut is ahead of it. EaseOutBack is
  // already above 1 at 0.7, which is the overshoot seen in the element's scale.
  EXPECT_LT(UiElement::Ease(UiEase::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(UiElement::Ease(UiEase::EaseOut, 0.5f), 0.5f);
  EXPECT_GT(UiElement::Ease(UiEase::EaseOutBack, 0.7f), 1);
}

}  // namespace
}  // namespace Engine::Testing

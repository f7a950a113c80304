// Self-play (`--autoplay N`): plays levels through the game's own input path, as a finger would. It
// presses on the sticker and pulls across it, drags the sticker on the wall and taps the next button
// where it is drawn, paints each highlighted part with strokes, opens or declines gifts, claims the
// multiplied reward on every third level, taps the win screen's next button, tries a skin of a newly
// opened room's object, taps a playable slot on level selection (turning its pages when it must), goes
// home to buy a room upgrade whenever the coins reach the next one, and closes ads and pop-ups. It
// only queues pointer events; it never calls the game. Prints one line per finished level and asks the
// runtime to quit after N; a screen it cannot get past in a minute of game time ends the run with an
// error naming it.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/FrameProfile.h"
#include "engine/math/Math.h"
#include "engine/math/RectInt.h"
#include "engine/scene/Component.h"

class LevelSection;
class MenuScreen;
class LevelSelection;
class LevelSlot;
class StickingSection;
class ColoringSection;
class StickerColoring;
class UiElement;

namespace Engine {
class Button;
}

// How self-play picks the next sticker on level selection: the first playable slot, or any playable
// slot at random (out of order, as players choose).
enum class LevelOrder { Next, Random };

class Autoplay : public Engine::ComponentOf<Autoplay> {
 public:
  int levelsToPlay = 1;
  bool openGifts = true;        // false: earned gifts are declined
  bool claimMultiplied = true;  // the multiplied reward is claimed when the level number is a multiple of 3
  bool shop = true;             // false: self-play never spends coins (tests that count every coin earned)
  LevelOrder order = LevelOrder::Next;
  float stuckSeconds = 60;  // game time in one section after which self-play gives up
  // Called once at the end: 0 after levelsToPlay levels, 1 when stuck (the message is logged).
  std::function<void(int exitCode)> onDone;
  // Called once in the first level at each moment worth a picture, with its file name (no folder):
  // "1-ready-to-peel", "2-peeled-halfway", "3-dragging-on-wall", "4-colouring-halfway", "5-level-won".
  std::function<void(const std::string& name)> onShot;
  // When set, every frame's wall time is booked to the section on screen, and the resident memory is
  // noted after level 1, every tenth level and the last.
  std::shared_ptr<FrameProfile> profile;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnLevelCompleted(int stickerIndex);
  void Peel(LevelSection& section);
  void Stick(LevelSection& section);
  void Drag(StickingSection& sticking);
  void Colour(LevelSection& section);
  void Tap(Engine::vec2 pixel);
  bool FollowPlan();
  bool CameraSettled();
  bool CloseAd();
  bool ClosePopup();
  void PlayWinScreen();
  bool PlayGiftScreens();
  bool PlayObjectUnlockedMenu();
  bool VisitCustomization();
  bool CustomizationVisitDue() const;
  void PlayCustomizationScreen(const MenuScreen& menu);
  bool PlayUpgrades();
  bool NextUpgradeAffordable() const;
  bool NothingLeftToChoose() const;
  void ReportUpgradeBought();
  bool TapWhenShown(const Engine::Button* button, const UiElement* element);
  void LeaveWinScreen();
  std::string ScreenOnShow() const;
  void GiveUp(const std::string& where);
  void PlanStroke(LevelSection& section);
  void RestartStroke();
  void AdvanceStroke();
  void SampleRow(const ColoringSection& colouring, const StickerColoring& coloring, int row);
  void ChooseLevel();
  int PickSlot(const LevelSelection& screen);
  // Candidate i: the player's own stickers' slots first (MyStickersPage), then the level selection's.
  static const LevelSlot* CandidateSlot(const LevelSelection& screen, int index);
  static int CandidatesCount(const LevelSelection& screen);
  void GiveUpChoosing(const LevelSelection& screen);
  void DragPageTowards(const LevelSelection& screen, const LevelSlot& slot);
  void TapSlot(const LevelSlot& slot);
  void Shot(int moment);
  void ShootPeeling();
  void ShootColouring();

  LevelSection* section_ = nullptr;  // the section the pointer plan below belongs to
  std::vector<Engine::vec2> plan_;   // pixels still to visit, the pointer held down between them
  size_t step_ = 0;
  float sectionStart_ = 0;
  int played_ = 0;
  int picks_ = 0;  // random choices of a sticker so far
  int waitFrames_ = 0;
  bool finished_ = false;
  bool onWinScreen_ = false;  // from a level's completion until its next button is tapped
  bool claimTapped_ = false;  // the multiplied reward was asked for on this win screen
  bool skinTried_ = false;    // a video skin was tried on the object-unlocked menu
  bool visiting_ = false;     // on the way to, through or back from the customisation screen
  int visitedAfter_ = 0;      // levels played when the last visit started
  bool buyTried_ = false;     // the visit tapped the coins button, or had too few coins
  size_t pensBefore_ = 0;     // normal pens owned before that tap
  int boughtPen_ = -1;        // the pen it bought, to be picked on its slot
  bool penPicked_ = false;
  bool leaving_ = false;               // the screen's back button was tapped: PLAY on the home screen
  int upgradeTapped_ = -1;             // the upgrade whose button was tapped, until it is seen bought
  const void* shownTarget_ = nullptr;  // what the next tap waits for, and for how many frames it showed
  int shownFrames_ = 0;
  int grid_ = 0;                           // samples per side for the next colouring stroke
  int plannedPart_ = 0;                    // the part the colouring strokes were planned for
  Engine::RectInt partBox_;                // its texels, grown by half a brush
  int planRow_ = 0;                        // the next row of samples of the stroke being planned
  std::vector<size_t> planRowEnds_;        // indices in plan_ of the last pixel of each row
  std::vector<size_t> plannedRowEnds_;     // the same for planned_
  std::vector<Engine::vec2> planned_;      // that stroke's pixels so far
  Engine::vec2 planLow_{0}, planHigh_{0};  // the sticker's screen rectangle it samples
  int stillFrames_ = 0;                    // frames the camera has not moved
  Engine::vec3 cameraPosition_{0};
  Engine::quat cameraRotation_{1, 0, 0, 0};
  unsigned shotsTaken_ = 0;    // bit n: moment n of the first level is pictured
  int chosenSlot_ = -1;        // the level selection slot self-play is on its way to tap
  std::set<int> triedVideos_;  // special slots whose video was asked for once; never asked again
};

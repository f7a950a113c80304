/*
 * Pairs name strings with pointers to the members of five reward components, so that content can
 * fill their fields and buttons can call their methods by name. The registration holds no state of
 * its own; each chain describes one component and is independent of the others.
 */
#include "game/rewards/RewardsTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "game/rewards/GiftsManager.h"
#include "game/rewards/RoomOpening.h"
#include "game/rewards/Upgrade.h"
#include "game/rewards/UpgradesManager.h"
#include "game/rewards/WinScreen.h"

// The strings are the contract with the scene files, not the C++ names. A member may be renamed
// freely as long as its string stays, odd spellings such as "multiRewardProgres" included;
// changing a string means changing the scenes that use it.
void RegisterRewardsTypes(Engine::TypeRegistry& types) {
  types.Component<WinScreen>("WinScreen")
      .Field("maxMultipliedReward", &WinScreen::maxMultipliedReward)
      .Field("myMenu", &WinScreen::myMenu)
      .Field("stickerTitleTXT", &WinScreen::stickerTitleTXT)
      .Field("rewardTXT", &WinScreen::rewardTXT)
      .Field("multiRewardButtonUIE", &WinScreen::multiRewardButtonUIE)
      .Field("nextButtonUIE", &WinScreen::nextButtonUIE)
      .Field("multiRewardBTN", &WinScreen::multiRewardBTN)
      .Field("skipRewardBTN", &WinScreen::skipRewardBTN)
      .Field("nextBTN", &WinScreen::nextBTN)
      .Field("giftFillerIMG", &WinScreen::giftFillerIMG)
      .Field("giftFillerTXT", &WinScreen::giftFillerTXT)
      .Field("giftDescriptionTXT", &WinScreen::giftDescriptionTXT)
      .Field("multiRewardProgres", &WinScreen::multiRewardProgres)
      .Field("multiRewardNumber", &WinScreen::multiRewardNumber)
      .Method("NextSticker", &WinScreen::NextSticker)
      .Method("ClaimMultipliedRewards", &WinScreen::ClaimMultipliedRewards);
  using G = GiftsManager;
  // Only operations without parameters are offered here. ClaimGift and OpenGiftedItemScreen are
  // left out because they are steps inside the two opening operations, and CloseGiftboxScreen
  // needs its bool. The counters are absent too: they come from the store, not from the scene.
  types.Component<G>("GiftsManager")
      .Field("levelsToUnlockGifts", &G::levelsToUnlockGifts)
      .Field("freeGiftboxesCount", &G::freeGiftboxesCount)
      .Field("giftboxUIEG", &G::giftboxUIEG)
      .Field("giftOpenBTN", &G::giftOpenBTN)
      .Field("giftedItemUIEG", &G::giftedItemUIEG)
      .Field("freeGiftboxElementsHolder", &G::freeGiftboxElementsHolder)
      .Field("rvGiftboxElementsHolder", &G::rvGiftboxElementsHolder)
      .Field("giftTitleIMG", &G::giftTitleIMG)
      .Field("petTitleSprite", &G::petTitleSprite)
      .Field("penTitleSprite", &G::penTitleSprite)
      .Field("giftboxDispaly3D", &G::giftboxDispaly3D)
      .Field("petDispaly3D", &G::petDispaly3D)
      .Field("petDispaly3DPetHolder", &G::petDispaly3DPetHolder)
      .Field("penDispaly3D", &G::penDispaly3D)
      .Field("penDispaly3DPenHolder", &G::penDispaly3DPenHolder)
      .Field("giftboxCompletedClips", &G::giftboxCompletedClips)
      .Field("giftboxOpenedClips", &G::giftboxOpenedClips)
      .Method("OpenGiftboxScreen", &G::OpenGiftboxScreen)
      .Method("OpenGiftForFree", &G::OpenGiftForFree)
      .Method("OpenGiftWithVideo", &G::OpenGiftWithVideo)
      .Method("LoseGift", &G::LoseGift)
      .Method("UseGift", &G::UseGift)
      .Method("CloseGiftedItemScreen", &G::CloseGiftedItemScreen);
  // No method is offered, since UpgradesManager calls Show itself. The rest scales are not content
  // either: they are read from the parts as the grow-in starts.
  types.Component<Upgrade>("Upgrade")
      .Field("parts", &Upgrade::parts)
      .Field("particleSystems", &Upgrade::particleSystems)
      .Field("camView", &Upgrade::camView)
      .Field("showDuration", &Upgrade::showDuration);
  using U = UpgradesManager;
  // The order of "upgrades" is the order of purchase, and it sets the prices. The saved progress
  // is only a count into that list, so reordering entries changes which upgrades a returning
  // player owns.
  types.Component<U>("UpgradesManager")
      .Field("upgrades", &U::upgrades)
      .Field("homeMenu", &U::homeMenu)
      .Field("upgradeBTN", &U::upgradeBTN)
      .Field("upgradePriceTXT", &U::upgradePriceTXT)
      .Field("fullyUpgradedButton", &U::fullyUpgradedButton)
      .Field("upgradeSFX", &U::upgradeSFX)
      .Field("upgradeAvailableHighlighters", &U::upgradeAvailableHighlighters)
      .Field("upgradeMotionHighlighters", &U::upgradeMotionHighlighters)
      .Method("Upgrade", &U::Upgrade);
  // Nothing here is called by a button: the component acts on the chapter and menu events it
  // subscribes to. "sweepViews" is indexed by chapter, so a chapter without a sweep needs an empty
  // entry to keep the later ones in place.
  types.Component<RoomOpening>("RoomOpening")
      .Field("objectUnlockedMenu", &RoomOpening::objectUnlockedMenu)
      .Field("sweepViews", &RoomOpening::sweepViews)
      .Field("chimeAC", &RoomOpening::chimeAC)
      .Field("sweepInSeconds", &RoomOpening::sweepInSeconds)
      .Field("sweepSeconds", &RoomOpening::sweepSeconds);
}

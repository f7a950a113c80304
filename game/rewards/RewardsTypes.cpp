#include "game/rewards/RewardsTypes.h"

#include "game/rewards/WinScreen.h"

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
}

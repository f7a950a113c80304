#include "game/flow/SettingsManager.h"

#include "engine/store/KeyValueStore.h"
#include "game/ads/OrvoGDPRManager.h"
#include "game/flow/StoredKeys.h"
#include "game/flow/StoredRead.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"
#include "platform/UiSoundPlayer.h"

namespace {

void SetPicture(const Engine::Ref<Engine::Image>& image, const std::shared_ptr<Engine::Sprite>& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

void SettingsManager::Awake() {
  if (!instance) instance = this;
}

void SettingsManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The music starts only once its setting is applied, so that a player who muted it never hears its
// first moment.
void SettingsManager::Start() {
  sfxPlayer = KeloUtilities::SFXPlayer::Live("SettingsManager");
  sfxMuted = StoredRead::Flag(StoredKeys::SettingsMuteSFX);
  musicMuted = StoredRead::Flag(StoredKeys::SettingsMuteMusic);
  ApplySFXMute();
  ApplyMusicMute();
  if (musicPlayer && !musicPlayer->isPlaying()) musicPlayer->Play();
}

void SettingsManager::OnEnable() {
  if (settingsPUP) settingsPUP->Shown.AddListener(this, &SettingsManager::OnSettingsShown);
}

void SettingsManager::OnDisable() {
  if (settingsPUP) settingsPUP->Shown.RemoveListener(this, &SettingsManager::OnSettingsShown);
}

void SettingsManager::OnSettingsShown() {
  const OrvoGDPRManager* gdpr = OrvoGDPRManager::Instance();
  if (privacyPolicyBTN) privacyPolicyBTN->SetActive(gdpr && gdpr->IsGDPRApplicable());
}

// The player's mute event tells the sounds with players of their own (the peel); the UI's taps and
// screen sounds go through the UI sound player.
void SettingsManager::ApplySFXMute() {
  if (sfxPlayer) sfxPlayer->Mute(sfxMuted);
  if (UiSoundPlayer* ui = UiSoundPlayer::Instance()) ui->SetMuted(sfxMuted);
  SetPicture(sfxToggleImage, sfxMuted ? sfxOffSprite : sfxOnSprite);
}

void SettingsManager::ApplyMusicMute() {
  if (musicPlayer) musicPlayer->mute = musicMuted;
  SetPicture(musicToggleImage, musicMuted ? musicOffSprite : musicOnSprite);
}

void SettingsManager::ShowSettings() {
  if (UiScreens* screens = UiScreens::Instance(); screens && settingsPUP)
    screens->ShowPopup(settingsPUP.get());
}

void SettingsManager::ToggleSFXMute() {
  sfxMuted = !sfxMuted;
  ApplySFXMute();
  Engine::KeyValueStore::Current().SetInt(StoredKeys::SettingsMuteSFX, sfxMuted ? 1 : 0);
}

void SettingsManager::ToggleMusicMute() {
  musicMuted = !musicMuted;
  ApplyMusicMute();
  Engine::KeyValueStore::Current().SetInt(StoredKeys::SettingsMuteMusic, musicMuted ? 1 : 0);
}

void SettingsManager::ShowPrivacyPolicy() {
  PublisherKit::Current().ShowConsentDialog();
}

#include "game/flow/SettingsManager.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/ads/OrvoGDPRManager.h"
#include "game/flow/StoredKeys.h"
#include "platform/UiScreens.h"
#include "platform/UiSoundPlayer.h"
#include "tests/game/support/RecordingPublisherKit.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SilentClip.h"

namespace {

using Engine::Testing::SilentClip;

class SettingsManagerTest : public Engine::Testing::EngineFixture {
 protected:
  // The settings with the sound players they drive, the ads manager and the consent manager, built as
  // the scene loader builds them; the store as it is now is what they read.
  void Build() {
    sfx = KeloUtilities::Testing::MakeSFXPlayer(scene(), 3);
    Engine::Scene::ConstructionScope scope(scene());
    scene().CreateObject("OrvoGDPRManager")->AddComponent<OrvoGDPRManager>();
    scene().CreateObject("OrvoAdsManager")->AddComponent<OrvoAdsManager>();
    ui = scene().CreateObject("UiSounds")->AddComponent<UiSoundPlayer>();
    music = scene().CreateObject("Music")->AddComponent<Engine::AudioSource>();
    music->clip = SilentClip(60);
    music->loop = true;
    Engine::GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::Transform& screens = Engine::UiFactory::CreatePanel(canvas->transform(), "Screens")->transform();
    screens.gameObject().AddComponent<UiScreens>();
    Engine::Transform& popup = Engine::UiFactory::CreatePanel(screens, "SettingsPUP")->transform();
    settings = scene().CreateObject("SettingsManager")->AddComponent<SettingsManager>();
    settings->settingsPUP = popup.gameObject().AddComponent<PopupScreen>();
    settings->musicPlayer = music;
    settings->sfxToggleImage = Engine::UiFactory::CreateImage(popup, "Sound", {}, Engine::kWhite);
    settings->musicToggleImage = Engine::UiFactory::CreateImage(popup, "Music", {}, Engine::kWhite);
    for (auto* sprite : {&settings->sfxOnSprite, &settings->sfxOffSprite, &settings->musicOnSprite,
                         &settings->musicOffSprite})
      *sprite = std::make_shared<Engine::Sprite>();
    settings->privacyPolicyBTN = &Engine::UiFactory::CreatePanel(popup, "Privacy")->gameObject();
  }

  void Reopen() {
    UiScreens::Instance()->ClosePopup(settings->settingsPUP.get());
    settings->ShowSettings();
  }
  bool EffectsMuted() const {
    for (const auto& source : sfx->sources) {
      if (!source->myAS()->mute) return false;
    }
    return sfx->IsMuted();
  }
  bool ShowsSoundOn() const { return settings->sfxToggleImage->sprite == settings->sfxOnSprite; }
  bool ShowsSoundOff() const { return settings->sfxToggleImage->sprite == settings->sfxOffSprite; }
  bool ShowsMusicOn() const { return settings->musicToggleImage->sprite == settings->musicOnSprite; }
  bool ShowsMusicOff() const { return settings->musicToggleImage->sprite == settings->musicOffSprite; }

  RecordingPublisherKit kit;
  KeloUtilities::SFXPlayer* sfx = nullptr;
  UiSoundPlayer* ui = nullptr;
  Engine::AudioSource* music = nullptr;
  SettingsManager* settings = nullptr;
};

struct StoredSettings {
  const char* title;
  int sfx;    // stored value; -1: absent
  int music;  // stored value; -1: absent
  bool sfxMuted;
  bool musicMuted;
};

// Only a stored 1 mutes; the sound effects, the UI sounds and the music each follow their own key from
// the first frame, and the music plays (muted or not) so that unmuting it resumes it.
TEST_F(SettingsManagerTest, TheStoredSettingsAreAppliedAtStart) {
  const StoredSettings cases[] = {{"a fresh install", -1, -1, false, false},
                                  {"effects muted", 1, 0, true, false},
                                  {"music muted", 0, 1, false, true},
                                  {"only 1 counts", 2, 1, false, true}};
  for (const StoredSettings& c : cases) {
    SCOPED_TRACE(c.title);
    scene().Clear();
    store().DeleteAll();
    if (c.sfx >= 0) store().SetInt(StoredKeys::SettingsMuteSFX, c.sfx);
    if (c.music >= 0) store().SetInt(StoredKeys::SettingsMuteMusic, c.music);
    Build();
    Step();
    EXPECT_EQ(settings->IsSFXMuted(), c.sfxMuted);
    EXPECT_EQ(EffectsMuted(), c.sfxMuted);
    EXPECT_EQ(ui->muted, c.sfxMuted);
    EXPECT_EQ(ShowsSoundOff(), c.sfxMuted);
    EXPECT_EQ(ShowsSoundOn(), !c.sfxMuted);
    EXPECT_EQ(settings->IsMusicMuted(), c.musicMuted);
    EXPECT_EQ(music->mute, c.musicMuted);
    EXPECT_EQ(ShowsMusicOff(), c.musicMuted);
    EXPECT_TRUE(music->isPlaying());
  }
}

// Each toggle changes its own sound at once, tells the sounds with players of their own, stores its
// key, and a restart finds it so.
TEST_F(SettingsManagerTest, TheTogglesAreAppliedAtOnceAndKeptSeparately) {
  Build();
  Step();
  int muteEvents = 0;
  sfx->OnMuteStateChanged.AddListener([&muteEvents] { ++muteEvents; });
  settings->ToggleSFXMute();
  EXPECT_TRUE(EffectsMuted());
  EXPECT_TRUE(ui->muted);
  EXPECT_EQ(muteEvents, 1);
  EXPECT_TRUE(ShowsSoundOff());
  EXPECT_FALSE(music->mute) << "the music has its own switch";
  EXPECT_EQ(store().GetInt(StoredKeys::SettingsMuteSFX, -1), 1);
  EXPECT_FALSE(store().HasKey(StoredKeys::SettingsMuteMusic));

  settings->ToggleMusicMute();
  EXPECT_TRUE(music->mute);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(ShowsMusicOff());
  EXPECT_EQ(store().GetInt(StoredKeys::SettingsMuteMusic, -1), 1);
  settings->ToggleSFXMute();
  EXPECT_FALSE(EffectsMuted());
  EXPECT_FALSE(ui->muted);
  EXPECT_EQ(store().GetInt(StoredKeys::SettingsMuteSFX, -1), 0);

  scene().Clear();
  Build();
  Step();
  EXPECT_FALSE(EffectsMuted());
  EXPECT_TRUE(music->mute);
}

// An ad silences all sound through the global volume; its end brings the volume back to 1 but leaves
// muted what the settings muted, and audible what they did not.
TEST_F(SettingsManagerTest, AnAdsEndLeavesTheSettingsMutesAsTheyWere) {
  for (const bool muted : {true, false}) {
    SCOPED_TRACE(muted ? "both muted" : "both on");
    scene().Clear();
    store().SetInt(StoredKeys::SettingsMuteSFX, muted ? 1 : 0);
    store().SetInt(StoredKeys::SettingsMuteMusic, muted ? 1 : 0);
    Build();
    Step();
    OrvoAdsManager::Instance()->AttemptToDisplayRewardedVideo({}, {}, {});
    ASSERT_NE(kit.rewardedRequest, nullptr);
    kit.rewardedRequest->OnAdDisplayed.Invoke("rewarded");
    EXPECT_EQ(Engine::Audio::volume(), 0);
    kit.rewardedRequest->OnAdHidden.Invoke("rewarded");
    Step();
    EXPECT_EQ(Engine::Audio::volume(), 1);
    EXPECT_EQ(music->mute, muted);
    EXPECT_EQ(EffectsMuted(), muted);
    EXPECT_EQ(ui->muted, muted);
    EXPECT_TRUE(music->isPlaying());
  }
}

// The privacy button shows only where consent rules apply, as the consent manager knows it when the
// pop-up opens: a decision made while it is open shows on its next opening.
TEST_F(SettingsManagerTest, ThePrivacyButtonIsDecidedEachTimeThePopUpOpens) {
  Build();
  Step();
  settings->ShowSettings();
  EXPECT_TRUE(settings->settingsPUP->IsVisible());
  EXPECT_FALSE(settings->privacyPolicyBTN->activeSelf()) << "not yet known: not applicable";
  kit.consentStatus = ConsentStatus::Applies;
  OrvoGDPRManager::Instance()->InitializeGDPRStatus();
  ASSERT_TRUE(OrvoGDPRManager::Instance()->IsGDPRApplicable());
  EXPECT_FALSE(settings->privacyPolicyBTN->activeSelf());
  Reopen();
  EXPECT_TRUE(settings->privacyPolicyBTN->activeSelf());
  settings->ShowPrivacyPolicy();
  EXPECT_EQ(kit.consentDialogsShown, 1);
  store().SetInt(OrvoGDPRManager::kApplicableKey, 0);
  OrvoGDPRManager::Instance()->InitializeGDPRStatus();
  Reopen();
  EXPECT_FALSE(settings->privacyPolicyBTN->activeSelf());
}

}  // namespace

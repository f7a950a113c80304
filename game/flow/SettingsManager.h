// The two sound settings, sound effects and music, each muted or not: kept in the store, applied at
// start (the sound-effect player, the UI sounds and the music), shown on the settings pop-up's two
// toggles, which also offers the privacy dialog where consent rules apply. The scene singleton; it
// owns no audio of its own (the music player is the scene's) and never touches the global volume,
// which is the ads manager's alone.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "platform/PopupScreen.h"

class SettingsManager : public Engine::ComponentOf<SettingsManager> {
 public:
  // Designer-set fields.
  Engine::Ref<Engine::AudioSource> musicPlayer;  // the background music, started once the setting is on
  Engine::Ref<PopupScreen> settingsPUP;
  Engine::Ref<Engine::Image> sfxToggleImage;
  Engine::Ref<Engine::Image> musicToggleImage;
  std::shared_ptr<Engine::Sprite> sfxOnSprite;
  std::shared_ptr<Engine::Sprite> sfxOffSprite;
  std::shared_ptr<Engine::Sprite> musicOnSprite;
  std::shared_ptr<Engine::Sprite> musicOffSprite;
  Engine::Ref<Engine::GameObject> privacyPolicyBTN;  // shown only where consent rules apply

  static SettingsManager* Instance() { return instance.get(); }

  // The settings button: opens the pop-up.
  void ShowSettings();
  // The pop-up's buttons; each change is stored at once.
  void ToggleSFXMute();
  void ToggleMusicMute();
  // Opens the publisher kit's consent dialog.
  void ShowPrivacyPolicy();
  // Listener of the pop-up's Shown: the privacy button is decided anew each time.
  void OnSettingsShown();

  bool IsSFXMuted() const { return sfxMuted; }
  bool IsMusicMuted() const { return musicMuted; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplySFXMute();
  void ApplyMusicMute();

  static inline Engine::Ref<SettingsManager> instance;

  Engine::Ref<KeloUtilities::SFXPlayer> sfxPlayer;  // taken when first active
  bool sfxMuted = false;
  bool musicMuted = false;
};

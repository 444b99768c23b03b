/*
 * Keeps the icon, the shared flag, the stored setting and the playing music in step by passing
 * changes through SetSoundBackground.
 */
#include "screens/main/background_sound.h"

#include "core/brinko_info.h"
#include "core/setting_keys.h"
#include "platform/storage/settings.h"
#include "shell/brinko_analytics.h"
#include "theme/art.h"

namespace brinko {

void BackgroundSound::ReviewSoundBackgroud() {
  SetSoundBackground(BrinkoInfo::Instance().SOUND_BACKGROUND_APP);
}

void BackgroundSound::SetSoundBackground(bool on) {
  icon->sprite =
      theme::Picture(on ? "UI/ui_icon_sound_switcher_on" : "UI/ui_icon_sound_switcher_off");
  BrinkoInfo::Instance().SOUND_BACKGROUND_APP = on;
  // Off is stored as 2, not 0, so the number can't be read as a boolean.
  Settings::SetInt(SettingKeys::SOUND_BACKGROUND, on ? 1 : 2);
  on ? source->Play() : source->Stop();
}

void BackgroundSound::ChangeSoundBackground() {
  const bool on = BrinkoInfo::Instance().SOUND_BACKGROUND_APP;
  // The event names the change about to happen, hence the flag is read before it is flipped.
  BrinkoAnalytics::LogButtonTouch(on ? "disable_sound" : "enable_sound");
  SetSoundBackground(!on);
}

}  // namespace brinko

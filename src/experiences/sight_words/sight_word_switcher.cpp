/*
 * Turns sight words on or off from a button. Starting applies the flag that BrinkoInfo holds, and
 * a press inverts it; both go through EnableSightWords, so the picture, the stored setting and the
 * two flags change together.
 */
#include "experiences/sight_words/sight_word_switcher.h"

#include "ar/content_choices.h"
#include "core/brinko_info.h"
#include "core/setting_keys.h"
#include "experiences/sight_words/sight_word_controller.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "shell/brinko_analytics.h"
#include "theme/art.h"

namespace brinko {

void SightWordSwitcher::Start() {
  EnableSightWords(BrinkoInfo::Instance().SIGHT_WORD_APP);
}

void SightWordSwitcher::SightWordSwitcherController() {
  const bool on = !BrinkoInfo::Instance().SIGHT_WORD_APP;
  EnableSightWords(on);
  BrinkoAnalytics::LogButtonTouch(on ? "enable_sight_words" : "disable_sight_words");
  // With the flag off the anchors build no new labels, but they keep the ones they have, so those
  // are destroyed here.
  if (on) return;
  for (Object* each : AllObjects(Search::All)) {
    if (const Ref<SightWordController> anchor = each->Get<SightWordController>())
      anchor->RemoveLabel();
  }
}

void SightWordSwitcher::EnableSightWords(bool on) {
  object->Child(0).Get<Image>()->sprite =
      theme::Picture(on ? "UI/ui_icon_sightwords_active" : "UI/ui_icon_sightwords");
  Settings::SetInt(SettingKeys::SIGHT_WORD, on ? 1 : 2);
  BrinkoInfo::Instance().SIGHT_WORD_APP = on;
  ContentChoices::Instance().SWBoolChecker = on;
}

}  // namespace brinko

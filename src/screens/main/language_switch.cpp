/*
 * Reads the account's two locales into choices, picks the language the app should run in and
 * redraws the flags to match. SetLanguage is the common path, used by the review, by the buttons
 * and by ModeSelector when a mode needs Spanish. It also updates whatever word the camera is
 * tracking, through MainSceneLink.
 */
#include "screens/main/language_switch.h"

#include "core/app_modes.h"
#include "core/brinko_info.h"
#include "core/data_controller.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/base/strings.h"
#include "shell/brinko_analytics.h"
#include "shell/main_scene_link.h"
#include "shell/scene_flow.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

std::string_view NameKey(LANGUAGE language) {
  if (language == LANGUAGE::ES) return "ui_spanish";
  return language == LANGUAGE::PT ? "ui_portuguese" : "ui_english";
}

// Enumerator names are in capitals, so "es" is looked up as "ES". An unknown name and the _null
// enumerator both come back as absent.
std::optional<LANGUAGE> FromLocale(const std::string& locale) {
  const std::optional<LANGUAGE> language = FromName<LANGUAGE>(AsciiUpper(locale));
  return language == LANGUAGE::_null ? std::nullopt : language;
}

void TranslateTrackedContent(LANGUAGE language) {
  MainSceneLink& link = MainSceneLink::Instance();
  if (language == LANGUAGE::EN) link.targetButtons->HideNN();
  if (link.trackedTarget.empty() || Contains(link.trackedTarget, "companion")) return;
  // Reads and clears the flag in one step: an open letter choice is answered with false, and
  // otherwise the tracked word is reported as outdated.
  if (std::exchange(link.displayExpNN, false)) {
    link.letterNChosen.Emit(false);
  } else {
    link.wordOutdated.Emit();
  }
  if (language == LANGUAGE::ES && link.trackedTarget.ends_with('n'))
    link.targetButtons->DisplayNN();
}

}  // namespace

LanguageSwitch& LanguageSwitch::AddTo(Object& parent) {
  const Window window = AddWindow(parent, "WindowLanguages", {.w = 150, .h = 104});
  LanguageSwitch& self = window.object.Add<LanguageSwitch>();
  AddBadge(window.panel, "globe");
  Object& row = *AddRow(window.panel, "Flags", {.y = 0.42f, .h = 64}, 8).object;
  for (const int index : {0, 1}) {
    const Card card = AddCaptionedCard(
        row, index == 0 ? "ButtonPrimaryLanguage" : "ButtonSecondaryLanguage", {.w = 60, .h = 64});
    card.object.Add<Button>().onClick.Bind(self, &LanguageSwitch::SetLanguageByButton, index);
    self.choices[index] = {card.picture, AddBorder(card.object, kGreen, 10, 2.5f).object,
                           card.caption};
  }
  AddCloseButton(window.panel).onClick.Bind(self, &LanguageSwitch::DisplayLanguages, false);
  return self;
}

void LanguageSwitch::ReviewLanguage() {
  SetLanguagesUser();
  LANGUAGE language = Language::Current();
  // The workbooks and the art products are in Spanish, whatever the account's languages are.
  const bool keep = language == choices[0].language || language == choices[1].language ||
                    (language == LANGUAGE::ES && !AppModes::InStandardARMode());
  // Example: with the app in English and an account of "es" and "pt", neither matches, so Spanish,
  // the primary, is taken.
  if (!keep) {
    // Without a usable primary locale the account itself is set to Spanish and English and read
    // again, which makes the dereference below valid.
    if (!choices[0].language) {
      DataController::Account().locale = "es";
      DataController::Account().locale2 = "en";
      SetLanguagesUser();
    }
    language = *choices[0].language;
  }
  SetLanguage(language);
}

void LanguageSwitch::SetLanguage(LANGUAGE language) {
  // Comes first because the window asks Language which choice is active.
  Language::SetInfo(language);
  SetLanguagesUserInWindows();
  TranslateTrackedContent(language);
  // The first call finds lastLang empty, which differs from any language, so it counts as a
  // change.
  BrinkoInfo::Instance().langChanged = std::exchange(lastLang, language) != language;
  DisplayLanguages(false);
}

void LanguageSwitch::DisplayLanguages(bool shown) {
  object->Get<CanvasGroup>()->SetShown(shown);
}

void LanguageSwitch::SetLanguagesUser() {
  choices[0].language = FromLocale(DataController::Account().locale);
  choices[1].language = FromLocale(DataController::Account().locale2);
}

void LanguageSwitch::SetLanguagesUserInWindows() {
  for (const Choice& choice : choices) {
    // Hides the flag's parent for an absent language. SetLanguageByButton relies on this, as its
    // value() call throws on an empty choice.
    choice.flag->object->Parent()->SetActive(choice.language.has_value());
    if (!choice.language) continue;
    const bool active = Language::Is(*choice.language);
    choice.flag->sprite = Picture("UI/Main/flag_" + NameOf(*choice.language));
    choice.name->text = Texts::GetTextUI(NameKey(*choice.language));
    choice.name->color = active ? kGreen : kInk;
    choice.border->SetActive(active);
  }
}

void LanguageSwitch::SetLanguageByButton(int choice) {
  const LANGUAGE language = choices[choice].language.value();
  BrinkoAnalytics::LogLanguageSelected(AsciiLower(NameOf(language)));
  SetLanguage(language);
  SceneFlow::LoadMainScene();
}

}  // namespace brinko

/*
 * Lets the user pick a main and a second language from two rows of flags. AddFlags builds a row
 * and registers each card in flags; touches and the account's stored locales both end in Select,
 * which is the one place that changes the two choices. Select then redraws the marks of both rows
 * and emits onChanged.
 */
#include "shell/windows/ui_container_flags_language.h"

#include "core/data_controller.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/base/strings.h"
#include "platform/scene/scenes.h"
#include "shell/companion_lines.h"
#include "theme/press_effect.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

// A stored "es" is matched as ES. An empty locale falls back to the app's language, and a name
// that LANGUAGE lacks gives _null, which marks no flag.
LANGUAGE LanguageOf(const std::string& locale) {
  if (locale.empty()) return Language::Current();
  return FromName<LANGUAGE>(AsciiUpper(locale)).value_or(LANGUAGE::_null);
}

Object& AddMark(Object& card) {
  Object& mark = *AddBorder(card, kGreen, 10, 2).object;
  Image& disc = AddPanel(mark, "Checkmark", {.x = 1, .y = 1, .w = 14, .h = 14, .dx = -3, .dy = -3},
                         {.color = kGreen, .radius = kRound, .shadow = false});
  AddIcon(*disc.object, "check", {.spanX = 0.7f, .spanY = 0.7f});
  // Hidden until Select finds that this card's language is the chosen one of its row.
  mark.SetActive(false);
  return mark;
}

}  // namespace

void UIContainerFlagsLanguage::AddFlags(Object& row, bool primaryRow) {
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}) {
    const std::string code = AsciiLower(NameOf(language));
    const std::string name = (primaryRow ? "Primary_" : "Secondary_") + NameOf(language);
    Object& card = *AddPanel(row, name, {.w = 42, .h = 44}).object;
    AddPicture(card, "Flag", Picture("UI/Flags/" + code), {.y = 0.63f, .w = 32, .h = 32});
    AddLabel(card, "Text", Texts::GetTextUI("ui_language_name_" + code),
             {.y = 0.2f, .w = -5, .h = 11}, {.size = 7.5f});
    card.Add<PressEffect>();
    card.Add<Button>().onClick.Bind(*this, &UIContainerFlagsLanguage::Touch, language, primaryRow);
    flags.push_back({language, primaryRow, card, AddMark(card)});
  }
}

void UIContainerFlagsLanguage::SetPrimaryFlagLanguage() {
  Select(LanguageOf(DataController::Account().locale), true);
}

// If this comes out equal to the primary language, for instance when both locales are empty,
// Select turns it into _null and ReadySelection stays false.
void UIContainerFlagsLanguage::SetSecondaryFlagLanguage() {
  Select(LanguageOf(DataController::Account().locale2), false);
}

bool UIContainerFlagsLanguage::ReadySelection() const {
  return primarySelected != LANGUAGE::_null && secondarySelected != LANGUAGE::_null;
}

// The language's name is spoken only here, so choices taken from the account stay silent.
void UIContainerFlagsLanguage::Touch(LANGUAGE language, bool primaryRow) {
  Select(language, primaryRow);
  UIViewsController::PlayAudio("Companion/Languages/" + AsciiLower(NameOf(language)));
}

void UIContainerFlagsLanguage::Select(LANGUAGE language, bool primaryRow) {
  if (primaryRow) primarySelected = language;
  // After a primary choice this test is always true, so the second language is cleared: with ES
  // and EN chosen, touching EN in the primary row leaves EN and _null. In the secondary row it
  // rejects a language equal to the primary one.
  secondarySelected = language == primarySelected ? LANGUAGE::_null : language;
  // The app itself changes language only on the login screen; elsewhere the choice is just kept in
  // the fields.
  if (primaryRow && language != LANGUAGE::_null && Scenes::Current() == "Login") {
    Language::SetInfo(language);
  }
  for (const Flag& flag : flags) {
    flag.mark->SetActive(flag.optionLang ==
                         (flag.primaryRow ? primarySelected : secondarySelected));
    // The secondary row leaves out the primary language's flag, so the same language cannot be
    // touched twice.
    flag.object->SetActive(flag.primaryRow || flag.optionLang != primarySelected);
  }
  // Comes last, so that listeners find the fields and the flags already updated.
  onChanged.Emit();
}

}  // namespace brinko

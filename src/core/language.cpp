/*
 * Keeps the app's current language, which the static methods read and change through the one
 * instance. Later changes pass through SetLanguage, which tells the listeners, while SetInfo also
 * writes the choice to the settings. Codes are turned into enumerators by name, with English as
 * the fallback.
 */
#include "core/language.h"

#include "core/country.h"
#include "core/setting_keys.h"
#include "platform/base/regions.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace brinko {
namespace {

/// The chosen country's language when the app has it, or else the device's.
LANGUAGE Preferred() {
  const std::string spoken = Regions::MainLanguage(Country::Code());
  if (const auto language = FromName<LANGUAGE>(AsciiUpper(spoken))) return *language;
  return Language::GetLanguageEnumByIsocode(Device::Current().language);
}

}  // namespace

Language::Language() {
  const std::string stored = Settings::GetString(SettingKeys::LANGUAGE);
  needDetectLanguageByEmpty = stored.empty();
  lang = stored.empty() ? Preferred() : GetLanguageEnumByIsocode(stored);
  // Written straight to the settings, since SetInfo would ask for the instance that is still being
  // built.
  if (stored.empty()) Settings::SetString(SettingKeys::LANGUAGE, NameOf(lang));
}

std::string Language::LowerCode() {
  return AsciiLower(Code());
}

void Language::SetLanguage(LANGUAGE language) {
  if (language == LANGUAGE::_null || language == Current()) return;
  Instance().lang = language;
  // Comes after the assignment, so a listener that reads Current() gets the new language.
  Instance().changed.Emit();
}

void Language::SetLanguageByIsocode(std::string_view code) {
  SetLanguage(GetLanguageEnumByIsocode(code));
}

void Language::SetInfo(LANGUAGE language) {
  SetLanguage(language);
  // Stores the current language rather than the argument, so _null writes the unchanged one again.
  Settings::SetString(SettingKeys::LANGUAGE, Code());
}

void Language::DetectLanguage(bool force) {
  if (!force && !Settings::GetString(SettingKeys::LANGUAGE).empty()) return;
  SetInfo(Preferred());
}

LANGUAGE Language::GetLanguageEnumByIsocode(std::string_view code) {
  return FromName<LANGUAGE>(AsciiUpper(code)).value_or(LANGUAGE::EN);
}

}  // namespace brinko

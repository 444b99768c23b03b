#include "core/language.h"

#include "core/setting_keys.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace brinko {

Language::Language() {
  const std::string stored = Settings::GetString(SettingKeys::LANGUAGE);
  needDetectLanguageByEmpty = stored.empty();
  lang = GetLanguageEnumByIsocode(stored.empty() ? Device::Current().language : stored);
  if (stored.empty()) Settings::SetString(SettingKeys::LANGUAGE, NameOf(lang));
}

std::string Language::LowerCode() {
  return AsciiLower(Code());
}

void Language::SetLanguage(LANGUAGE language) {
  if (language == LANGUAGE::_null || language == Current()) return;
  Instance().lang = language;
  Instance().changed.Emit();
}

void Language::SetLanguageByIsocode(std::string_view code) {
  SetLanguage(GetLanguageEnumByIsocode(code));
}

void Language::SetInfo(LANGUAGE language) {
  SetLanguage(language);
  Settings::SetString(SettingKeys::LANGUAGE, Code());
}

void Language::DetectLanguage(bool force) {
  if (!force && !Settings::GetString(SettingKeys::LANGUAGE).empty()) return;
  SetInfo(GetLanguageEnumByIsocode(Device::Current().language));
}

LANGUAGE Language::GetLanguageEnumByIsocode(std::string_view code) {
  return FromName<LANGUAGE>(AsciiUpper(code)).value_or(LANGUAGE::EN);
}

}  // namespace brinko

/*
 * Keeps the country's code in the settings, so a new choice counts from the next question on.
 */
#include "core/country.h"

#include "core/setting_keys.h"
#include "platform/storage/settings.h"

namespace brinko::Country {

std::string Code() {
  return Settings::GetString(SettingKeys::COUNTRY);
}
void Set(std::string_view code) {
  Settings::SetString(SettingKeys::COUNTRY, code);
}

}  // namespace brinko::Country

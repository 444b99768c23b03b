#pragma once

#include <string>
#include <string_view>

/// Small values kept between runs, in "settings.conf" of the data folder. Every change is saved at
/// once, on the storage writer's thread. They are stored in the clear, so secrets go to the
/// credential store. Main thread only.
namespace brinko::Settings {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

void DeleteKey(std::string_view key);

/// Whether the file of this data folder was damaged, so that it was set aside and every value
/// began anew.
bool WereReset();

}  // namespace brinko::Settings

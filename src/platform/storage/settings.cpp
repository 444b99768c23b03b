/*
 * Keeps the settings as one JSON object in memory, loaded on first use and again when the data
 * folder changes. Getters and setters reach it through Values, and a change writes the whole
 * object out again.
 */
#include "platform/storage/settings.h"

#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/json_file.h"

namespace brinko::Settings {
namespace {

std::filesystem::path File() {
  return DataFolder::Path() / "settings.conf";
}

bool reset = false;

Json& Values() {
  static std::filesystem::path loadedFrom;
  static Json values;
  if (loadedFrom.native() != DataFolder::Path().native()) {
    loadedFrom = DataFolder::Path();
    // Must be asked before loading, which may set the file aside.
    const bool existed = FileExists(File());
    std::optional<Json> loaded = LoadJsonObject(File());
    // Every value is a text or a number: a file with others is as damaged as one that does not
    // read.
    if (loaded && !std::ranges::all_of(loaded->Items(), [](const Json& value) {
          return value.IsString() || value.IsNumber() || value.IsBool();
        })) {
      SetAside(File());
      loaded.reset();
    }
    // A first run without a file is no reset; only a file that was there and gave nothing counts.
    reset = existed && !loaded;
    values = std::move(loaded).value_or(Json::Object());
  }
  return values;
}

void Save() {
  WriteFileBehind(File(), Values().Dump(true));
}

void Set(std::string_view key, Json value) {
  // Equality compares kind and text, so the number 5 still replaces the string "5". An absent key
  // reads as null, which differs from any text or number, so a first value is saved.
  if (Values()[key] == value) return;
  Values().Set(key, std::move(value));
  Save();
}

}  // namespace

bool HasKey(std::string_view key) {
  return Values().Has(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
  return HasKey(key) ? Values()[key].AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
  return Values()[key].AsInt(fallback);
}
float GetFloat(std::string_view key, float fallback) {
  return Values()[key].AsFloat(fallback);
}

void SetString(std::string_view key, std::string_view value) {
  Set(key, value);
}
void SetInt(std::string_view key, int value) {
  Set(key, value);
}
void SetFloat(std::string_view key, float value) {
  Set(key, value);
}

bool WereReset() {
  // Loads the file if need be, since the flag is set only there.
  Values();
  return reset;
}

void DeleteKey(std::string_view key) {
  if (!HasKey(key)) return;
  Values().Remove(key);
  Save();
}

}  // namespace brinko::Settings

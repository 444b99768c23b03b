/*
 * Looks up localised texts by table, key and language. The lookups all go through one World
 * service, which holds a set of tables per language and fills a set from two JSON resources when
 * that language is first asked for. Find reports an absent key to its caller, while Get goes
 * through Require, which logs it and returns a placeholder.
 */
#include "core/texts.h"

#include <array>
#include <map>

#include "core/language.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/json_record.h"

namespace brinko::Texts {
namespace {

// In the order of TextTable.
constexpr std::array kSections = {
    "textUI",         "textCompanion",      "textActivities", "textWords", "textNameCharacters",
    "textSightWords", "textUCountriesName", "textSyllables"};

using Table = std::map<std::string, std::string, std::less<>>;
using Tables = std::array<Table, kSections.size()>;

/// Each section of a file is a list that holds one object of keys and texts.
void ReadSections(const std::string& fileName, Tables& tables) {
  const Asset<TextAsset> file = Resources::Load<TextAsset>("I18N/" + fileName);
  // Without the file the tables stay as they were.
  if (!file) return;
  const std::optional<Json> sections = Json::Parse(file->text);
  if (!sections) return LogError("The text table {} is not JSON", fileName);
  for (size_t table = 0; table < tables.size(); ++table) {
    ReadJson((*sections)[kSections[table]][0], tables[table]);
  }
}

class Loaded final : public Service {
 public:
  const Table& Get(TextTable table, LANGUAGE language) {
    const auto [entry, isNew] = byLanguage.try_emplace(language);
    // The entry exists before the files are read, so a language whose files are missing keeps
    // empty tables and is not tried again.
    if (isNew) {
      ReadSections("brinko_" + AsciiLower(NameOf(language)), entry->second);
      ReadSections("syllable_" + AsciiLower(NameOf(language)), entry->second);
    }
    // The reference stays valid when further languages load, because a std::map does not move its
    // nodes.
    return entry->second[static_cast<size_t>(table)];
  }

 private:
  std::map<LANGUAGE, Tables> byLanguage;
};

Text Require(TextTable table, std::string_view key, LANGUAGE language) {
  if (std::optional<Text> text = Find(table, key, language)) return *std::move(text);
  // An absent "play" in the UI table is logged as "textUI/", the name of the language and "/play".
  LogMissing(fmt::format("{}/{}/{}", kSections[static_cast<size_t>(table)], NameOf(language), key));
  return fmt::format("<NF [{}]>", key);
}

}  // namespace

Text Get(TextTable table, std::string_view key) {
  return Require(table, key, Language::Current());
}

std::optional<Text> Find(TextTable table, std::string_view key) {
  return Find(table, key, Language::Current());
}

std::optional<Text> Find(TextTable table, std::string_view key, LANGUAGE language) {
  const Table& texts = World::Get<Loaded>().Get(table, language);
  // The transparent std::less<> of Table allows a search by string_view without building a string.
  const auto found = texts.find(key);
  if (found == texts.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> Keys(TextTable table) {
  std::vector<std::string> keys;
  for (const auto& [key, text] : World::Get<Loaded>().Get(table, Language::Current()))
    keys.push_back(key);
  return keys;
}

Text GetTextNameCharacterInEN(std::string_view key) {
  return Require(TextTable::NamesCharacters, key, LANGUAGE::EN);
}

}  // namespace brinko::Texts

/*
 * Checks written words against Hunspell dictionaries and a hand-kept list. ReadKnownWords turns
 * that list into sets by section; Read then takes one text at a time and notes the words it does
 * not accept, and Problems words them at the end, together with any dictionary that was not found.
 */
#include "tools/pack/check/spelling_check.h"

#include <fmt/format.h>

#include <filesystem>
#include <hunspell.hxx>

#include "platform/base/strings.h"
#include "platform/base/text.h"
#include "tools/pack/check/speech_check.h"

namespace brinko::pack {
namespace {

constexpr std::pair<std::string_view, std::string_view> kDictionaries[] = {
    {"es", "es_CL"}, {"en", "en_US"}, {"pt", "pt_BR"}};

}  // namespace

// Words that stand before the first heading go to "all". A heading such as "[es]" starts a
// section, "[not es]" one of words to refuse, and "#" begins a remark that runs to the line's end.
std::map<std::string, std::set<std::string>> ReadKnownWords(std::string_view text) {
  std::map<std::string, std::set<std::string>> known;
  std::string language = "all";
  for (std::string line : Split(std::string(text), '\n')) {
    line = line.substr(0, line.find('#'));
    if (line.starts_with('[') && line.find(']') != line.npos) {
      language = line.substr(1, line.find(']') - 1);
      continue;
    }
    for (const std::string& word : SplitNonEmpty(ReplaceAll(line, "\t", " "), ' '))
      known[language].insert(word);
  }
  return known;
}

struct SpellingCheck::Dictionaries {
  std::map<std::string, std::unique_ptr<Hunspell>> byLanguage;
  std::vector<std::string> absent;
};

SpellingCheck::SpellingCheck(std::map<std::string, std::set<std::string>> known,
                             const std::string& folder)
    : dictionaries(std::make_unique<Dictionaries>()), known(std::move(known)) {
  for (const auto& [language, name] : kDictionaries) {
    const std::string path = fmt::format("{}/{}", folder, name);
    // Hunspell needs both files. A missing one is noted for Problems, and texts in that language
    // are then passed over.
    if (!std::filesystem::exists(path + ".aff") || !std::filesystem::exists(path + ".dic")) {
      dictionaries->absent.push_back(path);
      continue;
    }
    dictionaries->byLanguage[std::string(language)] =
        std::make_unique<Hunspell>((path + ".aff").c_str(), (path + ".dic").c_str());
  }
}

// Defined here, where Dictionaries is complete, because the unique_ptr that holds it must be able
// to delete it.
SpellingCheck::~SpellingCheck() = default;

void SpellingCheck::Read(const std::string& language, const std::string& where,
                         std::string_view text) {
  const auto found = dictionaries->byLanguage.find(language);
  if (found == dictionaries->byLanguage.end()) return;
  const auto listed = [&](const std::string& word) {
    return known["all"].contains(word) || known[language].contains(word);
  };
  for (const std::string& word : WrittenWords(text)) {
    // Counted in characters, not bytes, so a single accented letter is skipped too.
    if (Text(word).Length() < 2) continue;
    // "Tovi's" is known where Tovi is.
    const bool possessive = word.ends_with("'s") && listed(word.substr(0, word.size() - 2));
    // Looked up in small letters, so the list must hold refused words that way. A refusal
    // outweighs both the known words and the dictionary.
    const bool refused = known["not " + language].contains(Text(word).ToLower().Utf8());
    // A word already noted keeps the first place where it was met, so each is reported once for
    // its language.
    if (unknown.contains({language, word}) ||
        (!refused && (possessive || listed(word) || found->second->spell(word)))) {
      continue;
    }
    unknown[{language, word}] = {where, std::string(text), refused};
  }
}

std::vector<std::string> SpellingCheck::Problems() const {
  std::vector<std::string> problems;
  for (const std::string& path : dictionaries->absent)
    problems.push_back(fmt::format("the dictionary {} is not installed", path));
  // The map's order sorts the problems by language and then by word, not by where they were found.
  for (const auto& [word, place] : unknown) {
    problems.push_back(fmt::format(
        "{} \"{}\": \"{}\" is {} in {}", place.where, place.text, word.second,
        place.refused ? "a word that children are not given" : "not a word", word.first));
  }
  return problems;
}

}  // namespace brinko::pack

#include "tools/pack/check/speech_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/assets/asset_path.h"
#include "platform/base/strings.h"
#include "platform/base/text.h"

namespace brinko::pack {
namespace {

bool IsSpanish(const SpokenLine& line) {
  return line.voice.starts_with("es");
}

/// The folder and the file name without extension.
std::pair<std::string, std::string> FolderAndName(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  const size_t start = slash == path.npos ? 0 : slash + 1;
  return {path.substr(0, start),
          path.substr(start, dot == path.npos || dot < start ? path.npos : dot - start)};
}

bool IsSyllableClip(const std::string& path) {
  return Contains(FoldPath(path), "/syllables/");
}

/// The teacher's and the companion's letter sounds: "Sounds Teacher/Phonetics/ES/c_2.speech".
bool IsLetterSoundClip(const std::string& path) {
  return Contains(FoldPath(path), "phonetics/");
}

constexpr std::string_view kVowelPhonemes = "aeiouEO";

std::string VowelsOf(std::string_view phonemes) {
  std::string vowels;
  for (const char c : phonemes) {
    if (kVowelPhonemes.find(c) != std::string_view::npos) vowels += c;
  }
  return vowels;
}

/// Said letter by letter by everyone.
constexpr std::string_view kInitials[] = {"UFO", "TV", "OK"};

bool InCapitals(const Text& word) {
  return word.Length() >= 2 && word.ToUpper() == word && word.ToLower() != word;
}

/// Whether a word's phonemes tap an r where Spanish trills it: at the word's start, and after n, l
/// or s. A tap is "*", "**" or "r"; a trill is "R", "R2" or "RR".
bool TapsWhereItTrills(std::string_view phonemes) {
  std::string sounds;
  for (const char c : phonemes) {
    if (c != '\'' && c != ',' && c != '=' && c != '%') sounds += c;
  }
  for (size_t i = 0; i < sounds.size(); ++i) {
    const bool tap = sounds[i] == '*' || sounds[i] == 'r';
    if (!tap) continue;
    if (i == 0 || std::string_view("nNlsz").find(sounds[i - 1]) != std::string_view::npos)
      return true;
    if (sounds[i] == '*' && i + 1 < sounds.size() && sounds[i + 1] == '*') ++i;
  }
  return false;
}

class SpeechChecker final {
 public:
  explicit SpeechChecker(const std::vector<PackedLine>& lines) : lines(lines) {
    for (const PackedLine& packed : lines)
      paths.insert(FoldPath(packed.path));
  }

  std::vector<std::string> Run() {
    for (const PackedLine& packed : lines) {
      CheckCapitals(packed);
      if (IsSpanish(packed.line)) CheckTrills(packed);
      if (IsSpanish(packed.line) && IsLetterSoundClip(packed.path)) CheckLetterSound(packed);
    }
    std::vector<std::string> found;
    for (const auto& [fault, where] : problems) {
      const int others = where.count - 1;
      found.push_back(others == 0 ? fmt::format("{} {}", where.path, fault)
                                  : fmt::format("{} (and {} more) {}", where.path, others, fault));
    }
    return found;
  }

 private:
  /// The synthesiser reads a word in capitals among small letters as initials, so the line is
  /// heard again with that word in small letters.
  void CheckCapitals(const PackedLine& packed) {
    for (const std::string& written : WrittenWords(packed.line.text)) {
      const Text word(written);
      if (!InCapitals(word) || std::ranges::find(kInitials, word.Utf8()) != std::end(kInitials))
        continue;
      const std::string lower = ReplaceAll(packed.line.text, word.Utf8(), word.ToLower().Utf8());
      if (Said(packed.line, packed.line.text) == Said(packed.line, lower)) continue;
      Report(packed, fmt::format("spells out {} letter by letter", word.Utf8()));
    }
  }

  void CheckTrills(const PackedLine& packed) {
    const auto [folder, name] = FolderAndName(packed.path);
    const bool insideAWord =
        IsSyllableClip(packed.path) && name.starts_with('r') && !name.starts_with("rr");
    if (insideAWord) {
      const std::string trilled = FoldPath(folder + "r" + name + ".speech");
      if (!paths.contains(trilled))
        Report(packed, fmt::format("has no trilled form r{} for the start of a word", name));
      return;
    }
    for (const std::string& word : SplitNonEmpty(Said(packed.line, packed.line.text), ' ')) {
      if (TapsWhereItTrills(word)) Report(packed, fmt::format("taps the r of [[{}]]", word));
    }
  }

  /// A letter's sound is what the letter says in a word, never its name: a vowel alone, and a
  /// consonant with no vowel after it but a murmur ("m" is [[m:m:m:]], not "eme"). The h says
  /// nothing in Spanish, so its clip is its name; the y at a word's end says i.
  void CheckLetterSound(const PackedLine& packed) {
    const std::string name = FolderAndName(packed.path).second;
    const std::string letter = Text(name.substr(0, name.find('_'))).ToLower().Utf8();
    if (letter == "h") return;
    const std::string vowels = VowelsOf(Said(packed.line, packed.line.text));
    const bool isVowel = letter.size() == 1 && kVowelPhonemes.find(letter[0]) != std::string::npos;
    if (isVowel ? vowels == letter : vowels.empty() || (letter == "y" && vowels == "i")) return;
    Report(packed, fmt::format("says [[{}]] for the sound of {}, which is not its sound alone",
                               Said(packed.line, packed.line.text), letter));
  }

  const std::string& Said(const SpokenLine& line, const std::string& text) {
    auto [found, added] = said.try_emplace({line.voice, text});
    if (added) {
      SpokenLine alone = line;
      alone.text = text;
      found->second = Phonemes(alone).value_or("");
    }
    return found->second;
  }

  /// Once for each line and fault, however many bundles hold the line.
  void Report(const PackedLine& packed, std::string_view fault) {
    auto& where = problems[fmt::format("\"{}\" {}", packed.line.text, fault)];
    if (where.count++ == 0) where.path = packed.path;
  }

  struct Where {
    std::string path;
    int count = 0;
  };

  const std::vector<PackedLine>& lines;
  std::set<std::string> paths;
  std::map<std::pair<std::string, std::string>, std::string> said;
  std::map<std::string, Where> problems;
};

}  // namespace

std::vector<std::string> WrittenWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  const auto end = [&] {
    while (word.ends_with('\''))
      word.pop_back();
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  bool inPhonemes = false;
  bool inTag = false;
  // A name between dollar signs, as "$shape$", is filled in by the game.
  bool inPlaceholder = false;
  for (const Text& character : Text(std::string(text)).Characters()) {
    const std::string& c = character.Utf8();
    if (c == "[" || c == "]") inPhonemes = c == "[";
    if (c == "<") inTag = true;
    if (c == "$") inPlaceholder = !inPlaceholder;
    const bool spoken = !inPhonemes && !inTag && !inPlaceholder;
    if (spoken && character.IsLetter()) {
      word += c;
    } else if (spoken && (c == "'" || c == "’") && !word.empty()) {
      word += '\'';
    } else {
      end();
    }
    if (c == ">") inTag = false;
  }
  end();
  return words;
}

std::vector<std::string> CheckSpeech(const std::vector<PackedLine>& lines) {
  return SpeechChecker(lines).Run();
}

int SyllablesSaid(std::string_view phonemes) {
  // The open E and O are vowels; the glides are j, w, I and U, and no consonant's name holds a
  // vowel.
  return static_cast<int>(std::ranges::count_if(phonemes, [](char c) {
    return std::string_view("aeiouEO").find(c) != std::string_view::npos;
  }));
}

std::string SyllablesHeardWrong(const SpokenLine& name, std::string_view syllables) {
  const std::optional<std::string> said = Phonemes(name);
  if (!said) return {};
  const int shown = static_cast<int>(std::ranges::count(syllables, '-')) + 1;
  const int heard = SyllablesSaid(*said);
  if (heard == shown) return {};
  return fmt::format("is said in {} syllables, [[{}]], where its card shows {}, \"{}\"", heard,
                     *said, shown, syllables);
}

}  // namespace brinko::pack

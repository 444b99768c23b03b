#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brinko::pack {

/// The words that the dictionaries may not know and that are right as they stand (our characters'
/// names, places, borrowed and Chilean words, the spoken forms that `say` spells, the syllables
/// that games name), for each language ("es", "en", "pt"; "all" for every one). The text has a line
/// "[es]" before that language's words, and any number of words to a line; "#" begins a comment.
/// Under "[not es]" are words that the dictionary knows and that no text may hold: a slur, or a
/// word that a child would not say for the thing ("asna" for burra).
std::map<std::string, std::set<std::string>> ReadKnownWords(std::string_view text);

/// Hears every word of the texts and lines read to it against the language's dictionary: Spanish
/// as in Chile, English as in the US, Portuguese as in Brazil.
class SpellingCheck final {
 public:
  /// With the dictionaries found in `folder`, as Debian installs them.
  SpellingCheck(std::map<std::string, std::set<std::string>> known,
                const std::string& folder = "/usr/share/hunspell");
  ~SpellingCheck();

  /// The written words of a text in that language, without phonemes in double brackets, rich-text
  /// tags and words of one letter; `where` names it in a problem.
  void Read(const std::string& language, const std::string& where, std::string_view text);

  /// A problem for each word that neither the dictionary nor the list knows, and for each that the
  /// list refuses, with the first text that holds it; and one for each dictionary that is not
  /// there.
  std::vector<std::string> Problems() const;

 private:
  struct Dictionaries;
  std::unique_ptr<Dictionaries> dictionaries;
  std::map<std::string, std::set<std::string>> known;
  struct Place {
    std::string where;
    std::string text;
    bool refused = false;
  };
  std::map<std::pair<std::string, std::string>, Place> unknown;
};

}  // namespace brinko::pack

#pragma once

#include <string>
#include <vector>

#include "platform/audio/speech.h"

namespace brinko::pack {

/// A packed line and where it is: "AssetBundle/Sounds Teacher/Syllables/ES/rey.speech".
struct PackedLine {
  std::string path;
  SpokenLine line;
};

/// What a child would learn wrong from these lines, one text for each fault, with the line's path:
/// - a word in capitals of two letters or more that the synthesiser spells out ("QUE" as
///   "cu u e") where it would say the word in small letters as one;
/// - in Spanish, an r that begins a word, or follows n, l or s, spoken as a tap and not trilled;
/// - a Spanish syllable clip that begins with a single r, which is the form inside a word, with no
///   trilled form beside it under the name with rr ("rey" and "rrey").
std::vector<std::string> CheckSpeech(const std::vector<PackedLine>& lines);

}  // namespace brinko::pack

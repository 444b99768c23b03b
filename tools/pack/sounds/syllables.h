#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinko::pack {

/// How a Spanish syllable in lower case sounds alone, as the text of a spoken line: "[[k'e]]" for
/// "que". "ra" has the soft r and "rra" the trilled one. Throws std::invalid_argument on a letter
/// that Spanish does not have.
std::string SpanishSyllablePhonemes(std::string_view syllable);

/// Each consonant and consonant pair with each vowel, and the usual closed syllables.
std::vector<std::string> CommonSpanishSyllables();

/// The names that games ask for the clip of a letter or syllable by: itself, and its spellings
/// without ñ, ü or an accent.
std::vector<std::string> ClipNames(std::string_view syllable);

}  // namespace brinko::pack

#pragma once

#include <string>
#include <vector>

#include "platform/assets/bundle.h"

namespace brinko::pack {

/// What the sound and syllable games need of a word's Spanish name and syllables: that the
/// syllables part as Spanish does, and that each has its teacher's recording under the name that
/// the games' lookup gives it. `where` begins each problem.
std::vector<std::string> CheckSpanishWord(const Bundle& resources, const std::string& where,
                                          const std::string& name, const std::string& syllables);

/// Every consonant before every vowel (the 85 syllables that games draw at random), and every
/// letter's sound, alone and as "_1" to "_3", in the teacher's and the companion's voices.
std::vector<std::string> CheckSpanishRecordings(const Bundle& resources);

}  // namespace brinko::pack

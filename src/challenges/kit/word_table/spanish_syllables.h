#pragma once

#include <vector>

#include "platform/base/text.h"

namespace brinko::kit {

/// How a Spanish word is cut into syllables, by the rules that school teaches: a diphthong stays
/// whole ("rue-da", "cie-lo"), two strong vowels or a stressed weak one part ("le-ón", "ba-úl"),
/// a consonant between vowels begins the next syllable, and "pr", "bl", "tr" and the like are
/// never parted ("li-bro"); "ch", "ll" and "rr" are one letter, and so is the "qu" or "gu" whose u
/// is silent.
namespace SpanishSyllables {

/// The syllables of a word in lower case; a name of several words is cut word by word, and the
/// space goes to the first syllable of the next word ("pa-vo", " re-al"). Empty for an empty text.
std::vector<Text> Split(const Text& name);

/// Whether `division` ("ca-mi-sa") cuts `name` as the rules do. Case is ignored, and so is where
/// the spaces stand. "tl" may stay together or part ("a-tle-ta", "at-le-ta"), as both are taught.
bool FollowsTheRules(const Text& name, const Text& division);

}  // namespace SpanishSyllables
}  // namespace brinko::kit

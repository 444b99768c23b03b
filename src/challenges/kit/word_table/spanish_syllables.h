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
/// the spaces stand. Where usage allows two ways, both pass: "tl" together or parted ("a-tle-ta",
/// "at-le-ta"), and two strong vowels without a written accent parted or said as one
/// ("im-per-me-a-ble", "im-per-mea-ble"); a stressed one always parts ("le-ón").
bool FollowsTheRules(const Text& name, const Text& division);
/// The syllable that carries the stress, counted from the end (1 is the last: an aguda; 2 a grave,
/// 3 an esdrújula, 4 a sobresdrújula): the one with the written accent, or else the second last
/// where the word ends in a vowel, n or s, and the last otherwise.
int StressFromEnd(const std::vector<Text>& syllables);

}  // namespace SpanishSyllables
}  // namespace brinko::kit

#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace brinko::stop_letter {

/// One bucket's kind of words.
struct BachillerCategory {
  /// "NAME", "FOOD", "COUNTRY" or "ANIMAL"; the bucket and its right cards take it as their name.
  std::string id;
  Text niceName;
  /// Four words for each letter of the activity.
  std::vector<Text> data;
  /// Words of the letters that are of another kind; with none, the other letters' words serve.
  std::vector<Text> dataDefinedDistractors;

  /// Up to that many words of the letter, in the list's order.
  std::vector<Text> GetCorrects(int amount, const Text& startWith) const;
  std::vector<Text> GetDistractors(int amount, const Text& startWith);
  /// Shuffles the defined distractors, and takes those of the letter.
  std::vector<Text> GetDefinedDistractors(int amount, const Text& startWith);
};

/// Whether the word's first character is the letter, in either case; an accented one is another.
bool BeginsWith(const Text& word, const Text& letter);
/// Without accents, as a word's clip is named: "Muñoz" is said by "Munoz".
Text RemoveDiacritics(const Text& word);

/// One of the two activities: its letters, its categories in their first order, and whether it
/// keeps the best time of each stage.
struct StopActivity {
  std::string slug;
  Text bachillerLetters;
  bool keepsBestTime = false;
  std::vector<BachillerCategory> categories;
};

std::span<const StopActivity> StopActivities();

/// What a card that is no bucket's is named.
inline constexpr char kDistractor[] = "__";

/// The words of a stage and the bucket each belongs in: for each bucket two of the letter and two
/// others. None of the others belongs in a bucket on the board, nor stands there twice.
std::map<std::string, std::string> DrawStage(std::span<BachillerCategory> shown,
                                             const Text& letter);

}  // namespace brinko::stop_letter

#pragma once

#include <span>

#include "core/modes.h"
#include "games/syllables/word_pool.h"

namespace brinko::objects_syllables {

/// A word as the sum of one of its ends and another word.
struct SyllablePlus {
  SyllablePlus() = default;
  /// Index 0 takes the first syllable. Any other takes the word from that syllable on, or from the
  /// last when it has fewer.
  SyllablePlus(int level, std::string answerId, int syllableToUse, std::string objectId);

  int level = 0;
  SylWord word;
  Text syllable;
  SylWord experience;
};

enum class Where { Anywhere, Chile, Elsewhere };

struct SumRow {
  int level;
  const char* answer;
  int syllable;
  const char* object;
  Where where = Where::Anywhere;
};

struct Variant {
  std::string slug;
  /// Of its achievement card.
  std::string code;
  std::string hub;
  BOOK_TQ book;
  /// Whether the syllable stands before the object.
  bool syllableFirst = false;
  std::vector<int> timesToWin;
  std::span<const SumRow> rows;
  /// The fillers that only this activity has, at its second level.
  syllable_games::Ids ownFillers;

  /// These are for the child's country.
  std::vector<SyllablePlus> Sums() const;
  std::vector<SylWord> Fillers() const;
};

inline constexpr int kCardsPerLevel[] = {4, 6, 6};

std::span<const Variant> Variants();

}  // namespace brinko::objects_syllables

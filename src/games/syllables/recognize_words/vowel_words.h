#pragma once

#include <span>

#include "games/syllables/word_pool.h"

namespace brinko::recognize_words {

using syllable_games::Ids;

/// The words of one turn, and the vowel or syllable that it asks for.
struct VowelWords {
  int level = 0;
  /// In capitals.
  std::string vowel;
  Ids words;
  /// Only where two right cards are sought.
  Ids fill;

  /// The cards of the turn: all the words or, where there are fillers, two words and four of those.
  Ids Draw() const;
};

enum class Match { Starts, Ends, Contains };

/// What the first of two touches on a card says and shows.
enum class Preview { None, Word, FirstSyllableAtFirst, LastSyllable };

struct Variant {
  /// From 1; it ends the slug and the achievement cards' code.
  int number = 0;
  std::string instructionId;
  Match match = Match::Starts;
  /// With none, a single touch chooses a card.
  Preview preview = Preview::None;
  int rightCards = 1;
  std::vector<int> timesToWin;
  /// Where an entry has several forms, each call draws one.
  std::vector<VowelWords> (*entries)();

  std::string Slug() const;
  std::string CardOf(std::string_view vowel) const;
  /// By the word's written name, without its accents.
  bool IsRight(const std::string& id, std::string_view vowel) const;
};

std::span<const Variant> Variants();

}  // namespace brinko::recognize_words

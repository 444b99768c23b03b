#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::gender_words {

/// "m" or "f".
struct GenderWord {
  int level = 0;
  std::string word;
  std::string gender;
};

/// A phrase whose noun and adjective agree, with the noun's gender, or one where they do not,
/// without a gender.
struct GenderPhrase {
  int level = 0;
  std::string phrase;
  bool correct = false;
  std::string gender;
};

std::span<const GenderWord> Words();
std::span<const GenderPhrase> Phrases();

class Challenge_LIN_VIS_Use_Gender_Words_1;

/// A phrase to read, with a circle to touch when it is written well.
class UGW_Pill final : public Component {
 public:
  std::string id;
  std::string gender;
  bool isCorrect = false;
  Ref<Challenge_LIN_VIS_Use_Gender_Words_1> game;
  Ref<Object> circle;

  void OnPress();
  void OnPressCircle();
  /// A pill touched right takes no more touches.
  bool IsDone() const { return done; }
  void MarkRight();

 private:
  bool done = false;
};

/// Sorts nouns into the masculine and the feminine bucket, then finds the phrases whose words
/// agree.
class Challenge_LIN_VIS_Use_Gender_Words_1 final : public kit::WordGame {
 public:
  Ref<Object> sorting;
  Ref<Object> phrasing;
  Ref<kit::Dealer> wordCards;
  Ref<kit::Dealer> pills;
  /// Named "m" and "f".
  std::vector<Ref<Object>> buckets;
  std::vector<GenderWord> shownWords;

  bool IsSorting() const { return currentLevel < 2; }
  const std::string& GenderOf(const std::string& word) const;

  void OnDrop(kit::Piece& card, Object& bucket);
  void OnTouchCorrect(UGW_Pill& pill);
  void OnTouchWrong();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  std::vector<GenderWord> words;
  std::vector<GenderPhrase> phrases;
  int wins = 0;
  int wins_2 = 0;
  std::string lastOptionCorrect;
  std::string lastACCorrect;
  int colorIndex = 0;
};

std::vector<kit::WordRound> Rounds();

}  // namespace brinko::gender_words

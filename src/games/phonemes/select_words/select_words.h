#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko::select_words {

/// A word of the j game's bank. Only an option that `use`s can be asked; the others are written on
/// the cards beside it.
struct Option {
  std::string_view id;
  bool use = true;
  /// From 0.
  int level = 0;
};

/// A picture of the rr game, with the word that names it and a word that differs from it by its r.
struct Question {
  std::string_view id;
  std::string_view wrongId;
  /// From 0.
  int level = 0;
};

std::span<const Option> Options();
std::span<const Question> Questions();
std::vector<kit::WordRound> OptionRounds();
std::vector<kit::WordRound> QuestionRounds();

/// Written words under a picture, of which the child chooses the one that names it: a first touch
/// says a card's word and makes it pulse, a second touch of the same card chooses it.
class SelectWordsGame : public kit::WordGame, public CardOwner {
 public:
  Ref<Object> picture;
  Ref<kit::Dealer> cards;
  /// The word of the picture.
  std::string current;

  void OnFirstTouchCard(ChallengeCard& card) override;
  void OnSecondTouchCard(ChallengeCard& card) override;
  /// From the picture.
  virtual void SayPicture() {}
  std::vector<Ref<ChallengeCard>> Cards() const;

 protected:
  void Prepare() override;
  Task Ask() override;
  /// At a level's first question: its questions start again, and its instruction is said.
  bool StartsLevel();
  virtual std::string_view Instruction() const = 0;
  virtual UniqueCard Card() const = 0;
  /// Deals a card for each word, the right one first; `ShuffleCards` then moves them.
  void DealWords(const std::vector<std::string>& ids);

  Ref<ChallengeCard> lastCard;
  int questionIndex = 0;

 private:
  int levelOfQuestions = -1;
};

/// Words with a j: the right one among others of its level.
class Challenge_LIN_VIS_Select_Words_J_1 final : public SelectWordsGame {
 public:
  void SayPicture() override;

 private:
  void Deal() override;
  std::string_view Instruction() const override;
  UniqueCard Card() const override;

  /// The level's options, and those of them that are asked, each shuffled.
  std::vector<Option> levelOptions;
  std::vector<Option> questions;
};

/// Words with rr: the right spelling of the picture's name beside the one with the other r.
class Challenge_LIN_VIS_Select_Words_RR_1 final : public SelectWordsGame {
 private:
  void Deal() override;
  std::string_view Instruction() const override;
  UniqueCard Card() const override;

  std::vector<Question> levelQuestions;
  /// Whether the right word stands on the right; it changes with a chance of one half a question.
  bool swapped = false;
};

}  // namespace brinko::select_words

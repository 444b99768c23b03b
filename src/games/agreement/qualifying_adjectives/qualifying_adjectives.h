#pragma once

#include <array>
#include <span>
#include <string>

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko::qualifying_adjectives {

/// An adjective in levels 1 and 3, a product in level 2.
struct WOpt {
  std::string id;
  bool correct = false;
};

/// A product of the shop, and the two options offered for it.
struct QAdjWord {
  int level = 0;
  std::string id;
  std::array<WOpt, 2> options;

  std::string RightOption() const;
};

std::span<const QAdjWord> Words();

class Challenge_LIN_VIS_Use_Qualifying_Adjectives_Correctly;

/// An answer button, named after its option.
class QAdjOption final : public Component {
 public:
  Ref<Challenge_LIN_VIS_Use_Qualifying_Adjectives_Correctly> game;

  void OnPress();
};

/// In a shop, the child chooses the adjective that fits a product, the product that a description
/// tells of, and the feature that makes a product attractive.
class Challenge_LIN_VIS_Use_Qualifying_Adjectives_Correctly final : public kit::WordGame {
 public:
  Ref<Object> product;
  Ref<Object> player;
  Ref<kit::Dealer> words;
  Ref<kit::Dealer> pictures;
  Ref<Object> characterView;
  QAdjWord current;

  /// The options of the board.
  std::vector<Ref<Object>> Options() const;
  void OnButtonPress(Object& button);
  void OnImageProductPress();
  void OnPlayerAudioPress();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  Task FinalPhase(std::string id, int count);
  void ShowCharacter();

  kit::Deck<QAdjWord> deck;
  int correctCount = 0;
  bool greeted = false;
};

std::vector<kit::WordRound> Rounds();

}  // namespace brinko::qualifying_adjectives

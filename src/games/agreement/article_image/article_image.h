#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko::article_image {

/// The words that take one article; the set's name is the article, which is also its clip.
struct OptionSet {
  std::string_view name;
  std::vector<std::string> options;
};

/// One of the activities, which differ in their articles.
struct Variant {
  std::string_view slug;
  /// The card of an answer is "UAC_" + this + the article in capitals.
  std::string_view cardPrefix;
  std::vector<OptionSet> sets;
};

std::span<const Variant> Variants();

/// A set's words, shuffled once, of which each board of the set asks the next.
struct PlayingSet {
  const OptionSet* set = nullptr;
  std::vector<std::string> options;
  int optionIndex = 0;
};

/// The child hears an article, and chooses, by touching it twice, the one picture of a thing that
/// takes it.
class Challenge_LIN_VIS_Select_Image_Article_1 final : public kit::WordGame, public CardOwner {
 public:
  Ref<Object> article;
  Ref<kit::AnswerCards> cards;
  /// The picture of the right card: the question of every answer of the board.
  std::string correcOption;

  const OptionSet& CurrentSet() const { return *playingSets[currentSet].set; }
  void OnFirstTouchCard(ChallengeCard& card) override;
  void OnSecondTouchCard(ChallengeCard& card) override;
  void SayArticle();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  const Variant* variant = nullptr;
  std::vector<PlayingSet> playingSets;
  /// The set of each board of the whole play.
  std::vector<int> setSequence;
  int setId = 0;
  int currentSet = 0;
  int boardInLevel = 0;
  int levelOfBoard = -1;
  Ref<ChallengeCard> lastCard;
};

std::vector<kit::WordRound> Rounds(std::string_view slug);

}  // namespace brinko::article_image

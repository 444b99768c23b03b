#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/kit/word_pieces/tile_row.h"
#include "challenges/widgets/answers/challenge_card.h"

namespace brinko {
class Label;
class UIParticleSystemFX;
namespace theme {
class View3D;
}
}  // namespace brinko

namespace brinko::form_new_words {

/// Two pictured words whose first syllables form the answer, at a level from 1, and the words that
/// may stand beside the answer. `word2Latam` takes the place of `word2` outside Chile.
struct Pair {
  int level = 0;
  std::string_view word1;
  std::string_view word2;
  std::string_view answer;
  std::vector<std::string_view> fillWords;
  std::string_view word2Latam = {};
};

std::span<const Pair> Pairs();
/// The pair's second word in the child's country.
std::string_view SecondWord(const Pair& pair, bool chile);
/// The first syllables of the two words, joined.
Text Formed(std::string_view word1, std::string_view word2);
std::vector<kit::WordRound> Rounds();

/// Two picture cards, each with a dot for each syllable and the first lit: the child presses, of
/// two 3D objects, the one whose word the two first syllables form.
class Challenge_LIN_VIS_Form_New_Words_1 final : public kit::WordGame, public CardOwner {
 public:
  std::array<Ref<ChallengeCard>, 2> cards;
  std::array<Ref<Object>, 2> dots;
  std::array<Ref<theme::View3D>, 2> objects;
  std::array<Ref<Object>, 2> buttons;
  Ref<CanvasGroup> cardsGroup;
  Ref<CanvasGroup> plusGroup;
  Ref<CanvasGroup> objectsGroup;
  Ref<kit::TileRow> answerRow;
  /// Stars from the answer's word when it is found.
  Ref<UIParticleSystemFX> burst;

  Pair currentPair;
  std::array<std::string, 2> wordsInGame;
  /// The words of the objects, left and right.
  std::array<std::string, 2> objectWords;
  std::string fillWord;
  bool enableInteracion = false;

  void CheckResponse(int slot);
  void OnTouchCard(ChallengeCard& card) override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task Solved();
  /// Lets the cards take touches again, after the seconds that a card's word takes.
  Task EnableCards(float after);

  std::vector<bool> picked;
  std::vector<std::vector<bool>> fillPicked;
  std::array<Ref<Object>, 2> models;
  TaskHandle enablingCards;
};

}  // namespace brinko::form_new_words

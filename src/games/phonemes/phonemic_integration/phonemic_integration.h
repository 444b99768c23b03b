#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/answer_cards.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "platform/base/text.h"

namespace brinko {
class Companion_Tovi;
class Label;
class SyllableController;
}  // namespace brinko

namespace brinko::phonemic_integration {

/// A word whose sounds are played, and the words whose pictures may stand beside its own.
struct WordSimil {
  std::string id;
  /// From 1.
  int level = 0;
  std::vector<std::string> simils;
  bool picked = false;

  const std::string& GetRandomSimil() const;
};

/// The words of an activity, in order, for Chile or elsewhere.
std::vector<WordSimil> WordsOf(std::string_view slug, bool chile);
/// The picture and card of a word: "wave" shows the beach.
std::string PictureIdOf(std::string_view id);
/// The pieces that are sounded one at a time: ll, rr and ch are one each.
std::vector<Text> SoundUnits(const Text& word);
std::vector<kit::WordRound> Rounds(std::string_view slug);
/// The teacher's Spanish letter sounds.
VFS LetterSounds();

/// The mascot says the sounds of a word one by one while a box shows each letter, and the child
/// touches which of two pictures they make. Its written word then shows in a balloon.
class Challenge_LIN_VIS_Phonemic_Integration_1 final : public kit::WordGame, public CardOwner {
 public:
  Ref<Companion_Tovi> companion;
  Ref<Object> balloon;
  Ref<CanvasGroup> balloonGroup;
  Ref<Label> uiTextWord;
  Ref<Object> letterBox;
  Ref<Label> uiTextLetter;
  Ref<kit::AnswerCards> cards;
  Ref<SyllableController> syllables;

  const WordSimil* currentWord = nullptr;
  /// The sounds have all been said, and the cards take a touch.
  bool CardsOpen() const { return cardsOpen; }

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  void OnTouchTovi();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void AnimatePhoneticWord();
  void OpenCards(bool open);
  Task AnimateLetter(std::vector<Text> units);

  std::vector<WordSimil> words;
  UniqueCard card;
  bool cardsOpen = false;
  TaskHandle letterTask;
};

}  // namespace brinko::phonemic_integration

#pragma once

#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/turn_game.h"
#include "platform/ui/input_field.h"

namespace brinko::plurals {

struct PairWord {
  int level = 0;
  std::string singular;
  std::string plural;
};

struct SPPhraseCompletion {
  std::string singular;
  std::string plural;
  std::string singularPhrase;
  std::string pluralPhrase;

  Text GetPluralWord() const;
  /// The plural phrase, with what has been typed of its noun and blanks for the rest.
  Text GetTextToComplete(const Text& typed = {}) const;
};

/// A card that lies face down until it is tapped.
class APW_Card final : public Component {
 public:
  /// Shared by the two cards of a pair.
  int id = 0;
  bool open = false;
  bool completed = false;
  Ref<Object> back;
  Event<> onShow;
  Event<APW_Card&> onOpened;

  void Show();
  void Hide(float delay);
  void SetCompleted();

 private:
  Task Flip(bool show, float delay);

  TaskHandle flip;
};

/// Two boards of pairs, each a noun and its plural; then three plurals to type.
class Challenge_LIN_VIS_Apply_Plural_Words_3 final : public kit::TurnGame {
 public:
  Ref<kit::Dealer> cards;
  Ref<Object> phrasePanel;
  Ref<Object> singularCard;
  Ref<Object> pluralCard;
  Ref<InputField> uiInput;
  std::vector<Ref<APW_Card>> cardsInGame;
  SPPhraseCompletion current;

  void PlayCardDraw();
  void OnCardPicked(APW_Card& card);
  void OnInput(Text typed);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void DealPairs();
  void DealPhrase();
  Task AskPairs();
  Task AskPhrase();

  kit::Deck<PairWord> words;
  std::vector<SPPhraseCompletion> phrases;
  int phraseIndex = 0;
  Ref<APW_Card> firstPicked;
  Ref<Object> typingHand;
};

std::span<const PairWord> Pairs();
std::span<const SPPhraseCompletion> Phrases();

}  // namespace brinko::plurals

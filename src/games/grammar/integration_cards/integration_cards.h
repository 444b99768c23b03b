#pragma once

#include "challenges/cards/card_rows.h"
#include "challenges/kit/dealer.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/turn_game.h"
#include "games/grammar/integration_cards/syl_word_group.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"

namespace brinko::integration_cards {

enum class Mode { Words, Syl };

/// Where one of the two counts is dropped. A tap on it helps to count.
struct CountBox {
  Ref<Object> zone;
  Ref<Object> result;
  Ref<CanvasGroup> glow;
};

/// The child counts the words of a phrase, and then its syllables.
class Challenge_LIN_VIS_Information_Integration_Cards_1 final : public kit::TurnGame {
 public:
  Ref<Label> uiTextPhrase;
  Ref<Object> phraseIcon;
  Ref<CanvasGroup> canvasGroupPhrase;
  Ref<CanvasGroup> canvasGroupDropZone;
  Ref<CanvasGroup> canvasGroupOptions;
  Ref<Object> wordsDrop;
  CountBox wordBox;
  CountBox sylBox;
  /// Each card is named by its number.
  Ref<kit::Dealer> cards;
  SylWordGroup currentGroup;
  Mode mode = Mode::Words;

  const CountBox& CurrentBox() const { return mode == Mode::Words ? wordBox : sylBox; }
  int CurrentCount() const;

  void PlayPhrase();
  void ShowWords();
  void ShowSyls();
  void PlayNumberSound(const std::string& number);
  void OnDrop(kit::Piece& card, Object& zone);
  void OptionWrong();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Task NextPhase(float delay);
  Task AskCount(Mode next);
  void OptionRight();
  float Announce(const std::string& id, const Text& ending = {});
  float Speak(const kit::Clip& clip);

  kit::Deck<SylWordGroup> words;
  UniqueCard card;
  Ref<SyllableController> syllableController;
  VFS numbers;
  VFS syllables;
};

}  // namespace brinko::integration_cards

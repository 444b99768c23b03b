#pragma once

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/deck.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "games/syllables/objects_syllables/sum_tables.h"
#include "platform/ui/label.h"
#include "theme/view_3d.h"

namespace brinko::objects_syllables {

/// A syllable and an object are added up aloud, and the child touches the word that they make.
class Challenge_LIN_VIS_Objects_Syllables_1 final : public kit::TurnGame, public CardOwner {
 public:
  enum class Term { Syllable, Plus, Object, Equals };

  /// Holds the terms, in the order above.
  Ref<Object> plusContainer;
  Ref<Label> syllableText;
  Ref<theme::View3D> objectView;
  /// The sum's 3D object, dealt hidden with the board.
  Ref<Object> object3D;
  Ref<kit::AnswerCards> cards;

  SyllablePlus currentPlus;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  /// Says it again. The signs never interrupt.
  void OnTouchTerm(Term term);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  Task ReadSum();
  kit::Clip SoundOf(Term term) const;

  const Variant* variant = nullptr;
  /// As they are shown.
  std::vector<Term> terms{Term::Syllable, Term::Plus, Term::Object, Term::Equals};
  kit::Deck<SyllablePlus> plus;
  std::vector<SylWord> fillWords;
};

}  // namespace brinko::objects_syllables

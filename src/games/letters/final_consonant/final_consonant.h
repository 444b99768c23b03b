#pragma once

#include <string>
#include <utility>
#include <vector>

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "platform/ui/label.h"
#include "theme/view_3d.h"

namespace brinko {
class WordSyllabeView;
}  // namespace brinko

namespace brinko::final_consonant {

/// A word id and the word that is shown for it.
using Target = std::pair<std::string, std::string>;

/// The six words of the child's country, which all end in r.
std::vector<Target> Targets(bool chile);
std::vector<std::string> Distractors();

/// A thing and its name are shown, the name's last letter apart, and the child touches the one of
/// two pictures whose name ends with the same sound.
class Challenge_LIN_VIS_Final_Consonant_Sound_1 final : public kit::TurnGame, public CardOwner {
 public:
  Ref<theme::View3D> objectView;
  Ref<WordSyllabeView> syllabeView;
  Ref<Label> text2;
  Ref<kit::AnswerCards> cards;

  /// The shown word, and the words of the right and the wrong card.
  Target shown;
  Target right;
  std::string wrong;
  /// The question of both a right and a wrong answer: the right card's word, without a variant's
  /// suffix.
  std::string currentOptionId;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  /// Says the word again, unless it is being said.
  void OnWordClick();
  /// Says the second instruction again.
  void OnInstruction2Click();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task PlaySyllables();

  std::vector<Target> optionsQueue;
  std::vector<std::string> incorrectObjects;
  /// Right answers since the queue was last shuffled: turn k shows places 2k and 2k + 1.
  int optionId = 0;
  bool playingSyllables = false;
  TaskHandle replay;
};

}  // namespace brinko::final_consonant

#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "platform/ui/label.h"

namespace brinko {
class InputField;
}

namespace brinko::demonstratives {

/// "near", "med" or "far".
struct DemoAdjOption {
  std::string id;
  bool correct = false;
};

/// A thing, the demonstrative that points at it, and the distances offered.
struct DemoAdjWord {
  int level = 0;
  std::string id;
  std::string adj;
  std::vector<DemoAdjOption> options;

  Text GetPhrase() const;
  Text GetAdjective() const;
  /// The phrase with the demonstrative, as a whole word, blanked.
  Text GetPhraseToComplete() const;
  std::string GetCorrectDistance() const;
};

std::span<const DemoAdjWord> Words();

/// The typed letters in the blanks of the sentence, from the left.
Text FillBlanks(const Text& toComplete, const Text& typed);

/// The child matches demonstratives with the distance that they tell: a phrase to a picture, a
/// picture to a phrase, and a sentence whose demonstrative is to be typed.
class Challenge_LIN_VIS_Select_Demonstrative_Adjectives final : public kit::WordGame {
 public:
  std::vector<Ref<Object>> panels;
  Ref<Label> uiTextPhrase;
  Ref<kit::Dealer> cards;
  Ref<Object> uiImageCard;
  Ref<kit::Dealer> pills;
  Ref<Object> uiImagePhrase;
  Ref<Label> uiTextPhraseToComplete;
  Ref<InputField> uiInput;
  Ref<Object> reminder;
  Ref<CanvasGroup> answers;
  DemoAdjWord current;

  void CheckButtonResponse(Object& option);
  void CheckInputField(Text typed);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);
  void ShowCorrectiveMsg();

  std::vector<DemoAdjWord> words;
  std::vector<std::string> picked;
  std::string last;
  bool firstTime = true;
};

std::vector<kit::WordRound> Rounds();

}  // namespace brinko::demonstratives

#pragma once

#include "challenges/templates/runner/challenge_dynamic.h"
#include "challenges/templates/runner/option_bank.h"

namespace brinko {

class Button;
class Image;
class InputField;
class Label;

/// The child listens to a word and types it. A question's text is the word. Its options are said
/// before it, and the first of them is also shown, as a hint.
class NounsWriteDynamic final : public ChallengeDynamic {
 public:
  enum class Spelling { Exact, MissingAccent, ExtraAccent, Wrong };

  /// Case does not matter, and one acute accent too few or too many is forgiven.
  static Spelling Compare(const Text& typed, const Text& expected);

  Banks<Question> optionsBanks;
  int optionCount = 0;
  /// Listening ends with the word itself.
  bool playWord = true;
  Question currentOption;
  Ref<InputField> inputField;

  void Build();
  int GetTotalOptions() override { return optionCount; }
  void Init() override;

 private:
  Task NewGame();
  Task OnPressPlayHint();
  void OnPressEval();
  Task WinCR(Spelling spelling);
  Task FailCR();
  void SetAsking(bool value);

  Ref<Label> hintText;
  Ref<Image> image;
  Ref<Label> wordText;
  Ref<Button> evalButton;
  Ref<Object> buttonPlayHint;
  Ref<Object> checkmark;
  int optionsLeft = 0;
  int mistakes = 0;
};

}  // namespace brinko

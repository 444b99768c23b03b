#pragma once

#include <future>
#include <span>
#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class InputField;
}

namespace brinko::adjective_tale {

struct TaleCharacter {
  std::string id;
  std::vector<std::string> adjectives;
};

std::span<const TaleCharacter> Characters();

/// Whether a description has enough words for its step: more blank-separated pieces than this.
bool IsLongEnough(const Text& description, int pieces);

/// The confirm button of a step: not ready, ready, then to save.
enum class ButtonState { NotReady, Ready, Download };

/// The child gives tale characters their adjectives, then describes one of them and another time
/// writes a longer description, each saved as a picture to the album.
class Challenge_LIN_VIS_Qualifying_Adjective_1 final : public kit::WordGame {
 public:
  std::vector<Ref<Object>> panels;
  Ref<kit::Dealer> cards;
  Ref<kit::Dealer> options;
  Ref<kit::Dealer> characterButtons;
  Ref<Object> mask;
  Ref<Object> preview;
  Ref<InputField> s2_textInput;
  Ref<Object> s2_confirmButton;
  Ref<InputField> s3_textInput;
  Ref<Object> s3_confirmButton;
  std::vector<TaleCharacter> taleCharacters;
  ButtonState phase2_buttonState = ButtonState::NotReady;
  ButtonState phase3_buttonState = ButtonState::NotReady;
  /// Saves that could not be written.
  int failedSaves = 0;

  void OnDrop(kit::Piece& option, Object& card);
  void Phase2_SetCharacterSelection(Object& button);
  void Phase2_OnValueChangedTextDesc(Text text);
  void Phase3_OnValueChangedTextDesc(Text text);
  void Phase2_OnClickButtonConfirm();
  void Phase3_OnClickButtonConfirm();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void Readiness(const Text& text, int pieces, ButtonState& state, Object& button);
  void Confirm(ButtonState& state, Object& button, std::string_view savedLine, int step);
  void DownloadFile();
  Task FinishPhase(float seconds, int step);
  void Hand(Ref<Object> from, Ref<Object> to, HHMode mode, float seconds = 0);

  int activityStepCount = 0;
  std::shared_future<bool> saving;
  Ref<Object> hand;
};

std::vector<kit::WordRound> Rounds();

}  // namespace brinko::adjective_tale

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/syllables/syl_word.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class Image;
class UIParticleSystemFX;
namespace theme {
class View3D;
}
}  // namespace brinko

namespace brinko::sort_syllables {

/// One of the five activities: its card, the words that each of its three levels wins, and the
/// words of each level.
struct Variant {
  std::string_view slug;
  std::string_view card;
  std::vector<int> wins;
  std::vector<std::vector<std::string_view>> words;
};

std::span<const Variant> Variants();
/// The word's picture and the 3D object that comes once it is formed, where another thing shows it.
std::string PictureOf(std::string_view id);
std::string ObjectOf(std::string_view id);
/// The places, from 0, that the pieces take in the row: never the reading order, where the word has
/// more than one syllable.
std::vector<int> PieceOrder(int syllables);
std::vector<kit::WordRound> Rounds(const Variant& variant);

/// A word's picture over a slot for each of its syllables, and its syllables below in another
/// order: the child drags each onto the slot that bears it, and the word's 3D object plays.
class Challenge_LIN_VIS_Form_Words_Contain_1 final : public kit::WordGame {
 public:
  Ref<Image> cardImage;
  /// Stars from the picture's place as the word is formed.
  Ref<UIParticleSystemFX> burst;
  Ref<Object> card;
  Ref<theme::View3D> objectView;
  Ref<kit::Dealer> slots;
  Ref<kit::Dealer> pieces;

  const Variant* variant = nullptr;
  SylWord current;
  int syllableCount = 0;

  void PlaySyllable(const std::string& piece);
  void Validate(kit::Piece& piece, Object& slot);
  bool IsFilled(const Object& slot) const;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void OnCorrect(kit::Piece& piece, Object& slot);
  void OnWrong();
  Task ShowInstructionCR(bool withAudio, float delay);
  Text InstructionText() const;

  std::vector<SylWord> words;
  /// The word's object, hidden until the word is formed.
  Ref<Object> wordObject;
  TaskHandle delayedInstruction;
};

}  // namespace brinko::sort_syllables

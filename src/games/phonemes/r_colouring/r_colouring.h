#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"

namespace brinko {
class DrawingCanvas;
class Image;
class Texture;
}  // namespace brinko

namespace brinko::r_colouring {

/// A word of the bank: its picture and its written outline are named by `sprite_id`.
struct Option {
  std::string_view sprite_id;
  std::string_view sound_id;
  /// Its r trills.
  bool strong = false;
  /// From 0.
  int level = 0;
};

enum class ColorMode { NONE = 0, STRONG = 1, WEAK = 2 };

std::span<const Option> Options();
std::vector<kit::WordRound> Rounds();

/// Words with an r, each beside its picture: the child paints with red those whose r sounds
/// strong and with blue those whose r sounds soft. A page whose words are all right is a win.
class Challenge_LIN_VIS_Recognize_Strong_Soft_R_1 final : public kit::WordGame {
 public:
  /// A word's place on the page.
  struct Slot {
    Ref<Object> picture;
    Ref<DrawingCanvas> canvas;
    Ref<Image> outline;
    Ref<Object> checkmark;
    Ref<Object> cross;
  };
  static constexpr int kSlots = 2;

  std::vector<Slot> slots;
  Ref<Object> buttonStrong;
  Ref<Object> buttonWeak;

  /// The words of the page, by slot.
  std::vector<Option> currentOptions;
  ColorMode colorMode = ColorMode::NONE;

  void OnStrongSelect();
  void OnWeakSelect();
  void OnOptionSelectStart(int index);
  void OnOptionSelectEnd(int index);
  void SayWord(int index);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void SelectButton(Object& button, bool selected);
  bool AllLocked() const;

  std::map<std::string, Asset<Texture>> fills;
  std::vector<Option> levelOptions;
  int optionsLevel = -1;
  int optionCounter = 0;
  Color brushColor = kWhite;
};

}  // namespace brinko::r_colouring

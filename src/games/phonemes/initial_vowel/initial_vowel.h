#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "drawing/surfaces/draw_in_texture.h"
#include "theme/view_3d.h"

namespace brinko {
class CanvasGroup;
class Image;
class Label;
}  // namespace brinko

namespace brinko::initial_vowel {

/// A word to uncover by painting its first vowel.
struct ExperienceToScrap {
  std::string id;
  /// One lower-case letter.
  std::string vocal;
  /// The painted share of the letter, in percent, that ends the turn.
  float percentCompletion = 0;
  bool used = false;
};

struct Row {
  std::string_view id;
  std::string_view vocal;
  float percentCompletion;
};

/// An activity of the painting games: its words, how many of them win, and its card.
struct Variant {
  std::string_view slug;
  std::span<const Row> words;
  int turns;
  /// None for the game that keeps no card.
  std::string_view card;
};

std::span<const Variant> Variants();
const Variant& VariantOf(std::string_view slug);
std::vector<kit::WordRound> Rounds(std::string_view slug);

/// A big vowel that the child paints over with a finger. Once enough of it is painted it grows and
/// fades, and a thing whose name begins with that vowel comes in, its name written below with the
/// vowel marked, and spoken.
class VowelPainting : public kit::WordGame, public DrawInTextureListener {
 public:
  Ref<CanvasGroup> gameArea;
  Ref<Image> letterBackground;
  Ref<DrawInTexture> draw;
  Ref<Image> uiLetterOutline;
  Ref<theme::View3D> objectView;
  Ref<Object> wordContainer;
  Ref<Label> experienceWord;
  /// Percentage points taken off every threshold.
  int drawTolerance = 0;

  std::vector<ExperienceToScrap> words;
  ExperienceToScrap current;
  /// While it holds, a lifted finger is not judged.
  bool blockInteraction = true;

  float Threshold() const { return current.percentCompletion - static_cast<float>(drawTolerance); }
  const Variant& Rows() const { return *variant; }

  void DrawOnPointerDraw() override;
  void DrawOnPointerUp(float completion) override;
  void LateUpdate() override;

 protected:
  /// The twin says the vowel while the child paints, waits on the word's voice rather than its
  /// animation, and keeps no card.
  virtual bool IsTwin() const = 0;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task RoundCompleted();

  const Variant* variant = nullptr;
  Vec3 gameAreaInitialScale{1};
  TaskHandle ending;
};

class Challenge_LIN_KIN_Vocal_Initial_1 final : public VowelPainting {
 protected:
  bool IsTwin() const override { return false; }
};

class Challenge_LIN_VIS_Vocal_Initial_1 final : public VowelPainting {
 protected:
  bool IsTwin() const override { return true; }
};

}  // namespace brinko::initial_vowel

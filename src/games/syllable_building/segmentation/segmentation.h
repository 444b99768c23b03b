#pragma once

#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/syllables/syllable_controller.h"
#include "challenges/kit/word_game/word_game.h"
#include "challenges/kit/word_game/word_rounds.h"
#include "games/syllable_building/touch_image_fill.h"
#include "platform/ui/label.h"
#include "theme/view_3d.h"

namespace brinko::segmentation {

/// Each word: of the five circles, those of its syllables, rubbed from the left.
std::vector<kit::WordRound> Rounds();

/// A word's 3D object, the word in a colour to each syllable, and five circles: the child rubs one
/// for each syllable, from the left, and each one says its syllable.
class Challenge_LIN_VIS_Identifying_Syllabic_Segmentation final : public kit::WordGame {
 public:
  struct CircleWord {
    int level = 0;
    std::string id;
    SylWord sw;
    bool picked = false;
  };

  Ref<theme::View3D> objectView;
  Ref<Label> uiTextExperience;
  Ref<Object> uiButtonWord;
  Ref<kit::Dealer> circles;
  Ref<SyllableController> syllables;
  /// The circle to fill next, from 0.
  int currentIndex = 0;

  const CircleWord& Current() const { return data.at(current); }
  /// A circle's syllable, or a blank for one that has none, and its place, from its name.
  static std::string SyllableOf(const Object& circle);
  static int PositionOf(const Object& circle);

  void CircleOnTouch(syllable_building::TouchImageFill& circle);
  void CircleOnComplete(syllable_building::TouchImageFill& circle);
  void OnDropCorrect(const std::string& syllable);
  void OnDropWrong(const std::string& syllable);
  /// Pulses the word's button and says the word.
  void PlayAudio();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;

  Ref<Object> HintOf(int index) const;

  std::vector<CircleWord> data;
  int current = 0;
  Ref<Object> obj3d;
};

}  // namespace brinko::segmentation

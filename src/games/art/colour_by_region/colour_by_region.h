#pragma once

#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "drawing/surfaces/fill_view.h"
#include "drawing/widgets/palette/color_palette.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/label.h"

namespace brinko {
class CanvasGroup;
class LinearProgressBar;
}  // namespace brinko

namespace brinko::Challenge_VIS_NAT_1 {

/// The picture of the thing to paint; a touch says its name.
class Card final : public Experience, public PointerDownHandler {
 public:
  Ref<Image> card_view;
  Ref<Label> caption;

  /// Shows the word's card and takes its spoken name.
  void SetParams(const std::string& name);
  /// The name of the word's card picture.
  static std::string PictureOf(const std::string& name);
  void OnPointerDown(const PointerEvent&) override { CardTouch(); }
  void CardTouch();
  /// A little jump.
  void CardPop();
  /// The seconds that the name lasts.
  float PlaySoundNameCard();
  bool HasName() const { return !audioClips.empty() && audioClips.front(); }
};

}  // namespace brinko::Challenge_VIS_NAT_1

namespace brinko::art {

/// Colour names: first the colour of the picture, then paint its region until it is full.
class Challenge_VIS_NAT_1_Draw final : public kit::BaseGame, public ReadyAhead {
 public:
  struct LevelDef {
    LevelDef(float pencilSize, std::vector<Challenge_VIS_NAT_1::FillPattern> patterns)
        : pencil_size(pencilSize), patterns(std::move(patterns)) {}
    int numLv = 0;
    float pencil_size = 0.08f;
    std::vector<Challenge_VIS_NAT_1::FillPattern> patterns;
  };

  static constexpr float sound_delay = 0.5f;

  /// The wins of each of the four levels.
  Levels challengeLevels{2, 3, 3, 3};
  std::vector<LevelDef> levels;
  Challenge_VIS_NAT_1::FillPattern cat;
  Challenge_VIS_NAT_1::FillPattern dog;
  float pencil_size = 0.08f;
  std::vector<int> pattern_list;
  int pattern_idx = 0;
  bool new_level = false;
  Level* level = nullptr;
  int timesIncorrect = 0;
  std::string nameCorrectOption;
  UniqueCard nameIDCard;
  VFS soundsVfs;
  Asset<AudioClip> audioDrawThe;
  Asset<AudioClip> audioTheColour;
  Ref<Challenge_VIS_NAT_1::Card> cardd;
  Ref<Challenge_VIS_NAT_1::ColorPalette> palette;
  Ref<Challenge_VIS_NAT_1::FillView> fill_view;
  Ref<Image> template_;
  Ref<LinearProgressBar> barProgress;
  Ref<Label> textPercentage;
  Ref<Object> good_obj;
  Ref<CanvasGroup> cGroupCard;
  Ref<CanvasGroup> cGroupDraw;
  /// The pattern on show, and whether its right colour has been chosen.
  const Challenge_VIS_NAT_1::FillPattern* current = nullptr;
  bool colourChosen = false;

  /// The long instruction is said once in a run.
  static inline bool newLevel = true;
  static inline int numLv = 0;

  /// Chooses the first picture, whose pictures go with the board, and makes the colours' names.
  void MakeReady() override;
  void Start() override;
  /// Pet mode: opened from a workbook page or a cube, neither in normal mode nor from the
  /// activities window.
  bool PetMode() const { return petMode; }
  /// The pet chosen for pet mode: "dog", "cat" or "both".
  static std::string PetSelected();
  /// The question and card of a palette colour: "Coffee" is recorded as brown.
  static std::string QuestionOf(std::string_view paletteName);

 private:
  void ChallengeStart();
  void SetLevel(const Level& next);
  void PrepareListPatterns(int count);
  void SetPattern(const Challenge_VIS_NAT_1::FillPattern& pattern);
  Task PlaySoundIntruction(std::string fromCase);
  Task PlaySoundInstructionTQ();
  void OnColorSelected();
  void OnIncorrectColorSelected();
  void OnProgressChange(float progress);
  void OnPatternCompleted();
  void OnNewPattern();
  Task DisplayViewLevelCompleted();
  /// What a picture shows: its card, its coloured-in look and its regions.
  static std::vector<Asset<Texture>> PicturesOf(const Challenge_VIS_NAT_1::FillPattern& pattern);
  /// Once a picture is coloured in, deals the one that follows it, ordering the next level first
  /// when this one is won, so that its pictures are made ready while the praise and the overlay
  /// show.
  void DealTheNext(bool levelWon);

  bool petMode = false;
  /// Whether the order of the level to come was dealt with the picture before.
  bool dealtAhead = false;
  std::vector<Ref<AudioSource>> voices;
};

}  // namespace brinko::art

namespace brinko::art {

/// The four levels that the game plays in normal mode.
const std::vector<Challenge_VIS_NAT_1_Draw::LevelDef>& ColourByRegionLevels();

}  // namespace brinko::art

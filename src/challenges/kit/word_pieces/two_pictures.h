#pragma once

#include <array>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/turn_game.h"
#include "challenges/kit/word_pieces/animated_scale_hl.h"
#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "theme/place.h"

namespace brinko {
class LinearProgressBar;
class WordSyllabeView;
namespace Challenge_VIS_NAT_1 {
class ColorPalette;
class FillView;
}  // namespace Challenge_VIS_NAT_1
}  // namespace brinko

namespace brinko::kit {

/// The palette's colours, by their index in it. 9 is pink in one game and grey in another.
enum PaletteColor : int {
  Blue = 0,
  Green = 1,
  Orange = 2,
  Purple = 3,
  Red = 4,
  Yellow = 5,
  Brown = 6,
  Black = 7,
  Coffee = 8,
  Pink = 9,
  Gray = 9,
  LightBrown = 10,
};

/// Two pictures and a palette. The banner names a colour; once the child has tapped it, the two
/// pictures say their words, the child taps the one that the game asks for and paints it in that
/// colour. Each turn is one win of a single level, and after the last the overlay stays for the
/// results. A game gives its turns and its own way of saying a word; the rest is here.
///
///     int Turns() const override { return Count(steps); }
///     void SetStep(int id) override { NewGame({.right = ..., .wrong = ..., .color = Pink}); }
class TwoPictureGame : public TurnGame {
 public:
  /// A picture and its word as the word view shows it.
  struct Word {
    std::string id;
    Asset<Sprite> picture;
    std::vector<Text> parts;
    /// One for each part, or one for the whole word.
    std::vector<Clip> clips;
  };
  struct Turn {
    Word right;
    Word wrong;
    int color = Blue;
    /// The region of the right picture that is painted.
    Asset<Texture> pattern;
    Text banner;
    /// Said after the instructions: the letter that is asked for, say.
    std::vector<Clip> alsoSay;
  };

  // Set by `AddTwoPictures`.
  std::array<Ref<Image>, 2> images;
  std::array<Ref<AnimatedScaleHL>, 2> raised;
  std::array<Ref<Object>, 2> containers;
  Ref<Object> wordContainer;
  Ref<WordSyllabeView> syllabeView;
  Ref<Challenge_VIS_NAT_1::ColorPalette> colorPalette;
  Ref<AnimatedScaleHL> paletteBump;
  Ref<Challenge_VIS_NAT_1::FillView> fillView;
  Ref<AnimatedScaleHL> fillBump;
  /// Covers the painting while the child chooses.
  Ref<Object> fillOverlay;
  /// The right picture, under the paint.
  Ref<Image> over_image;
  Ref<LinearProgressBar> progressBar;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> sound_right;
  Ref<AudioSource> sound_wrong;

  /// From 0.
  int current_step = 0;
  /// The slot of each word, 0 or 1.
  int correctImage = 0;
  int wrongImage = 1;
  bool colorSelected = false;
  /// A picture is saying its word, and taps on pictures wait.
  bool selectingImage = false;
  /// What every choice of this turn is recorded under.
  std::string currentOptionId;
  Turn turn;

  /// A tap on a picture.
  void SelectImage(int id);
  void OnDrawingProgressChange(float progress);
  void OnDrawingCompleted();
  bool IsPainting() const { return painting; }
  /// The word of a palette colour as its clip says it, in lower case, for the banner.
  Text ColorWord(int color) const;

 protected:
  /// Whether both pictures say their words once the colour is chosen. Without, a tap on a picture
  /// says its word and then judges it.
  bool presentsBoth = true;
  /// The card that every choice is recorded on.
  UniqueCard card;

  /// Whatever the turns need, before the first: the country's words, shuffled.
  virtual void PrepareWords() {}
  virtual int Turns() const = 0;
  /// Chooses the words of turn `id`, from 0, and lays them out with `NewGame`.
  virtual void SetStep(int id) = 0;
  void NewGame(Turn next);
  /// Says the word of a picture in the word view. This one highlights and says each part in turn.
  virtual Task Present(int slot);

  void PlayInstruction(float delay);
  /// After a wrong picture: paint the other one.
  void PlayInstruction2();
  void StopInstruction();

  void ClearGame() override;

 private:
  void Prepare() final;
  void Deal() final;
  Task Ask() final;

  Task PlayInstructionCR(float delay, std::vector<Clip> clips);
  Task ShowObjects();
  /// `judged` is the right slot when the tap is a choice, or -1 when it only presents.
  Task ShowObject(int id, int judged);
  void OnRightColor();
  /// Counts the turn, congratulates, and goes on to the next turn or the results.
  void NextLevelTransition();
  void StartPainting();
  void Judge(int id);
  float SayOn(const Clip& clip);

  Clip instructionClip0_SelectColor;
  Clip instructionClip1_Color;
  Clip instructionClip2_PaintObject;
  Clip instructionClip3_PaintObject;
  TaskHandle playingInstruction;
  bool painting = false;
};

/// A square sheet of paper in the place: the picture's lines over the paint that a finger lays
/// on its fill view, within the region that the view is given.
struct PaintingSheet {
  Object& paper;
  Image& picture;
  Challenge_VIS_NAT_1::FillView& fillView;
};
PaintingSheet AddPaintingSheet(Object& parent, const theme::Place& place);

/// The pictures side by side, the palette above them, the word under them, and the painting
/// with its progress bar in their place once the right one is chosen. The palette's colour 9 is
/// pink, or grey.
void AddTwoPictures(Object& area, TwoPictureGame& game, bool nineIsGray = false);

}  // namespace brinko::kit

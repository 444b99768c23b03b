#pragma once

#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "games/writing/level_widgets.h"
#include "games/writing/writing_surface.h"
#include "platform/audio/audio_source.h"
#include "platform/base/text.h"

namespace brinko {

class Challenge_C2;
class Companion_In_Canvas;

/// What a level may show and say, whichever items its chance draws.
struct LevelLooks {
  std::vector<Asset<Texture>> pictures;
  std::vector<Asset<AudioClip>> voices;
};

/// A level of the writing games: it makes its writing surface, keeps the items to write, shows the
/// model card of each, and answers the surface's callbacks by recording, moving the level bar and
/// going on to the next item or level.
class Challenge_C2_Level : public kit::BaseGame {
 public:
  Ref<Object> cardImage;
  std::string currentLetter;
  std::string currentWord;
  Ref<Challenge_C2_Draw> letterCanvas;
  Ref<Challenge_C2_Draw> digitCanvasOne;
  Ref<Challenge_C2_Draw> digitCanvasTwo;
  Ref<Challenge_C2> challengeC2;
  bool visual_help = false;
  int l = 0;
  static inline bool isUppercase = false;
  Ref<AudioSource> audioComp;
  std::string currentSlugExp;
  int countMustFollow = 0;
  /// The items of the level, in the order they are written.
  std::vector<std::string> items;

  void SetImageCard(const std::string& str);
  /// The picture on the card of a letter, or of a thing by its slug; `slugExp` becomes the thing
  /// that it shows.
  static Asset<Texture> CardPicture(const std::string& str, std::string& slugExp);
  /// All that the level of that template, the `index`th of the activity counted from 0, may show
  /// and say as its items come: those picked in the grid, or else its own.
  static LevelLooks LooksOf(std::string_view name, int index,
                            const std::vector<std::string>& picked);
  void AddInfoToNumberCard(Object& card, std::string n);
  Task PlaySoundCompanion(std::string opt);
  void PlayMustFollowPattern();

  /// The surfaces that the child writes on, for whoever touches them.
  std::vector<Ref<Challenge_C2_Draw>> Surfaces() const;

 protected:
  /// Finds the shell, its camera and canvas, and the card.
  void FindShell();
  /// The surface under the Instancer among the children named so.
  Ref<Challenge_C2_Draw> LoadSurface(std::string_view container);
  void Record(const std::string& item, bool correct, int times = 1) const;
  void ShowNumberCard(bool number);
  /// The model card of an item: the number card for numbers and shapes, else the picture.
  void ShowItemCard(const std::string& item);
  Task LevelWon(float pause);
  Ref<Speak> CompanionVoice();
};

/// The single-surface levels. They differ in their lists, their help and what a rejected stroke
/// costs.
class Challenge_C2_SingleLevel : public Challenge_C2_Level {
 public:
  enum class Kind { One, Two, Three, FourShapes };
  explicit Challenge_C2_SingleLevel(Kind kind) : kind(kind) {}

  /// Its own list for the kind of item of the activity, before shuffling.
  static std::vector<std::string> OwnList(Kind kind, std::string_view slug);

  void PreWinIntent();
  void WinIntent();
  void FailIntent();

  void Start() override;

 private:
  Task WinIntentRoutine();

  Kind kind;
};

class Challenge_C2_Level_1 final : public Challenge_C2_SingleLevel {
 public:
  Challenge_C2_Level_1() : Challenge_C2_SingleLevel(Kind::One) {}
};
class Challenge_C2_Level_2 final : public Challenge_C2_SingleLevel {
 public:
  Challenge_C2_Level_2() : Challenge_C2_SingleLevel(Kind::Two) {}
};
class Challenge_C2_Level_3 final : public Challenge_C2_SingleLevel {
 public:
  Challenge_C2_Level_3() : Challenge_C2_SingleLevel(Kind::Three) {}
};
class Challenge_C2_Level_4S final : public Challenge_C2_SingleLevel {
 public:
  Challenge_C2_Level_4S() : Challenge_C2_SingleLevel(Kind::FourShapes) {}
};

/// A number from 10 to 20, or one chosen in the grid, written digit by digit on two surfaces.
class Challenge_C2_Level_3_4N final : public Challenge_C2_Level {
 public:
  std::vector<std::string> numbers;
  bool firtsTime = true;

  void SetNumber(int num);

  void Start() override;

 private:
  void PreWinIntentTwo();
  void FailIntent();
  Task WinIntentRoutineTwo();
};

/// The name of a pictured thing, written letter by letter under a strip of its letters.
class Challenge_C2_Level_4 final : public Challenge_C2_Level {
 public:
  std::vector<std::string> words;
  Ref<Chall2Word> word;
  int nl = 0;
  int nw = 0;

  /// Whether every letter of a name has strokes to write. A blank, a hyphen or a ç has none, and a
  /// word that held one would stop the level at that letter, so such names are never offered.
  static bool IsWritable(const Text& name);
  /// The slugs of the things whose names it may write, before shuffling.
  static std::vector<std::string> Words();
  /// The letter at `nl`, as the surface writes it: in capitals and without its accent.
  std::string LetterAt(int index) const;
  void DisorderWords();
  /// Moves to the next name that has no M, N or W, trying at most 51.
  void NextWord();

  void Start() override;

 private:
  void PreWinIntent();
  void WinIntent();
  void FailIntent();
  Task WinIntentRoutine();
};

}  // namespace brinko

#pragma once

#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/cursive/cursive_tracing.h"
#include "platform/scene/ready_ahead.h"

namespace brinko::cursive {

/// The child chooses a letter among the capitals and small letters of a set, in cursive or in
/// script writing, and traces it four times; the next button brings the grid back. It has no end:
/// the child leaves by the exit button. One scene serves eight activities.
class Challenge_KIN_LIN_Cursive_Letters_Pair final : public CursiveTracing, public ReadyAhead {
 public:
  /// The activity being played; set before the scene opens.
  static inline std::string activitySlug;
  static constexpr int timerToDoLetter = 4;

  static inline const std::vector<std::string> vocals{"a", "e", "i", "o", "u"};
  static inline const std::vector<std::string> consonants{"b", "c", "d", "f", "g",  "h", "j",
                                                          "k", "l", "m", "n", "nn", "p", "q",
                                                          "r", "s", "t", "v", "x",  "y", "z"};
  static inline const std::vector<std::string> consonants_2{"z", "ll", "nn", "v", "ch",
                                                            "k", "x",  "y",  "w"};
  static inline const std::vector<std::string> lettersDXQ3{"m", "p", "n", "v"};

  bool isCursive = false;
  std::vector<std::string> letters;
  std::vector<std::string> optionsGrid;
  std::string currentPatternType;
  std::string cardAC;
  bool lockEverythingAfter = false;

  /// The set of an activity and its grid letters before pairing; empty for any other activity.
  static const std::vector<std::string>* SetOf(std::string_view slug);
  static std::vector<std::string> GridLetters(std::string_view slug);
  /// Each letter in upper case and then in lower case.
  static std::vector<std::string> Pairs(const std::vector<std::string>& gridLetters);
  /// The card-id prefix of a letter in the activity.
  static std::string CardPrefix(std::string_view slug, std::string_view letter);
  std::string GetTypeCardAC(std::string_view letter) const;

  std::vector<Asset<Sprite>> GetImageLetters(const std::vector<std::string>& list) const;
  Asset<Sprite> GetLetterSprite(std::string_view letter, std::string_view patternType) const;
  void RefreshStarsAndLocks();
  void SetInfoGrid(TYPE_GRID typeGrid);
  void SetLetter(const std::string& letter) override;
  void TouchNextOption();
  void PlaySelectCursiveLetter();

  void Wake() override;
  /// Deals the grid of letters, in the frame that builds the scene.
  void MakeReady() override;
  void Start() override;

 private:
  /// From the tracing back to the grid.
  void BackToPick() override;
  void OnCorrect() override;
  void OnError() override;
  void ChangeSizeByLetter(std::string_view option) override;
  int TracesPerLetter() const override { return timerToDoLetter; }
};

void BuildLetterPairsScene(Scene& scene);

}  // namespace brinko::cursive

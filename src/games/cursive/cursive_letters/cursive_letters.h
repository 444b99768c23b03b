#pragma once

#include <map>

#include "games/cursive/cursive_tracing.h"
#include "games/cursive/letter_grid.h"
#include "platform/scene/ready_ahead.h"

namespace brinko::cursive {

/// The child chooses a letter and traces its cursive form three times. One class serves both
/// cases: the scene of the capitals sets `typeCursiveLetter` to `UPPER`.
class Challenge_KIN_LIN_Cursive_Letters_Lower final : public CursiveTracing, public ReadyAhead {
 public:
  static inline const std::vector<std::string> lettersES{
      "a",  "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
      "nn", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  static inline const std::vector<std::string> lettersEN{
      "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

  CURSIVE_LETTER typeCursiveLetter = CURSIVE_LETTER::LOWER;
  std::vector<std::string> letters;
  std::vector<Asset<Sprite>> lettersImgs;
  /// The letters of the option grid, in workbook mode.
  std::vector<std::string> optionsGrid;
  std::string patternType;
  std::string cardAC;
  std::string currentConcept;
  std::string letterUpper;
  Ref<UIGridCursivesLetters> uIGridCursivesLetters;

  /// The workbook's letters for the case, the workbook and the country.
  static std::vector<std::string> WorkbookLetters(bool caseKnown);
  /// The folder of the patterns, by the type of the app.
  static std::string PatternFolder();

  void PrepareInstructions();
  void ChangeSizeByLetter(std::string_view option) override;
  std::vector<Asset<Sprite>> GetImageLetters(const std::vector<std::string>& list) const;
  Asset<Sprite> GetLetterSprite(std::string_view letter) const;
  void SetInfoGrid(TYPE_GRID typeGrid);
  void HandleActionStandard(const std::string& option);
  void SetLetter(const std::string& letter) override;
  void PlaySelectCursiveLetter();
  void TouchNextOption();

  void Wake() override;
  void Start() override;

 private:
  /// The letters' pictures, which the grid and the tracing show, go to the GPU with the board, and
  /// their names, which a pick says, are spoken ahead.
  void MakeReady() override;
  /// From the tracing back to the grid.
  void BackToPick() override;
  void OnCorrect() override;
  void OnError() override;
  int TracesPerLetter() const override { return OPTIONS_BY_TIME; }
  std::string LetterToTrace() const override;
  Task RunCompleted();
  bool cubeMode = true;
  std::map<std::string, Asset<AudioClip>> letterNames;
};

void BuildCursiveLettersScene(Scene& scene, CURSIVE_LETTER type);

}  // namespace brinko::cursive

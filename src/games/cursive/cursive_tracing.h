#pragma once

#include <map>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/board.h"
#include "challenges/kit/pick_then_play.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "drawing/tracing/dynamic_free_tracing.h"
#include "drawing/tracing/tracing_surface.h"
#include "platform/ui/canvas_group.h"

namespace brinko {

class Checkmarks;
class FunnyDots;
class UIGridGeneric;

namespace cursive {

/// The letter in the case that it is shown: "nn" is "ñ", "Ll" and "LL" are "Ll".
Text ShownLetter(std::string_view letter);
/// "upper" when the first character is a capital from A to Z, else "lower".
std::string GetTypeUpperLower(std::string_view letter);

/// What the cursive letters and the letter pairs share: the tracing view with its flying dots, the
/// check mark after a letter, the hint after wrong strokes, and the pause before the same letter
/// again.
class CursiveTracing : public kit::PickThenPlay {
 public:
  static constexpr float kPauseBeforeAgain = 2;

  // The scene's parts

  Ref<DynamicFreeTracing> dynamic;
  Ref<Object> dynamicTracingRect;
  /// The dots that gather along the trace.
  Ref<FunnyDots> dots;
  Ref<AudioSource> audioSource;
  Ref<CanvasGroup> canvasGroupButtonNext;
  Ref<Checkmarks> checkmarks;
  Ref<Object> cameraChallenge;
  Ref<UIGridGeneric> gridGeneric;

  // The play

  /// Choose, draw, follow the model.
  std::vector<Asset<AudioClip>> instructionsCompanion;
  VFS soundsVfs;
  bool firstTimeInstruction = false;
  int numLv = 0;
  Levels levels;
  std::string letterWord;
  std::string currentLetter;
  /// Counts the wrong strokes of the whole play, for the follow-the-model line.
  TracingErrorReminder errors;

  /// Whether it is tracing, or between two traces of a letter.
  bool IsTracing() const { return IsPlaying(); }
  /// Whether the judge waits for the child's finger.
  bool IsWaitingForTrace() const;

  void ShowButtonAndCheckmark(bool show);
  /// The option grid's choice: says the letter, sizes the square to it, and starts on it.
  void HandleActionTQ(const std::string& option);
  /// The voices of the letters that the grid deals, made with it, so that a pick says its letter
  /// at once.
  void HoldLetterVoices(const std::vector<std::string>& options);

 protected:
  /// What both games do first as they start: the camera, the sounds, the timer, the canvas.
  void StartPlay();
  /// The square in which the letter is traced, as a share of the screen's width.
  void SetTracingSide(float factor);
  /// Traces the pattern at `path` over the picture, or logs why it cannot.
  void StartTracing(const std::string& path, Asset<Sprite> picture);
  /// Plays the instruction to draw, and then the letter.
  Task PlayTraceTheLetter(Asset<AudioClip> letterClip, bool banner);
  /// Plays the follow-the-model line at the 2nd wrong stroke and then at two in every three.
  void HintAfterWrongStroke();
  Task DisplayButtonAndCheckmark(bool showButton);
  /// The same letter again after a pause, as long as the child stays in the tracing view.
  Task RunNext();
  /// Leaves the tracing view: stops the voice, the judge and whatever was to follow.
  void StopTracing();

  /// Starts a fresh level of `TracesPerLetter` traces on the letter picked.
  void PlayPicked(const std::string& option) override;
  /// The same letter again.
  void SetLevel();

  virtual void OnCorrect() = 0;
  virtual void OnError() = 0;
  virtual void SetLetter(const std::string& letter) = 0;
  virtual void ChangeSizeByLetter(std::string_view option) = 0;
  /// How many traces of the letter picked win its level.
  virtual int TracesPerLetter() const = 0;
  virtual std::string LetterToTrace() const;

  TaskHandle letterCR;
  /// By option, from `HoldLetterVoices`.
  std::map<std::string, Asset<AudioClip>> letterVoices;
  /// What follows a correct trace; leaving the tracing view stops them.
  TaskHandle following;
  TaskHandle checkmark;
};

/// One card for each letter, under its case's prefix. The card of ñ does not count in the whole.
std::vector<UniqueCardRow> LetterCards(std::string_view prefix,
                                       const std::vector<std::string>& letters, int questions);

/// The instruction clips, by name, from the cursive games' shared folder in the app's language.
VFS CursiveSounds();

/// The tracing view of both games on the board: the judge's square, the dots, the check mark and
/// the next button, and over them the option grid.
void BuildTracingView(CursiveTracing& game, const kit::Board& board);

}  // namespace cursive
}  // namespace brinko

#pragma once

#include <map>

#include "challenges/kit/dealer.h"
#include "challenges/kit/pick_then_play.h"
#include "challenges/kit/piece.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "games/letters/stop_letter/stop_words.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko {
class Canvas;
}  // namespace brinko

namespace brinko::stop_letter {

/// The child picks a letter, and against the clock drags the words that begin with it into the
/// buckets of their kinds: names, foods, places and animals. Three stages of two, three and four
/// buckets follow with the same letter; when the time runs out the game begins again.
///
/// Its panel of letter buttons is the grid that the letter is picked from.
class Challenge_LIN_VIS_Association_Initial_Letter_Word_4 final : public kit::PickThenPlay,
                                                                  public ReadyAhead,
                                                                  public kit::PickGrid {
 public:
  static constexpr int countdownStart = 60;

  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroupStageSelection;
  Ref<CanvasGroup> canvasGroupGameplay;
  Ref<kit::Dealer> letterButtons;
  Ref<kit::Dealer> buckets;
  Ref<kit::Dealer> options;
  Ref<Label> textTargetLetter;
  Ref<Label> textCountdown;
  Ref<Label> textCountdownBest;
  Ref<Image> countdownCircle;

  const StopActivity* activity = nullptr;
  std::vector<BachillerCategory> bachiller;
  std::string currentLetter;
  int currentLevel = 0;
  int countdownTime = countdownStart;
  int bestTime = 0;
  /// Words are judged, and the clock runs.
  bool playing = false;
  /// Right drops in this stage.
  int count = 0;
  /// The bucket that each card's word belongs in; "__" for none.
  std::map<std::string, std::string> categoryOf;
  Levels levels;

  /// The settings key of a stage's best time: "<slug>_<level from 0>_<letter>".
  std::string BestTimeKey() const;

  void OnClickButtonStageSelection(const std::string& letter);
  /// A letter button, which is named by its letter.
  void TouchLetter(const Ref<Object>& button);
  void OnClickOpt(const std::string& word);
  void Validate(kit::Piece& card, Object& bucket);

  /// A button for each letter, its letter in capitals.
  void DealPicks(const kit::Picks& picks, std::function<void(const std::string&)> onPick) override;
  /// The letters, the stage drawn afresh, or the play panel.
  void ShowPicks(bool shown) override;
  float SayPick(const std::string& letter, Asset<AudioClip> clip) override;

  void MakeReady() override;
  void Start() override;

 private:
  void PlayPicked(const std::string& letter) override;
  void BackToPick() override;
  void ShowLetters();
  void HandleCG(CanvasGroup& shown);
  void ClearGame();
  void OnDropCorrect(const std::string& word);
  void OnDropWrong(const std::string& word);
  void RecordAnswer(const std::string& word, bool correct) const;
  Task StartGame(float startDelay);
  /// The next stage, or the level-completed scene first when its level is won.
  Task NextStage();
  Task CRCountdown();
  Task TimeUp();
  void Say(std::vector<Asset<AudioClip>> clips);
  Asset<AudioClip> Sound(std::string_view id) const { return soundsVfs.Require<AudioClip>(id); }

  VFS vfs;
  VFS soundsVfs;
  std::function<void(const std::string&)> onLetter;
  TaskHandle turn;
  TaskHandle clock;
};

}  // namespace brinko::stop_letter

#pragma once

#include <optional>

#include "challenges/kit/answer_cards.h"
#include "challenges/kit/companion_tovi.h"
#include "challenges/kit/pick_then_play.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "games/letters/consonant_grid/consonant_tables.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/canvas_group.h"

namespace brinko {
class Canvas;
class Label;
}  // namespace brinko

namespace brinko::consonant_grid {

/// The child picks a consonant from a grid, and then finds the two pictures whose names have it at
/// the start, in the middle or at the end: among four cards, and then among six. A consonant opens
/// once the one before it has two stars.
class Challenge_LIN_VIS_Grid_Positions_Consonantal final : public kit::PickThenPlay,
                                                           public ReadyAhead,
                                                           public CardOwner {
 public:
  Ref<Canvas> canvas;
  Ref<UIGridGeneric> gridGeneric;
  /// Shows and locks the play.
  Ref<CanvasGroup> playView;
  Ref<Companion_Tovi> tovi;
  Ref<kit::AnswerCards> cards;
  Ref<Label> uiTextLetter;
  Ref<Image> wormObject;
  Ref<Image> wormStick;

  const Variant* variant = nullptr;
  Edition edition = Edition::Other;
  std::vector<GridLetter> optionsGrid;
  std::vector<ConsonanticGroup> groups;
  std::string selectedLetterFromGrid;
  std::optional<ConsonanticGroup> currentGroup;
  Levels levels;
  int currentLevel = 0;
  /// Right cards found in this turn.
  int currentPhase = 0;

  /// Whether the board takes a touch now.
  bool IsAsking() const { return playView->interactable; }
  /// The filler words that may join a turn of that consonant: none has it in the asked place, nor
  /// at the start.
  std::vector<std::string> FairFillers(const std::string& consonant) const;

  void HandleActionTQ(const std::string& option);
  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  void OnToviTouched();

  void MakeReady() override;
  void Start() override;

 private:
  void PlayPicked(const std::string& option) override;
  void BackToPick() override;
  void RefreshStarsAndLocks();
  void ClearGame();
  void Lock();
  void Unlock();
  Task StartGame(float startDelay);
  /// A turn of the consonant picked, or the level-completed scene first when its level is won.
  Task NextTurn();
  Task NameCards();
  Task OnTouchCorrectCardCR(float time);
  float PlayPhonetic();
  kit::Clip Sound(std::string_view id) const { return soundsVfs.Require<AudioClip>(id); }

  VFS vfs;
  VFS soundsVfs;
  std::vector<std::string> wordsFill;
  std::vector<std::string> picked;
  std::vector<std::string> correctOptions;
  int currentAttempts = 0;
  bool doneAttempts = false;
  TaskHandle turn;
};

}  // namespace brinko::consonant_grid

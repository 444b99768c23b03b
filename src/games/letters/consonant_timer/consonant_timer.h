#pragma once

#include <string>
#include <vector>

#include "challenges/kit/dealer.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "games/letters/consonant_timer/clock_behaviour.h"
#include "platform/ui/canvas_group.h"
#include "theme/view_3d.h"

namespace brinko::consonant_timer {

/// The consonant, the right answers that win its level, and its seconds.
struct LevelCustom {
  std::string targetLetter;
  int correctOptionsAmount = 1;
  int timeToPlay = 60;
};

/// The words of one level: those that begin with its consonant, and the fillers.
struct LevelWords {
  std::vector<std::string> words;
  std::vector<std::string> fillWords;
};

std::vector<LevelCustom> LevelOptions();
LevelWords WordsOf(int level, bool chile);

/// Eight pictures stand around a consonant, and before the clock runs out the child touches the
/// three whose names begin with it. A wrong touch costs three seconds; when the time is up the
/// cards fly away and the level starts again.
class Challenge_LIN_VIS_Initial_Consonant_Timer_1 final : public kit::TurnGame,
                                                          public CardOwner,
                                                          public CountdownListener {
 public:
  /// The order in which the pictures appear, clockwise from the top left around the letter.
  static constexpr int fadeSecuence[] = {0, 1, 2, 4, 7, 6, 5, 3};
  static constexpr int kPenalty = 3;

  Ref<ClockBehaviour> clock;
  Ref<CanvasGroup> clockGroup;
  Ref<Label> countdownText;
  Ref<Label> penaltyText;
  Ref<kit::Dealer> cards;
  /// Stands in the middle of the cards.
  Ref<Object> currentLetterCard;
  Ref<theme::View3D> letterView;
  Color colorTextStart;
  Color colorTextEnd;

  std::string currentLetter;
  int optionsToWin = 0;
  int currentOptions = 0;
  /// The countdown of a turn is running.
  bool playing = false;

  std::vector<Ref<ChallengeCard>> CardsInGame() const;

  void OnTouchCorrectCard(ChallengeCard& card) override;
  void OnTouchIncorrectCard(ChallengeCard& card) override;
  void OnCountdownComplete(ClockBehaviour& clock) override;
  void Update() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task ExplodeCards();
  Task ShowPenalty();
  void ClearPenaltyText();

  std::vector<LevelCustom> options;
  int lastTimeLeft = 0;
  Ref<AudioSource> tick;
  Ref<AudioSource> cardsAudio;
};

}  // namespace brinko::consonant_timer

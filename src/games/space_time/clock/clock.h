#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/hand.h"
#include "challenges/kit/turn_game.h"
#include "challenges/widgets/matching/paired_terms_controller.h"

namespace brinko::kit {
class Dealer;
}

namespace brinko::space_time {

class AnalogClock;

/// The hours that the hand is set to in the third level.
std::span<const int> HoursToSet();
/// Clock faces joined to the digital times that they show.
const PairedTerms::PairedTermsDataset& ClockPairs();

/// Full hours on an analog clock: the child touches the digital clock that shows the same time,
/// joins clock faces to their digital times, and turns the hour hand to the time that a digital
/// clock shows.
class Challenge_MAT_VIS_Time_Orientation_Clock final : public kit::TurnGame {
 public:
  /// The clocks of the first and third levels, and the pairs of the second.
  std::vector<Ref<Object>> levelGroups;
  Ref<AnalogClock> analogClock;
  /// Deals the digital clocks, each named with its hour.
  Ref<kit::Dealer> digitalClocks;
  /// The row that the digital clocks are dealt into.
  Ref<Object> digitalRow;
  /// Says the time asked again, in the third level.
  Ref<Object> uiButtonClockDigitalPhrase;
  Ref<PairedTerms::PairedTermsController> m_pairedTermsController;
  Ref<Object> companionEnd;

  /// 1 to 12.
  int targetHour = 0;
  /// Every time is a full hour.
  int targetMinute = 0;
  /// Right pairs of the question on screen.
  int correctCount = 0;
  /// How far the hints have come: 1 once the first reading board, 2 once the first setting board,
  /// 3 once the time asked has been touched there.
  int hand = 0;

  void OnPressDigitalClock(Ref<Object> clock);
  void OnEndMoveClockHour();
  void OnPairCorrect();
  void OnPairFailed();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;

  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);
  std::string Instruction() const;

  kit::Hand hint;
};

}  // namespace brinko::space_time

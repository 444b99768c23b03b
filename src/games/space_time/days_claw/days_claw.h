#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/claw_machine/claw_machine.h"
#include "challenges/kit/turn_game.h"

namespace brinko {
class ObjectTemplate;
}

namespace brinko::space_time {

enum class DayCode { LU, MA, MI, JU, VI, SA, DO, ANY };

std::string NameOf(DayCode code);
/// The colour of a day's ball.
Color ColorOf(DayCode code);

/// A question: the level that asks it, its text in Spanish, which decides its card whatever the
/// language shown, the right day, and the name of its text and clip.
struct DayData {
  int level = 0;
  std::string question;
  DayCode id = DayCode::LU;
  std::string idUnique;
  bool picked = false;
};

std::span<const DayData> DayQuestions();
/// The days of the balls, in the order offered.
std::span<const DayCode> BallDays();
/// The right day, then the first three others of the list.
std::vector<DayCode> Offer(DayCode right);
/// "UAC_OTNS_" and DES for a question after a day, ANT for one before it, IDS for one that names
/// it.
std::string CardOfQuestion(const DayData& question);

/// A claw machine full of balls with the days of the week: the child steers the claw with the
/// joystick and grabs the day asked, or the day before or after another.
class Challenge_MAT_VIS_Orientation_Before_After_2 final : public kit::TurnGame {
 public:
  Ref<kit::ClawMachine> clawManager;
  Ref<Object> clawButton;
  DayData current;

  void OnClawButton();
  void OnCatchRight(const std::string& id, const std::string& group);
  void OnCatchWrong(const std::string& id, const std::string& group);
  void Update() override;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  Task OnLevelWon() override;

  void RegisterAC(const std::string& id, bool correct);

  std::vector<DayData> dayData;
  Asset<ObjectTemplate> ballModel;
  /// The balls of the board dealt, which drop in as it is asked.
  std::vector<kit::ClawPrizeRow> round;
  bool headerInstruction = true;
  float scrambleTime = 0;
  int steering = 0;
};

}  // namespace brinko::space_time

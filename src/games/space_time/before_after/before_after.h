#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "challenges/kit/hand.h"
#include "challenges/kit/turn_game.h"

namespace brinko::kit {
class Dealer;
class Piece;
}  // namespace brinko::kit

namespace brinko::space_time {

enum class AchievementCards { UAC_OTNR_ANT, UAC_OTNR_DES };

/// Three pictures of a thing that changes, in the order in which the slots expect them.
struct SequenceQuestion {
  SequenceQuestion(bool reverse, std::array<std::string, 3> objects, int hint, AchievementCards ac);

  /// In the first level: the picture before the given one is asked, rather than the one after it.
  bool ReverseSequence = false;
  std::array<std::string, 3> Objects;
  /// For each picture: 0 while its slot is empty, 1 once placed right, -1 once placed wrong.
  std::array<int, 3> Answers{};
  /// The given picture of the first level; -1 in the others.
  int Hint = -1;
  bool Picked = false;
  AchievementCards AC = AchievementCards::UAC_OTNR_ANT;

  /// The pictures to drag, without the given one unless `includeHint`, in random order.
  std::vector<std::string> GetOptions(bool includeHint) const;
  /// -1 when the id is not in the sequence.
  int GetObjectPos(std::string_view id) const;
  void SetAnswer(std::string_view id, bool correct);
  bool IsAnswerReady() const;
  void ClearAnswers();
  /// The picture that the first level asks for.
  const std::string& Asked() const;
};

/// The questions of each level, before they are shuffled.
std::span<const SequenceQuestion> QuestionsOf(int level);

/// The child puts pictures of a thing that changes over time in order: the one just before or just
/// after a given one, and then a whole sequence of three in numbered slots, which a button checks.
class Challenge_MAT_VIS_Orientation_Before_After_1 final : public kit::TurnGame {
 public:
  /// The tray of pictures to drag, each named by what it shows.
  Ref<kit::Dealer> DragZone;
  /// The row of slots, each named by the picture that it expects.
  Ref<kit::Dealer> DropZone;
  /// The slots' numbers.
  Ref<kit::Dealer> Texts;
  Ref<Object> AnswerButton;

  SequenceQuestion _currentQuestion{false, {}, -1, AchievementCards::UAC_OTNR_ANT};
  /// Wrong answers left before the solution is shown.
  int _attempts = 0;

  /// A tray picture let go on a slot.
  void CheckCorrect(kit::Piece& picture, Object& slot);
  /// The check button of the later levels.
  void SendAnswer();
  /// The slots, in row order.
  std::vector<Ref<Object>> Slots() const;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task OnLevelWon() override;

  void GenerateLvl1();
  void GenerateLvl2();
  void OnCorrect(const std::string& id);
  void OnWrong(const std::string& id);
  Task Resume(float seconds);
  void ShowQuestionAnswer();
  void RetryQuestion();
  void RegisterAC(const std::string& id, bool correct);
  /// Fills a slot with a picture, or empties it.
  void ShowInSlot(Object& slot, std::string_view picture, float alpha);
  void SetPictureInTray(Object& picture, bool enabled);

  std::array<std::vector<SequenceQuestion>, 3> questions;
  bool showHandHint = true;
  TaskHandle resume;
  kit::Hand hand;
};

}  // namespace brinko::space_time

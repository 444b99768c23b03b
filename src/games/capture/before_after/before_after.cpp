/*
 * A capture game of three levels in which each question asks for one object, and the question's
 * before flag decides which of the two cards its answer counts for.
 */
#include "games/capture/before_after/before_after.h"

#include "challenges/kit/game.h"
#include "challenges/templates/capture/canvas_elements.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "games/capture/capture.h"

namespace brinko::capture {
namespace {

constexpr CardSet kCards{"CAC_OBEAF3", {{"UAC_OBEAF3B", 4}, {"UAC_OBEAF3A", 4}}};

}  // namespace

void BeforeAfterGame::Prepare() {
  // Three rounds per level, one for each question in the matching row of kLevels.
  levels = {3, 3, 3};
  neverHideIndicator = eliminateSimilar = true;
}

Task BeforeAfterGame::Ask() {
  co_await PlayInstruction(fmt::format("{}_intro_{}", Slug(), currentLevel + 1));
  co_await CaptureGame::Ask();
}

void BeforeAfterGame::AddObjects() {
  static const std::vector<Question> kLevels[] = {
      {{"egg", true}, {"caterpillar", true}, {"baby", true}},
      {{"frog", false}, {"rainbow", false}, {"towel", false}},
      {{"helmet", true}, {"toothbrush", false}, {"bed", false}},
  };
  // The shuffled list is kept because optionIndex walks it, so the order of the questions changes
  // too.
  questions = MathUtils::Mess(kLevels[currentLevel]);
  // Each answer appears twice: 2 x 3 answers and 5 distractors make 11 models. The distractors get
  // no card.
  for (int copy = 0; copy < 2; ++copy) {
    for (const Question& question : questions) {
      AddModel(question.answer).ac =
          question.before ? kCards["UAC_OBEAF3B"] : kCards["UAC_OBEAF3A"];
    }
  }
  for (const char* distractor : {"butterfly", "chicken", "drum", "key", "train"})
    AddModel(distractor);
}

Task BeforeAfterGame::NewGame() {
  SetTarget(questions[optionIndex].answer);
  canvasElements->SetWord({}, Sound(QuestionId()));
  // Shooting opens before the question is spoken, so the child need not hear it out.
  canShoot = true;
  co_await PlayInstructionAndSign(QuestionId());
}

Task BeforeAfterGame::PlayIncorrectInstruction() {
  co_await CaptureGame::PlayIncorrectInstruction();
  // Started without waiting, so this task ends while the question is being repeated.
  Run(PlayInstructionAndSign(QuestionId()));
}

namespace {

void Register() {
  RegisterCapture<BeforeAfterGame>("MAT_VIS_Orientation_Before_After_3", kCards, kAllLanguages);
}

}  // namespace

const Activities::Registration kRegistration(Register);

}  // namespace brinko::capture

/*
 * Checks a game of filling the blanks on a stretch of the number line up to 49. Questions are made
 * under many seeds and held against the table of stretches below, together with the order in which
 * they are chosen. The driver then plays the real board: once with the player, to read the log of
 * a check, and once by dragging wrong tiles into the blanks, to see what two failed checks leave
 * behind.
 */
#include "games/numbers/number_line_49/number_line_49.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/base/random.h"
#include "platform/scene/find.h"
#include "platform/ui/label.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::number_line_49 {
namespace {

struct Stretch {
  int start;
  int end;
  int blanks;
};

// The stretches follow one another without gap or overlap, so each number from 0 to 49 lies on
// exactly one of them.
constexpr Stretch kLevels[] = {{0, 12, 2}, {13, 25, 2}, {26, 37, 3}, {38, 49, 3}};

TEST(NumberLine49, EveryQuestionHasItsBlanksOnItsLineAndAsManyDistractors) {
  for (int seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    std::vector<std::array<LineQuestion, 3>> questions = MakeQuestions();
    ASSERT_EQ(questions.size(), 4u);
    for (int level = 0; level < 4; ++level) {
      const Stretch& stretch = kLevels[level];
      // Shared by the three questions of a level, so no blank may come back in a later one: the
      // last level needs nine different blanks among its twelve numbers.
      std::set<int> blanksOfLevel;
      for (const LineQuestion& question : questions[level]) {
        EXPECT_EQ(question.start, stretch.start);
        EXPECT_EQ(question.end, stretch.end);
        ASSERT_EQ(static_cast<int>(question.missing.size()), stretch.blanks);
        for (const int blank : question.missing) {
          // This matters on the first stretch, which starts at 0: the line shows that number but
          // never asks for it.
          EXPECT_GT(blank, 0);
          EXPECT_GE(blank, stretch.start);
          EXPECT_LE(blank, stretch.end);
          EXPECT_TRUE(blanksOfLevel.insert(blank).second) << "blank " << blank << " twice";
        }
        const std::vector<int> options = question.GetOptions();
        // As many distractors as blanks: two blanks make four tiles, three make six.
        EXPECT_EQ(options.size(), 2 * question.missing.size());
        EXPECT_EQ(std::set(options.begin(), options.end()).size(), options.size());
        for (const int blank : question.missing)
          EXPECT_THAT(options, testing::Contains(blank));
        // The last number is a tile only when it is a blank.
        if (!question.IsMissing(question.end)) {
          EXPECT_THAT(options, testing::Not(testing::Contains(question.end)));
        }
        for (const int option : options) {
          EXPECT_GE(option, question.start);
          EXPECT_LE(option, question.end);
        }
      }
      // The third question is asked first, then the second.
      EXPECT_EQ(&ChooseQuestion(questions[level]), &questions[level][2]);
      questions[level][2].picked = true;
      EXPECT_EQ(&ChooseQuestion(questions[level]), &questions[level][1]);
    }
  }
}

TEST(NumberLine49, ACheckRecordsEveryBlankByTheNumberItWants) {
  drive::AppDriver driver;
  drive::Play play(driver, "MAT_VIS_Number_Sequence_49", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Challenge_MAT_VIS_Number_Sequence_49>();
  // Both blanks are indexed below, so any other number of them has to stop the test.
  ASSERT_EQ(game.current->missing.size(), 2u);
  const std::string first = std::to_string(game.current->missing[0]);
  const std::string second = std::to_string(game.current->missing[1]);
  // The mistake went into the first blank and is recorded by the number it wants. Every check
  // records every blank, so both have as many attempts.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].attempts, answers[1].attempts);
  for (const drive::LoggedAnswer& answer : answers) {
    EXPECT_EQ(answer.card, "UAC_SN49");
    if (answer.question == first) EXPECT_EQ(answer.attempts - answer.successes, 1) << answer;
  }
  EXPECT_THAT(answers, testing::UnorderedElementsAre(
                           testing::Field(&drive::LoggedAnswer::question, first),
                           testing::Field(&drive::LoggedAnswer::question, second)));
}

// Wrong tiles in every blank, checked twice: the blanks then show the numbers they want.
TEST(NumberLine49, TwoWrongChecksShowTheAnswers) {
  using Game = Challenge_MAT_VIS_Number_Sequence_49;
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_Number_Sequence_49");
  const Game* game = nullptr;
  // Each poll looks the game up again and stores it in the outer pointer, which slotText and the
  // drags read. A wait on this condition therefore has to come before either.
  const auto asking = [&] {
    game = FindComponent<Game>().Get();
    return game && game->IsAsking();
  };
  const auto slotText = [&](int number) {
    return Game::Slot(*game->Cell(number)).Find("Text")->Get<Label>()->text;
  };
  for (int check = 1; check <= 2; ++check) {
    driver.Until(asking, "the board");
    // Holds on both rounds: after the first wrong check the blank is empty again.
    EXPECT_EQ(slotText(game->current->missing[0]), "");
    for (const int blank : game->current->missing) {
      for (const Ref<Object>& tile : game->tiles->Dealt()) {
        // Leaves out tiles no longer active and those bearing the number of any blank. With two
        // blanks there are two distractors, just enough to fill both wrongly.
        if (!tile->IsActiveSelf() || game->current->IsMissing(std::stoi(tile->name))) continue;
        driver.Drag(tile, Game::Slot(*game->Cell(blank)));
        // The drop takes effect before the next blank looks for a tile that is still active.
        driver.Wait(0.3f);
        break;
      }
    }
    driver.Until([&] { return game->verifyButton->IsActive(); }, "the verify button");
    driver.Tap(game->verifyButton);
    driver.Wait(0.2f);
  }
  driver.Until(asking, "the board again");
  // The second wrong check brings the tries back to 0, and the blanks now bear their numbers where
  // the loop found them empty.
  EXPECT_EQ(game->tries, 0);
  for (const int blank : game->current->missing) {
    EXPECT_EQ(slotText(blank), std::to_string(blank));
  }
}

}  // namespace
}  // namespace brinko::number_line_49

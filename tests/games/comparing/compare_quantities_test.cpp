/*
 * Checks the questions, hints and recorded answers of a game about comparing quantities. The
 * tables kSharings and kCardOf state the rules independently of the game, and the first test holds
 * each entry of Questions() to them. A new kind of question therefore needs its card here, and its
 * rule too if it is a sharing. The last test plays the first question and reads the log.
 */
#include "games/comparing/compare_quantities/compare_quantities.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "challenges/framework/challenge_session.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::compare_quantities {
namespace {

using drive::LoggedAnswer;
using Game = Challenge_MAT_VIS_Quantify_Compare_Quantities_1;

/// What each kind of sharing asks of the red and the blue box.
const std::map<std::string, std::function<bool(int, int)>> kSharings{
    {"equal_red_blue", [](int r, int b) { return r == b; }},
    {"less_red", [](int r, int b) { return r < b; }},
    {"greater_blue", [](int r, int b) { return b > r; }},
    {"none_blue", [](int, int b) { return b == 0; }},
    {"less_blue", [](int r, int b) { return b < r; }},
    {"greater_red", [](int r, int b) { return r > b; }},
};

/// The card that each kind of question records on.
const std::map<std::string, std::string> kCardOf{
    {"greater", "UAC_ENCC_MAS"},        {"greater_example", "UAC_ENCC_MAS"},
    {"greater_blue", "UAC_ENCC_MAS"},   {"greater_red", "UAC_ENCC_MAS"},
    {"less", "UAC_ENCC_MEN"},           {"less_example", "UAC_ENCC_MEN"},
    {"less_red", "UAC_ENCC_MEN"},       {"less_blue", "UAC_ENCC_MEN"},
    {"equal_red_blue", "UAC_ENCC_IGU"}, {"none_blue", "UAC_ENCC_NIN"},
};

TEST(CompareQuantities, EveryQuestionOffersExactlyTheAnswersItAsksFor) {
  std::map<int, int> perLevel;
  for (const QuantityQuestion& q : Questions()) {
    ++perLevel[q.level];
    SCOPED_TRACE(q.TextId());
    EXPECT_EQ(q.card, kCardOf.at(q.question));
    EXPECT_EQ(q.QuestionId(), q.question + "_" + q.objType);
    if (q.level < 3) {
      ASSERT_EQ(q.alternatives.size(), 2u);
      // The right card has to come first in alternatives, and correct must repeat it.
      const int right = q.alternatives[0];
      const int other = q.alternatives[1];
      EXPECT_EQ(right, q.correct);
      // Against the other card on the first level, against the example on the second.
      const int against = q.level == 1 ? other : q.startQuantity;
      const bool more = q.question.starts_with("greater");
      // On the second level with an example of 5, "greater" may offer 7 and 3: 7 > 5 holds and 3 >
      // 5 does not. On the first level the other card is measured against itself, so there this
      // first check does all the work.
      EXPECT_TRUE(more ? right > against : right < against);
      EXPECT_FALSE(more ? other > against : other < against);
      EXPECT_GE(std::min(right, other), 1);
      EXPECT_LE(std::max(right, other), 10);
      continue;
    }
    const auto rule = kSharings.find(q.question);
    ASSERT_NE(rule, kSharings.end());
    // Built by trying every split of the total. For less_red with 4 objects it gives (0, 4) and
    // (1, 3). The lists are compared in order, so correctAnswers must go by rising red.
    std::vector<Sharing> meant;
    for (int red = 0; red <= q.startQuantity; ++red) {
      if (rule->second(red, q.startQuantity - red)) meant.emplace_back(red, q.startQuantity - red);
    }
    EXPECT_EQ(q.correctAnswers, meant);
    // Accepts is tried on wrong splits as well as right ones, which the list comparison above does
    // not do.
    for (int red = 0; red <= q.startQuantity; ++red) {
      const Sharing sharing{red, q.startQuantity - red};
      EXPECT_EQ(q.Accepts(sharing), rule->second(red, q.startQuantity - red)) << red;
    }
  }
  // Each level has more questions than the wins it needs (3, 2, 3).
  EXPECT_THAT(perLevel,
              testing::ElementsAre(testing::Pair(1, 6), testing::Pair(2, 6), testing::Pair(3, 6)));
}

TEST(CompareQuantities, AHintPointsToTheBoxThatStillLacksObjectsTheBlueOneFirst) {
  // Pairs are red then blue, and the hint is an index into them: 0 for red, 1 for blue, and
  // nothing once both boxes are full.
  EXPECT_EQ(GetHint({2, 6}, {0, 0}), 1);
  EXPECT_EQ(GetHint({2, 6}, {0, 6}), 0);
  EXPECT_EQ(GetHint({2, 6}, {2, 1}), 1);
  EXPECT_EQ(GetHint({2, 6}, {2, 6}), std::nullopt);
  EXPECT_EQ(GetAudioID("ball_8", "ball"), "companion_number_8");
  EXPECT_EQ(GetAudioID("airplane_10", "airplane"), "companion_number_10");
}

TEST(CompareQuantities, ItsPageOpensItAndAWrongCardIsRecordedOnTheQuestionsCardAndAskedAgain) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::KVY3, "marker_kvy3_33_ballons",
                               "MAT_VIS_Quantify_Compare_Quantities_1");
  drive::Play play(driver, "MAT_VIS_Quantify_Compare_Quantities_1", true);
  drive::PlayUntil(play, [&] { return play.Find<Game>().IsAsking(); }, "the first question");
  // A copy, because the answer that follows may change the game's current question.
  const QuantityQuestion asked = play.Find<Game>().current;
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  ASSERT_EQ(answers.size(), 1u);
  // One record covers both tries: the wrong card and then the right one make 2 answers with 1
  // success.
  EXPECT_EQ(answers[0], (LoggedAnswer{asked.card, asked.QuestionId(), 2, 1}));
}

}  // namespace
}  // namespace brinko::compare_quantities

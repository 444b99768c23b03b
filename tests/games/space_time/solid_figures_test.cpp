/*
 * Checks the figures game first as plain data, then as played. The data test walks the question
 * and pair tables and looks up a card for each answer, so a figure without a card fails here and
 * not in play. The second test drives the activity, answers once wrong and once right, then plays
 * on to the pairs and lets a line go over empty space.
 */
#include "games/space_time/solid_figures/solid_figures.h"

#include <gmock/gmock.h>

#include "challenges/kit/dealer.h"
#include "challenges/widgets/matching/paired_terms_connector.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::space_time {
namespace {

using Game = Challenge_MAT_VIS_Identify_Figures_3D;
using drive::LoggedAnswer;
constexpr char kSlug[] = "MAT_VIS_Identify_Figures_3D";

TEST(SolidFigures, EveryQuestionOffersItsAnswerOnceAndEveryAnswerHasACard) {
  const size_t toWin[] = {3, 3};
  for (const int level : {1, 2}) {
    EXPECT_GE(std::ranges::count(SolidQuestions(), level, &SimilImage::level), toWin[level - 1]);
  }
  for (const SimilImage& question : SolidQuestions()) {
    const std::vector<std::string> options = question.GetOptions();
    EXPECT_EQ(options.size(), 3u);
    EXPECT_EQ(std::ranges::count(options, question.correct), 1) << question.id;
    // Questions count their levels from one and SolidCard from zero, hence the step down; the
    // pairs are its level 2.
    EXPECT_FALSE(SolidCard(question.level - 1, question, question.correct).empty());
  }
  // Each pair's shape names a card, so every line drawn in the last level is recorded.
  for (const PairedTerms::PairedTermsItem& item : SolidPairs()) {
    EXPECT_FALSE(SolidCard(2, {}, item.id).empty()) << item.id;
  }
  EXPECT_EQ(SolidCard(0, SolidQuestions()[4], "pyramid"), "UAC_IAFG_PRI");
}

TEST(SolidFigures, AWrongOptionIsRecordedOnTheQuestionsCardAndALineLetGoOverNothingNowhere) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  const std::vector<LoggedAnswer> first = drive::AnswerOnce(play);
  ASSERT_EQ(first.size(), 2u);
  const std::string card = "UAC_IAFG_" + game.current.ac;
  EXPECT_EQ(first[0].card, card);
  EXPECT_NE(first[0].question, game.current.correct);
  // The wrong try is logged under the option chosen and the right one under the answer, yet both
  // on the card of the figure asked about.
  EXPECT_EQ(first[1], (LoggedAnswer{card, game.current.correct, 1, 1}));

  drive::PlayUntil(play, [&] { return game.CurrentLevel() == 2 && game.IsAsking(); }, "the pairs");
  const std::vector<LoggedAnswer> before = drive::LoggedAnswers();
  const Ref<Object> dot = game.m_pairedTerms->currentOptions.front()
                              ->GetInChildren<PairedTerms::PairedTermsConnector>()
                              ->object;
  const Rect screen = Ui::ScreenRect(*dot);
  // Halfway to the column of things, where there is no dot.
  const float gap = Ui::ScreenRect(*game.m_pairedTerms->containerR).min.x - screen.Center().x;
  // Half the gap ends the drag between the two columns, so the release meets neither a dot nor a
  // thing.
  driver.DragAt(screen.Center(), screen.Center() + Vec2(gap / 2, 0));
  driver.Wait(0.5f);
  EXPECT_EQ(drive::LoggedAnswers(), before);
  EXPECT_TRUE(game.IsAsking());
}

}  // namespace
}  // namespace brinko::space_time

#include "games/comparing/parts_of_whole/parts_of_whole.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_session.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::parts_of_whole {
namespace {

using drive::LoggedAnswer;
using testing::Contains;
using Game = Challenge_MAT_VIS_Quantify_Compare_Quantities_2;
constexpr char kSlug[] = "MAT_VIS_Quantify_Compare_Quantities_2";

TEST(PartsOfWhole, EveryWholeHasOnePictureForEachTargetAndEverySharingTwoDifferentPizzas) {
  for (const SlicedPart& whole : Wholes()) {
    // The target is 2, 3 or 4: exactly one picture has it, and the whole in one part never.
    for (const int target : {2, 3, 4}) {
      EXPECT_EQ(std::ranges::count(whole.parts, target), 1) << whole.id;
    }
    EXPECT_THAT(whole.parts, Contains(1));
  }
  for (const SlicedPartPizza& sharing : Situations()) {
    EXPECT_NE(sharing.correct, sharing.wrong) << sharing.id;
    for (const int parts : {sharing.correct, sharing.wrong}) {
      EXPECT_TRUE(parts >= 1 && parts <= 4) << sharing.id;
    }
  }
  EXPECT_EQ(std::ranges::find(Situations(), "alone", &SlicedPartPizza::id)->correct, 1);
  // Each half has its whole, and a question joins three of them.
  std::multiset<std::string> left;
  std::multiset<std::string> right;
  for (const PairedTerms::PairedTermsItem& item : Halves()) {
    (item.column == PairedTerms::PairedColumn::LEFT ? left : right).insert(item.id);
  }
  EXPECT_EQ(left, right);
  EXPECT_GE(left.size(), 3u);
}

TEST(PartsOfWhole, PairsAreRecordedByTheirIdsAndAWholeOrPizzaByWhatIsAsked) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::KVY3, "marker_kvy3_35_red_pizza", kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  const std::vector<LoggedAnswer> pairs = drive::AnswerOnce(play);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].card, "UAC_ENCI_MIT");
  EXPECT_EQ(pairs[0].successes, 0);
  EXPECT_EQ(pairs[1].card, "UAC_ENCI_MIT");
  EXPECT_EQ(pairs[1].successes, 1);
  EXPECT_NE(pairs[0].question, pairs[1].question);
  // A right pair leaves the question open until the third.
  EXPECT_TRUE(game.IsAsking());
  EXPECT_EQ(game.CurrentLevel(), 0);

  drive::PlayUntil(play, [&] { return game.CurrentLevel() == 1 && game.IsAsking(); }, "the wholes");
  const size_t before = drive::LoggedAnswers().size();
  drive::PlayUntil(
      play,
      [&] {
        const std::vector<LoggedAnswer> logged = drive::LoggedAnswers();
        return logged.size() > before && logged.back().successes > 0;
      },
      "a right whole");
  const std::vector<LoggedAnswer> wholes = drive::LoggedAnswers();
  ASSERT_EQ(wholes.size(), before + 1);
  // A wrong picture is recorded under the target asked, as the right one is.
  const std::string asked = game.currentSliced.id + "_" + std::to_string(game.target);
  EXPECT_EQ(wholes.back(), (LoggedAnswer{"UAC_ENCI_PIG", asked, 2, 1}));
}

}  // namespace
}  // namespace brinko::parts_of_whole

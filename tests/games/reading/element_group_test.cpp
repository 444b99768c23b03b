#include "games/reading/element_group/element_group.h"

#include <gmock/gmock.h>

#include "core/language.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::element_group {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Select_Element_Group_1;

class ElementGroup : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Languages, ElementGroup, testing::Values("ES", "EN", "PT"));

// The names that decide are the Spanish ones, whatever the app's language.
TEST_P(ElementGroup, EveryBoardHasOneRightCardTheWordDrawnForIt) {
  const drive::AppDriver driver{{.language = GetParam()}};
  for (const Variant& variant : Variants()) {
    for (const kit::WordRound& round : Rounds(variant))
      EXPECT_THAT(round.right, ElementsAre(round.options.back())) << variant.slug << round.label;
  }
}

TEST(ElementGroup, TheWordShowsWithItsGroupColoured) {
  const drive::AppDriver driver;
  EXPECT_EQ(Marked("witch", "br"), "<color=#4c91ff>br</color>uja");
  EXPECT_EQ(Marked("town", "bl"), "pue<color=#4c91ff>bl</color>o");
}

TEST(ElementGroup, EachTouchIsRecordedUnderTheRightWordOnTheCardOfItsGroup) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Select_Element_Group_2", true};
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], (LoggedAnswer{"UAC_SEGCR2", game.correctOption, 2, 1}));
}

}  // namespace
}  // namespace brinko::element_group

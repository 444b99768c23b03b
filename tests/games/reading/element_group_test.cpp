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

// It plays in Spanish, and leaves the app in the language that it found.
TEST(ElementGroup, TheAppsLanguageComesBackOnLeaving) {
  drive::AppDriver driver{{.language = "EN"}};
  drive::Play play{driver, "LIN_VIS_Select_Element_Group_1", false};
  drive::EnterActivity(driver, "LIN_VIS_Select_Element_Group_1");
  EXPECT_TRUE(Language::Is(LANGUAGE::ES));
  drive::ReturnToMain(driver);
  EXPECT_EQ(Language::Code(), "EN");
}

TEST(ElementGroup, EachTouchIsRecordedUnderTheRightWordOnTheCardOfItsGroup) {
  // The first round of either activity asks for its first group.
  for (const auto& [slug, card] : {std::pair{"LIN_VIS_Select_Element_Group_1", "UAC_SEGBR1"},
                                   std::pair{"LIN_VIS_Select_Element_Group_2", "UAC_SEGCR2"}}) {
    drive::AppDriver driver;
    drive::Play play{driver, slug, true};
    const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
    const Game& game = play.Find<Game>();
    ASSERT_EQ(answers.size(), 1u) << slug;
    EXPECT_EQ(answers[0], (LoggedAnswer{card, game.correctOption, 2, 1})) << slug;
  }
}

}  // namespace
}  // namespace brinko::element_group

/*
 * Checks the pet care quiz for the dog and for the cat. Quiz gives a map from question number to
 * its four options, and the first two tests read it directly. The last plays the activity and
 * looks at the answer it logs.
 */
#include "games/pets/home_care/home_care.h"

#include <gmock/gmock.h>

#include <set>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::pets {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_INTER_VIS_Home_Care_1;

TEST(HomeCare, EveryQuestionHasTwoRightCardsOfFourOnItsOwnCardForEachPet) {
  for (const bool cat : {false, true}) {
    const std::map<int, std::vector<PetCareOption>> quiz = Game::Quiz(cat);
    ASSERT_EQ(quiz.size(), 7u);
    std::set<std::string> cards;
    for (const auto& [question, options] : quiz) {
      ASSERT_EQ(options.size(), 4u);
      EXPECT_EQ(std::ranges::count(options, true, &PetCareOption::correct), 2) << question;
      for (const PetCareOption& option : options)
        EXPECT_EQ(option.AC, options[0].AC);
      // Seven distinct cards over seven questions means that no two questions share one.
      cards.insert(options[0].AC);
      EXPECT_TRUE(options[0].AC.ends_with(cat ? "G" : "P")) << options[0].AC;
    }
    EXPECT_EQ(cards.size(), 7u);
  }
}

TEST(HomeCare, EachPetEatsItsOwnFoodAndTheCatIsScoldedByItsOwnCard) {
  const std::tuple<bool, int, int, bool, std::string> rows[] = {
      {false, 2, 1, true, "companion_pet_care_2-1"},
      {false, 2, 3, false, "companion_pet_care_2-3"},
      {true, 2, 1, false, "companion_pet_care_2-1"},
      {true, 2, 3, true, "companion_pet_care_2-3"},
      {false, 7, 3, false, "companion_pet_care_7-3"},
      {true, 7, 3, false, "companion_pet_care_7-3_cat"},
  };
  for (const auto& [cat, question, number, right, id] : rows) {
    // Option numbers start at 1 and the vector at 0, so "2-3" is index 2 of question 2.
    const PetCareOption option = Game::Quiz(cat).at(question)[number - 1];
    EXPECT_EQ(option.correct, right) << id;
    // The ending _cat is expected for the cat's 7-3 but not for its 2-1 or 2-3.
    EXPECT_EQ(Game::OptionId(question, option), id);
  }
}

TEST(HomeCare, ACardAnswersOnlyOnceReadAndIsRecordedUnderItsQuestionsCard) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "INTER_VIS_Home_Care_2");
  drive::Play play(driver, "INTER_VIS_Home_Care_2", true);
  EXPECT_THAT(drive::AnswerOnce(play), ElementsAre(LoggedAnswer{"UAC_SVEGMG", "uac_svegmg", 2, 1}));
}

}  // namespace
}  // namespace brinko::pets

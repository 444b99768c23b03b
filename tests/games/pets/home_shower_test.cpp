/*
 * Checks the shower game twice over: first its question table on its own, then the second activity
 * driven through the app by a player that makes mistakes. The played test moves from the first
 * answer to the scrubbing and on to the fourth question, reading the game's state at both stops.
 */
#include "games/pets/home_shower/home_shower.h"

#include <gmock/gmock.h>

#include "hubs/pets/pet_realistic_bath.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::pets {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_INTER_NAT_Home_Shower_1;

TEST(HomeShower, FiveQuestionsOfThreeCardsWithOneRightEachOnItsOwnCard) {
  const std::vector<std::string> right = {"faucet", "shampoo", "sponge", "towel", "hair_comb"};
  const std::vector<std::string> cards = {"UAC_ALLA", "UAC_AESB", "UAC_LEPE", "UAC_SELP",
                                          "UAC_PPLM"};
  ASSERT_EQ(Game::Questions().size(), 5u);
  for (int q = 0; q < 5; ++q) {
    const std::vector<PetCareOption>& options = Game::Questions()[q];
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(std::ranges::count(options, true, &PetCareOption::correct), 1);
    EXPECT_EQ(Game::CardId(*std::ranges::find(options, true, &PetCareOption::correct)), right[q]);
    for (const PetCareOption& option : options)
      EXPECT_EQ(option.AC, cards[q]);
  }
}

TEST(HomeShower, TheCatsBathCountsOnTheDogsCardsAndTheSpongeWaitsForTheScrubbing) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "INTER_NAT_Home_Shower_2");
  drive::Play play(driver, "INTER_NAT_Home_Shower_2", true);
  const Game& game = play.Find<Game>();
  // Two attempts and one success: the player, told to make mistakes, misses once before it answers
  // right.
  EXPECT_THAT(drive::AnswerOnce(play), ElementsAre(LoggedAnswer{"UAC_ALLA", "uac_alla", 2, 1}));
  drive::PlayUntil(play, [&] { return game.Scrubbing(); }, "the sponge");
  // Question() counts from one here: 3 is the sponge, third in the list of right answers above.
  // The last tenth of dirt goes during the scrubbing, before question 4.
  EXPECT_EQ(game.Question(), 3);
  EXPECT_EQ(game.obj3dPetBath->petDirtPercent, 10);
  drive::PlayUntil(play, [&] { return game.Question() == 4; }, "the fourth question");
  EXPECT_TRUE(game.bathCompleted);
  EXPECT_EQ(game.obj3dPetBath->petDirtPercent, 0);
}

}  // namespace
}  // namespace brinko::pets

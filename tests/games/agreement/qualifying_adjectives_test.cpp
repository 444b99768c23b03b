/*
 * Checks that the products and their adjectives fit together in Spanish, then that a play with
 * mistakes ends without a logged answer. The word test needs no running activity: it reads the
 * table and joins product and adjective from the texts. The play test enters the activity and runs
 * the player until the controller reports the end.
 */
#include "games/agreement/qualifying_adjectives/qualifying_adjectives.h"

#include <gmock/gmock.h>

#include <map>

#include "challenges/kit/game.h"
#include "challenges/kit/phrases.h"
#include "challenges/kit/session.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::qualifying_adjectives {
namespace {

/// Each product with the adjective that fits it, as a child says them together.
const std::map<std::string, std::string> kFitting = {
    {"water", "agua cristalina"},         {"bananas", "plátanos amarillos"},
    {"caramel_cookie", "alfajor dulce"},  {"popcorn", "palomitas crujientes"},
    {"peanut_candied", "maní confitado"}, {"peach", "durazno maduro"},
    {"milk_box", "leche nutritiva"},      {"yogurt", "yogur cremoso"},
    {"ice_cream", "helado delicioso"},    {"biscuit", "galleta sabrosa"},
    {"fruits", "frutas saludables"},      {"bread", "pan caliente"},
    {"cereals", "cereales crocantes"},
};

TEST(QualifyingAdjectives, EveryProductHasOneRightOptionThatAgreesWithIt) {
  const drive::AppDriver driver;
  for (const QAdjWord& word : Words()) {
    EXPECT_EQ(std::ranges::count(word.options, true, &WOpt::correct), 1) << word.id;
    EXPECT_NE(word.options[0].id, word.options[1].id) << word.id;
    if (word.level == 2) {
      // The right picture is the product that the description tells of.
      EXPECT_EQ(word.RightOption(), word.id);
      // Its options are products, not adjectives, so there is no pair of words to compare.
      continue;
    }
    // The adjective is already in this id, so the plain "peanut" gives the noun: "maní" with
    // "confitado".
    const std::string product = word.id == "peanut_candied" ? "peanut" : word.id;
    // A product missing from kFitting makes at() throw.
    EXPECT_EQ((kit::WordText(product) + " " + kit::WordText(word.RightOption())).Utf8(),
              kFitting.at(word.id));
  }
}

TEST(QualifyingAdjectives, APlayWithMistakesRecordsNothingAndReachesTheResults) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Use_Qualifying_Adjectives_Correctly", true};
  drive::EnterActivity(driver, play.slug);
  drive::PlayUntil(play, [] { return kit::BaseGame::Controller().finishChallenge; }, "the results");
  EXPECT_TRUE(drive::LoggedAnswers().empty());
}

}  // namespace
}  // namespace brinko::qualifying_adjectives

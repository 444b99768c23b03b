/*
 * Checks the words of the article game against a table of full phrases, then plays it to see what
 * is recorded and how the cards pulse. The table test goes through the sets without entering an
 * activity. The recording test runs once for each of the two slugs and relies on a word being in
 * only one set of its variant. The last test taps cards directly, since it looks at a first touch,
 * which is not yet an answer.
 */
#include "games/agreement/article_image/article_image.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "challenges/kit/phrases.h"
#include "challenges/kit/variants.h"
#include "platform/scene/tween.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::article_image {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Select_Image_Article_1;

/// Each word with the article of its set, as a child says it.
const std::map<std::string, std::string> kWithArticle = {
    {"sun", "el sol"},           {"dog", "el perro"},          {"cat", "el gato"},
    {"tree", "el árbol"},        {"fish", "el pez"},           {"duck", "el pato"},
    {"house", "la casa"},        {"moon", "la luna"},          {"cow", "la vaca"},
    {"apple", "la manzana"},     {"star", "la estrella"},      {"chair", "la silla"},
    {"car_s", "los autos"},      {"balloon_s", "los globos"},  {"duck_s", "los patos"},
    {"horse_s", "los caballos"}, {"egg_s", "los huevos"},      {"train_s", "los trenes"},
    {"apple_s", "las manzanas"}, {"flower_s", "las flores"},   {"leaf_s", "las hojas"},
    {"rose_s", "las rosas"},     {"turtle_s", "las tortugas"}, {"coin_s", "las monedas"},
};

TEST(ArticleImage, EveryWordTakesTheArticleOfItsSetAndNoneIsInTwoSets) {
  const drive::AppDriver driver;
  int words = 0;
  for (const Variant& variant : Variants()) {
    // Begins empty for each variant, so a word may not come twice within one, be it in the same
    // set or in both.
    std::set<std::string> seen;
    ASSERT_EQ(variant.sets.size(), 2u) << variant.slug;
    for (const OptionSet& set : variant.sets) {
      // Enough for the largest board, whose other cards all come from the other set.
      EXPECT_GE(set.options.size(), 5u) << set.name;
      for (const std::string& id : set.options) {
        ++words;
        EXPECT_TRUE(seen.insert(id).second) << id;
        const auto expected = kWithArticle.find(id);
        ASSERT_NE(expected, kWithArticle.end()) << id;
        // The set's name is the article itself: "los" and the word of "car_s" have to give "los
        // autos".
        EXPECT_EQ((Text(set.name) + " " + kit::WordText(id)).Utf8(), expected->second);
      }
    }
  }
  // Each word was found in the table above; this looks the other way. A word taken out of a set
  // would leave the count below the table's 24.
  EXPECT_EQ(words, Count(kWithArticle));
}

// The parameter is the slug of the activity, which picks both the game to play and the variant to
// compare with.
class ArticleImagePlay : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver;
  drive::Play play{driver, GetParam(), true};
};

INSTANTIATE_TEST_SUITE_P(Variants, ArticleImagePlay,
                         testing::Values("LIN_VIS_Select_Image_Article_1",
                                         "LIN_VIS_Select_Image_Article_2"));

TEST_P(ArticleImagePlay, AWrongAndARightCardAreRecordedOnTheRightPictureUnderTheArticlesCard) {
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  // The wrong and the right card make one record, with 2 attempts and 1 success, not a record
  // each.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].attempts, 2);
  EXPECT_EQ(answers[0].successes, 1);
  const Variant& variant = kit::VariantOf(Variants(), GetParam(), &Variant::slug);
  for (const OptionSet& set : variant.sets) {
    // The question is the id of the right picture, and the set that holds it gives the article.
    // The other set is passed over.
    if (std::ranges::count(set.options, answers[0].question) == 0) continue;
    // The card's id ends in the article in capitals: a set named "la" gives "UAC_", the variant's
    // prefix and "LA".
    EXPECT_EQ(answers[0].card,
              fmt::format("UAC_{}{}", variant.cardPrefix, Text(set.name).ToUpper().Utf8()));
  }
}

// Touches two cards in turn while a third pulses by itself. The pulse has to move from the first
// to the second, and the game must still be asking, as a first touch does not choose.
TEST(ArticleImage, AFirstTouchSaysTheCardAndStopsOnlyThePulseOfTheCardTouchedBefore) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Select_Image_Article_1");
  const auto& game = *FindComponent<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the board");
  const std::vector<Ref<ChallengeCard>> cards = game.cards->Cards();
  driver.Tap(cards[0]->object);
  EXPECT_TRUE(Tween::IsTweening(cards[0]->object));
  // Started by the test and not by a touch. If the next tap stopped every pulse, and not just that
  // of the card touched before, this one would end too.
  cards[2]->Animate();
  driver.Tap(cards[1]->object);
  EXPECT_FALSE(Tween::IsTweening(cards[0]->object));
  EXPECT_TRUE(Tween::IsTweening(cards[1]->object));
  EXPECT_TRUE(Tween::IsTweening(cards[2]->object));
  EXPECT_TRUE(game.IsAsking());
}

}  // namespace
}  // namespace brinko::article_image

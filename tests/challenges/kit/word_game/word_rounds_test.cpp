/*
 * Walks through all the registered word games in each app language and checks their rounds as
 * data, without playing them. A round must offer its right answers among distinct options, and its
 * pictures and clips must be found by the lookups made once its activity is open.
 */
#include "challenges/kit/word_game/word_rounds.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "challenges/kit/word_game/word_game.h"
#include "core/language.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "tools/drive/play/roads.h"

namespace brinko::kit {
namespace {

// Whatever the app's language, a word game's rounds are worked out from the Spanish table.
class EveryWordGame : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Languages, EveryWordGame, testing::Values("ES", "EN", "PT"));

TEST_P(EveryWordGame, EachRoundHasARightAnswerAmongItsOptionsAndAllThatItShowsAndSays) {
  // The games register their rounds as the app registers its families.
  std::optional<drive::AppDriver> driver;
  // This first app is there to fill the list of games, which would otherwise be empty when the
  // loop starts.
  driver.emplace(drive::AppOptions{.language = GetParam()});
  ASSERT_FALSE(WordRounds::All().empty());
  for (const WordRounds::Game& game : WordRounds::All()) {
    // Each game gets a new app, so what Missing() reports at the end belongs to that game alone.
    driver.emplace(drive::AppOptions{.language = GetParam()});
    drive::EnterActivity(*driver, game.slug);
    const VFS pictures = PictureLookup();
    const VFS sounds = SoundLookup();
    for (const WordRound& round : game.rounds()) {
      SCOPED_TRACE(fmt::format("{} {} in {}", game.slug, round.label, GetParam()));
      // Repeats count once: right answers "a", "a" would not satisfy a round that needs two.
      EXPECT_GE(Count(std::set(round.right.begin(), round.right.end())), round.needed);
      for (const std::string& right : round.right)
        EXPECT_THAT(round.options, testing::Contains(right));
      // A set drops duplicates, so equal counts mean that no option is offered twice.
      EXPECT_EQ(Count(std::set(round.options.begin(), round.options.end())), Count(round.options));
      for (const std::string& picture : round.pictures)
        EXPECT_TRUE(pictures.Get<Sprite>(picture)) << picture;
      for (const std::string& clip : round.clips)
        EXPECT_TRUE(sounds.Get<AudioClip>(clip)) << clip;
    }
    EXPECT_THAT(driver->Missing(), testing::IsEmpty()) << game.slug;
  }
}

}  // namespace
}  // namespace brinko::kit

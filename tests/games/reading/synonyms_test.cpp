/*
 * Checks the synonym pairs, both for Chile and for elsewhere, and plays one pair with the app set
 * to Spanish and to English. The played test enters the game, answers wrong and then right,
 * touches the right word again and goes back to the main screen. Along the way it follows the
 * answer log, the level bar and the app's language, which is Spanish inside the game whatever it
 * was before.
 */
#include "games/reading/synonyms/synonyms.h"

#include <gmock/gmock.h>

#include "challenges/framework/challenge_session.h"
#include "challenges/framework/level_bar_challenge.h"
#include "core/language.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::synonyms {
namespace {

using drive::LoggedAnswer;
using Game = Challenge_LIN_VIS_Recognize_Synonym_1;

TEST(Synonyms, EachLevelHasTwoPairsOrMoreInChileAndOutsideIt) {
  for (const bool chile : {true, false}) {
    const std::vector<SynonymPair> pairs = PairsFor(chile);
    for (int level : {1, 2, 3})
      EXPECT_GE(std::ranges::count(pairs, level, &SynonymPair::level), 3) << level;
    // This pair is left out in Chile and stands exactly once elsewhere, so a duplicate fails too.
    EXPECT_EQ(std::ranges::count(pairs, "car_2", &SynonymPair::id), chile ? 0 : 1);
  }
}

TEST(Synonyms, TheSynonymAndTheOtherWordAreNotTheSameWord) {
  const drive::AppDriver driver;
  for (const SynonymPair& pair : Pairs()) {
    // Names are compared, not ids, because two different ids can be written as the same word.
    EXPECT_NE(Game::Name(pair.id), Game::Name(pair.synonym)) << pair.id;
    EXPECT_NE(Game::Name(pair.synonym), Game::Name(pair.other)) << pair.id;
  }
}

class SynonymsBoard : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver{{.language = GetParam()}};
  drive::Play play{driver, "LIN_VIS_Recognize_Synonym_1", false};
};

INSTANTIATE_TEST_SUITE_P(Languages, SynonymsBoard, testing::Values("ES", "EN"));

TEST_P(SynonymsBoard, ARightAnswerIsTakenOnceAndTheLanguageComesBack) {
  drive::EnterActivity(driver, "LIN_VIS_Recognize_Synonym_1");
  EXPECT_TRUE(Language::Is(LANGUAGE::ES));
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first pair");
  const std::string id(game.current.id);
  const Ref<Object> other = game.options->Find(game.current.other);
  const Ref<Object> right = game.options->Find(game.current.synonym);
  // Kept as a point before any tap, so that the second touch lands where the word stood at first.
  const Vec2 rightAt = drive::Driver::PointOn(right);
  driver.Tap(other);
  driver.Wait(0.3f);
  driver.Tap(right);
  driver.Wait(0.3f);
  // The right word stays on the board, but a second touch counts for nothing.
  ASSERT_TRUE(right && right->IsActive());
  // The wrong word may be gone, hidden or about to be destroyed; each of these counts as off the
  // board.
  EXPECT_FALSE(other && other->IsActive() && !other->IsDoomed());
  driver.TapAt(rightAt);
  driver.Wait(0.3f);
  // Three touches, but only two attempts and one success: the repeated touch adds to neither.
  EXPECT_EQ(drive::LoggedAnswers(), (std::vector<LoggedAnswer>{{"UAC_RSYM1", id, 2, 1}}));
  EXPECT_EQ(kit::BaseGame::LevelBar().infoLevels[0].wins, 1);
  drive::ReturnToMain(driver);
  EXPECT_EQ(Language::Code(), GetParam());
}

}  // namespace
}  // namespace brinko::synonyms

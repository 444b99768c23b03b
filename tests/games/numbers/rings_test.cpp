/*
 * Checks a game of throwing rings onto towers, which comes in two editions told apart by their
 * slug. The draw of the towers is tested as plain functions: lowering them under a limit of rings,
 * then keeping them distinct. The driver plays both editions to the end, watches one ring miss and
 * reads the cards on which throws are recorded. Throws are taps timed to a swinging aim, so those
 * tests poll the game's state and tap when it suits.
 */
#include "games/numbers/rings/rings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "challenges/framework/challenge.h"
#include "challenges/kit/level_bar.h"
#include "games/numbers/rings/ring_pieces.h"
#include "platform/base/random.h"
#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::rings {
namespace {

using Game = Challenge_MAT_VIS_1_Rings;

// Adds up the rings that the towers need. Positions count from 0 and a tower takes one ring more
// than its position, so {6, 7, 8} needs 7 + 8 + 9 = 24.
int Rings(const std::vector<int>& positions) {
  int rings = 0;
  for (const int position : positions)
    rings += position + 1;
  return rings;
}

TEST(Rings, TheLastLevelLowersItsTowersAsTheRulesSay) {
  struct Case {
    std::vector<int> drawn;
    std::vector<int> lowered;
  };
  // Towers 7, 8 and 9 go down five times, to 2, 3 and 4; towers 1, 8 and 9 three times, the
  // total dropping by three each time while tower 1 stays.
  for (const Case& c :
       {Case{{6, 7, 8}, {1, 2, 3}}, Case{{0, 7, 8}, {0, 4, 5}}, Case{{1, 2, 3}, {1, 2, 3}}}) {
    std::vector<int> positions = c.drawn;
    // The total passed in is what gets counted down. For the second case it goes 18, 15, 12, 9 and
    // ends under 10, although towers 1, 5 and 6 take 12 rings. The third case starts at 9 and is
    // left as it is.
    LowerUnder(positions, Rings(positions), 10);
    EXPECT_EQ(positions, c.lowered);
  }
}

// Lowering can bring a drawn 0 and 1 together, and two places would wait for one tower's rings.
TEST(Rings, EveryDrawOfEveryLevelShowsDistinctTowersThatCanBeFilled) {
  struct Draw {
    std::string_view slug;
    int from;
    int to;
    int quantity;
    int limit;
  };
  for (const Draw& draw :
       {Draw{"PK3_GME_RIN", 0, 9, 3, 10}, Draw{"PK3_GME_RIN", 0, 5, 2, 10},
        Draw{"MAT_VIS_1_Rings", 5, 9, 3, 25}, Draw{"MAT_VIS_1_Rings", 0, 5, 2, 10},
        Draw{"MAT_VIS_1_Rings", 1, 10, 3, 30}}) {
    // A position is an index into the edition's towers, so this number is its upper bound.
    const int towers = EditionOf(draw.slug).towers;
    for (int seed = 1; seed <= 300; ++seed) {
      Random::Seed(seed);
      std::vector<int> positions = GetRandomNumbers(draw.from, draw.to, draw.quantity, draw.limit);
      // Changes the list in place and has to come after the draw, whose limit can push two
      // positions together.
      KeepDistinct(positions, towers);
      ASSERT_EQ(static_cast<int>(positions.size()), draw.quantity);
      EXPECT_EQ(std::set(positions.begin(), positions.end()).size(), positions.size())
          << draw.slug << " seed " << seed;
      for (const int position : positions) {
        EXPECT_GE(position, 0);
        EXPECT_LT(position, towers);
      }
    }
  }
}

// One limit of 300 serves whole games as well as short waits for an aim.
void Until(drive::AppDriver& driver, const std::function<bool()>& condition,
           std::string_view what) {
  driver.Until(condition, what, 300);
}

// Once every phase is won the bar is full: it has as many steps as the game has phases.
TEST(Rings, BothEditionsEndWithTheirBarFullAndEveryTowerFilled) {
  for (const std::string slug : {"MAT_VIS_1_Rings", "PK3_GME_RIN"}) {
    drive::AppDriver driver;
    drive::Play play(driver, slug, false);
    drive::EnterActivity(driver, slug);
    const drive::Move& move = drive::Player::For(slug);
    const Game* game = nullptr;
    // Level and phase are kept as a pair, in a set, because a phase is seen on many polls and must
    // count once.
    std::set<std::pair<int, int>> phases;
    Until(
        driver,
        [&] {
          game = FindComponent<Game>().Get();
          if (!game) return false;
          if (game->gameStatus == Game::GAME_STATUS::Playing)
            phases.insert({game->level, game->phase});
          // Tested before the move, so nothing more is thrown once the game is over.
          if (game->gameStatus == Game::GAME_STATUS::GameOver) return true;
          move(play);
          return false;
        },
        "the last phase");
    // The last ring lights its segment first.
    driver.Wait(1);
    EXPECT_EQ(static_cast<int>(phases.size()), EditionOf(slug).phases) << slug;
    const Level& bar = Challenge::LevelBar().infoLevels[0];
    EXPECT_EQ(bar.wins, bar.timesToWin) << slug;
    for (const Ref<RIN_Tower>& tower : game->ShownTowers())
      EXPECT_TRUE(tower->IsFull()) << slug;
  }
}

// A ring thrown at nothing stays where it fell, though an earlier aim crossed a tower.
TEST(Rings, AMissedRingStaysWhereItFell) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "MAT_VIS_1_Rings");
  const Game* game = nullptr;
  const Vec2 field = Screen::Size() * Vec2(0.5f, 0.4f);
  // Also refreshes the pointer that the later conditions read, so it has to be called before them.
  const auto ready = [&] {
    game = FindComponent<Game>().Get();
    return game && game->gameStatus == Game::GAME_STATUS::Playing && game->canTrow &&
           !game->rinRing->isFlying;
  };
  // The first tower takes one ring; the second, two.
  Until(
      driver,
      [&] {
        // In the first phase each good aim is thrown. In the second the same good aim ends the
        // wait unthrown, which leaves that throw to the tap below.
        if (!ready() || !game->rinRing->niceTrow) return false;
        if (game->phase == 2) return true;
        driver.TapAt(field);
        return false;
      },
      "an aim at the second tower");
  driver.TapAt(field);
  // Far enough from the tower that the swing cannot bring it back under the aim before the tap.
  const auto farFromTower = [&] {
    const Vec3 tower = game->ShownTowers().front()->object->Position();
    const Vec3 facing = game->companionTransform->Forward();
    const float apart =
        glm::degrees(std::abs(std::atan2(facing.x, facing.z) - std::atan2(tower.x, tower.z)));
    return apart > 15;
  };
  Until(
      driver, [&] { return ready() && !game->rinRing->niceTrow && farFromTower(); },
      "an aim at nothing");
  driver.TapAt(field);
  Until(driver, [&] { return !game->rinRing->isFlying; }, "the ring's landing");
  // A ring that wrongly moved to the tower after landing would have done so by now.
  driver.Wait(1.5f);
  const std::vector<Ref<Object>> fitted = FindObjectsWithTag("Disposable");
  // The hit on the second tower and the miss; the ring of the first phase is no longer among them.
  ASSERT_EQ(fitted.size(), 2u);
  const Ref<Object> tower = game->ShownTowers().front()->object;
  const auto onTower = [&](const Ref<Object>& ring) { return ring->Parent() == tower; };
  // With exactly one ring on the tower, the search below is sure to find the other.
  ASSERT_EQ(std::ranges::count_if(fitted, onTower), 1);
  const Ref<Object> missed = *std::ranges::find_if_not(fitted, onTower);
  const Vec3 axis = tower->Position();
  // Distance from the tower's axis on the ground, since a missed ring may lie at another height.
  EXPECT_GT(glm::distance(Vec2(missed->Position().x, missed->Position().z), Vec2(axis.x, axis.z)),
            0.5f);
}

TEST(Rings, BothEditionsRecordThrowsOnTheirOwnTowersCards) {
  for (const auto& [slug, card] :
       {std::pair{"MAT_VIS_1_Rings", "UAC_SRIN"}, std::pair{"PK3_GME_RIN", "UAC_PRIN"}}) {
    drive::AppDriver driver;
    drive::Play play(driver, slug, true);
    const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
    ASSERT_FALSE(answers.empty()) << slug;
    int successes = 0;
    for (const drive::LoggedAnswer& answer : answers) {
      // Just the start of the name is compared, as the rest depends on the tower. The successes
      // are added up because the miss and the hit may be on different cards.
      EXPECT_TRUE(answer.card.starts_with(card)) << slug << " " << answer;
      successes += answer.successes;
    }
    EXPECT_EQ(successes, 1) << slug;
  }
}

}  // namespace
}  // namespace brinko::rings

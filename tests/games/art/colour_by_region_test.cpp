#include "games/art/colour_by_region/colour_by_region.h"

#include <gmock/gmock.h>

#include <queue>
#include <set>

#include "challenges/cards/card_rows.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/level_bar_challenge.h"
#include "content/vfs.h"
#include "platform/scene/find.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_1_Draw;

/// The share of the region's pixels that lie in specks, pieces smaller than 1 % of it: a child
/// paints the pieces that can be seen, so specks would keep the region from ever being full.
float SpeckShare(const Texture& mask) {
  const int w = mask.Width();
  const int h = mask.Height();
  std::vector<int> piece(static_cast<size_t>(w * h), -1);
  const auto inside = [&](int x, int y) { return mask.GetPixel(x, y).a * 255 >= 3; };
  int total = 0;
  std::vector<int> sizes;
  for (int start = 0; start < w * h; ++start) {
    if (piece[start] >= 0 || !inside(start % w, start / w)) continue;
    int size = 0;
    std::queue<int> open;
    open.push(start);
    piece[start] = start;
    while (!open.empty()) {
      const int at = open.front();
      open.pop();
      ++size;
      const int x = at % w;
      const int y = at / w;
      for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const int next = nx + ny * w;
        if (piece[next] >= 0 || !inside(nx, ny)) continue;
        piece[next] = start;
        open.push(next);
      }
    }
    total += size;
    sizes.push_back(size);
  }
  int specks = 0;
  for (const int size : sizes)
    specks += size * 100 < total ? size : 0;
  return total == 0 ? 1 : static_cast<float>(specks) / static_cast<float>(total);
}

TEST(ColourByRegion, EveryPictureHasItsLinesItsCardAndOneCleanRegionAndItsColourOnOffer) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "VIS_NAT_1_Draw");
  const Game& game = *FindComponent<Game>();
  const VFS bundle = VFS::InBundles({"/"});
  std::vector<Challenge_VIS_NAT_1::FillPattern> patterns{game.dog, game.cat};
  for (size_t index = 0; index < ColourByRegionLevels().size(); ++index) {
    const Game::LevelDef& level = ColourByRegionLevels()[index];
    EXPECT_GE(Count(level.patterns), game.challengeLevels[static_cast<int>(index)].timesToWin);
    patterns.insert(patterns.end(), level.patterns.begin(), level.patterns.end());
  }
  std::set<std::string> cards;
  for (const Challenge_VIS_NAT_1::FillPattern& pattern : patterns) {
    SCOPED_TRACE(pattern.experience);
    EXPECT_THAT(pattern.colors, testing::Contains(pattern.color_id));
    EXPECT_EQ(std::set(pattern.colors.begin(), pattern.colors.end()).size(), pattern.colors.size());
    EXPECT_TRUE(bundle.Get<Texture>("Images/" + pattern.TextureName() + "_prefill"));
    const Asset<Texture> region = bundle.Get<Texture>("Images/" + pattern.TextureName() + "_fill");
    ASSERT_TRUE(region);
    EXPECT_LE(SpeckShare(*region), 0.0015f);
    const std::string colour = Game::QuestionOf(game.palette->colors[pattern.color_id].color_name);
    cards.insert("UAC_IAC_" + Text(colour).ToUpper().Utf8());
  }
  // Every card of the table has a picture that records on it.
  std::vector<std::string> table;
  for (const UniqueCardRow& row : FindCardRows("VIS_NAT_1_Draw")->unique)
    table.push_back(row.id);
  EXPECT_THAT(table, testing::UnorderedElementsAreArray(cards));
  EXPECT_EQ(Game::QuestionOf("Coffee"), "Brown");
  EXPECT_THAT(driver.Missing(), testing::IsEmpty());
}

TEST(ColourByRegion, NothingPaintsBeforeTheRightColourAndAWrongOneTakesBackTheLevelsWins) {
  drive::AppDriver driver;
  drive::Play play(driver, "VIS_NAT_1_Draw", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const Game& game = play.Find<Game>();
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.front().card, game.nameIDCard);
  EXPECT_EQ(answers.front().question, game.nameCorrectOption);
  EXPECT_EQ(answers.front().attempts, 2) << "a wrong colour, then the right one";
  EXPECT_EQ(answers.front().successes, 1);
  EXPECT_FLOAT_EQ(game.fill_view->min_per, 0.9985f) << "the first level";

  // Paint the first picture, so that the level has a win; the next picture is not yet chosen.
  const drive::Move& move = drive::Player::For("VIS_NAT_1_Draw");
  driver.Until(
      [&] {
        if (kit::BaseGame::LevelBar().infoLevels[0].wins == 1 && !game.colourChosen) return true;
        move(play);
        return false;
      },
      "a picture painted");
  // A stroke over the sheet before a colour is chosen paints nothing.
  const Rect sheet = Ui::ScreenRect(*game.fill_view->object);
  driver.Trace(std::vector<Vec2>{sheet.Center() - Vec2(40, 0), sheet.Center() + Vec2(40, 0)});
  driver.Release();
  EXPECT_EQ(game.fill_view->GetProgress(), 0);
  // The app is in the cubes' normal mode: a wrong colour takes the win back.
  driver.Tap(game.palette->incorrect_buttons.front()->object);
  EXPECT_EQ(kit::BaseGame::LevelBar().infoLevels[0].wins, 0);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brinko::art

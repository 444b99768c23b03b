/*
 * Checks the recycling game from its tables up to whole levels played on a phone and a tablet
 * screen. The first tests compare the residue types with a hand-made sorting and follow a drop to
 * the card of its material. Others play through the app driver, where the player's moves carry the
 * game to the state wanted and the test then looks at the pieces left in residues. The last ones
 * need no game: they call the layout functions and the walking companion directly in a small
 * scene.
 */
#include "games/nature/recycling/recycle.h"

#include <gmock/gmock.h>

#include "challenges/widgets/cameras/look_round_hint.h"
#include "games/nature/recycling/island_layout.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::NAT_KIN_1_Recycle {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// One row of the expected sorting, kept apart from the game's own tables so that a piece moved to
// another bin there shows up as a difference.
struct Sorted {
  std::string piece;
  std::string bin;
};

// Which bin each piece goes in, as a teacher would sort them: food scraps with the organic waste,
// glass bottles and jars with glass, cans (a fuel can too) with metal, plastic bottles, wrappers,
// cutlery and jugs with plastic, and cardboard, newspaper, the toilet roll and napkins with paper.
const Sorted kTeacher[] = {
    {"recycling_organic_apple", "organic"},
    {"recycling_organic_banana", "organic"},
    {"recycling_organic_chicken", "organic"},
    {"recycling_organic_sandwich", "organic"},
    {"recycling_glass_bottle_big", "glass"},
    {"recycling_glass_bottle_mayo", "glass"},
    {"recycling_glass_bottle_softdrink", "glass"},
    {"recycling_glass_bottle_juice", "glass"},
    {"recycling_glass_bottle_wine", "glass"},
    {"recycling_metal_can_coke_1", "metal"},
    {"recycling_metal_can_coke_2", "metal"},
    {"recycling_metal_can_gas", "metal"},
    {"recycling_metal_can_tuna_1", "metal"},
    {"recycling_metal_can_tuna_2", "metal"},
    {"recycling_plastic_bottle_1", "plastic"},
    {"recycling_plastic_bottle_2", "plastic"},
    {"recycling_plastic_candy", "plastic"},
    {"recycling_plastic_cutlery", "plastic"},
    {"recycling_plastic_milk_pack", "plastic"},
    {"recycling_paper_cardboard", "paper"},
    {"recycling_paper_news", "paper"},
    {"recycling_paper_toilet", "paper"},
    {"recycling_paper_towel", "paper"},
};

TEST(Recycle, EveryPieceGoesToTheBinATeacherWouldChooseAndIsRecordedOnThatBinsCard) {
  std::vector<std::string> pieces;
  for (const ResType& type : ResidueTypes()) {
    for (const ResidueDef& residue : type.residues) {
      SCOPED_TRACE(residue.name);
      const auto teacher = std::ranges::find(kTeacher, residue.name, &Sorted::piece);
      // A piece missing from the table ends the test here, as the next line reads through the
      // iterator.
      ASSERT_NE(teacher, std::end(kTeacher));
      EXPECT_EQ(teacher->bin, type.name);
      // The first ten characters are "recycling_", so "recycling_organic_apple" gives
      // "organic_apple", which has to start with its type and an underscore. MaterialOf relies on
      // that form to get the type back.
      EXPECT_EQ(residue.nameTrash(), residue.name.substr(10));
      EXPECT_TRUE(residue.nameTrash().starts_with(type.name + "_"));
      pieces.push_back(residue.name);
    }
  }
  // The loop finds pieces the table lacks; the equal counts catch a row whose piece is no longer
  // in the game.
  EXPECT_EQ(pieces.size(), std::size(kTeacher));
  EXPECT_THAT(
      (std::vector{GetAchievementCardByTypeTrash("organic"), GetAchievementCardByTypeTrash("glass"),
                   GetAchievementCardByTypeTrash("metal"), GetAchievementCardByTypeTrash("plastic"),
                   GetAchievementCardByTypeTrash("paper"), GetAchievementCardByTypeTrash("cans")}),
      ElementsAre("UAC_ICRO", "UAC_ICRG", "UAC_ICRA", "UAC_ICRPC", "UAC_ICRP", ""));
  // Each level has room for a piece of every bin it shows.
  for (const RecycleLevel& level : RecycleLevels())
    EXPECT_GE(level.count, Count(level.types));
}

/// The material of a question id such as "organic_apple".
std::string MaterialOf(const std::string& question) {
  // In "organic_apple" the underscore is at 7, so the first seven characters, "organic", are
  // returned. An id with no underscore comes back whole.
  return question.substr(0, question.find('_'));
}

TEST(Recycle, ARightAndAWrongDropCountOnTheCardOfThePiecesOwnMaterial) {
  drive::AppDriver driver;
  drive::Play play(driver, "NAT_KIN_1_Recycle", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  // The size is asserted before front is read, which an empty list would not allow.
  ASSERT_EQ(answers.size(), 1u);
  const drive::LoggedAnswer& answer = answers.front();
  EXPECT_EQ(answer.card, GetAchievementCardByTypeTrash(MaterialOf(answer.question)));
  // The wrong drop and the right one share one entry: two attempts, one success.
  EXPECT_EQ(answer.attempts, 2);
  EXPECT_EQ(answer.successes, 1);
}

TEST(Recycle, WhileAPieceIsSortedATapOnAnotherOneIsIgnored) {
  drive::AppDriver driver;
  drive::Play play(driver, "NAT_KIN_1_Recycle", false);
  drive::EnterActivity(driver, play.slug);
  const drive::Move& move = drive::Player::For(play.slug);
  auto& game = *FindComponent<Challenge_NAT_KIN_1_Recycle>();
  driver.Until(
      [&] {
        // The player moves only while no piece is taken, so the wait ends with a piece over the
        // bins and not yet sorted.
        if (!game.tr_2d) move(play);
        return game.tr_2d && game.tr_2d->in_place;
      },
      "a piece over the bins");
  // The slot of the piece being sorted is empty, so the search is for the first Ref that still
  // holds one.
  const auto other =
      std::ranges::find_if(game.residues, [](const Ref<Trash>& t) { return static_cast<bool>(t); });
  ASSERT_NE(other, game.residues.end());
  game.OnTrashTouched(**other);
  driver.Wait(1);
  EXPECT_FALSE(game.comp->isBussy());
  EXPECT_TRUE(*other);
  // One slot is empty, that of the piece over the bins: of ten slots, nine would still hold a
  // piece. The tapped piece has to be among them.
  EXPECT_EQ(std::ranges::count_if(game.residues,
                                  [](const Ref<Trash>& t) { return static_cast<bool>(t); }),
            Count(game.residues) - 1);
}

class RecycleOnScreen : public testing::TestWithParam<ScreenShape> {};

// Without a gyroscope, each level starts with a piece whole in view where a finger can reach it,
// whatever the seed strews; a hand shows how dragging looks round, and goes once the view turns.
TEST_P(RecycleOnScreen, EachLevelStartsWithWasteInViewAndAHandShowsHowToLookRound) {
  // Fixed seeds make the strewn boards repeatable, and each one gets an app of its own so that
  // nothing carries over from the seed before.
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    drive::AppDriver driver({.driver = {.screen = GetParam(), .seed = seed}});
    drive::Play play(driver, "NAT_KIN_1_Recycle", false);
    drive::EnterActivity(driver, play.slug);
    const drive::Move& move = drive::Player::For(play.slug);
    auto& game = *FindComponent<Challenge_NAT_KIN_1_Recycle>();
    const Rect screen{Vec2(0), Screen::Size()};
    for (int level = 0; level < Count(RecycleLevels()); ++level) {
      SCOPED_TRACE(level);
      driver.Until(
          [&] {
            // Once the level is reached the player makes no more moves, so the board is judged as
            // it was dealt, before a piece is taken from it.
            if (game.CurrentLevel() == level && game.TakesWaste()) return true;
            if (game.CurrentLevel() < level) move(play);
            return false;
          },
          "the level's first board", 300);
      EXPECT_TRUE(std::ranges::any_of(game.residues, [&](const Ref<Trash>& residue) {
        // A slot may be empty and a piece may be out of sight; both give no rectangle and do not
        // count.
        const std::optional<Rect> seen = residue ? drive::SeenRect(*residue->object) : std::nullopt;
        // Both corners inside the screen mean the piece is whole in view. The touch point is asked
        // for as well, because a piece in view may still be covered.
        return seen && screen.Contains(seen->min) && screen.Contains(seen->Max()) &&
               drive::TouchPoint(*residue->object);
      }));
      // The drag below turns the view and sends the hand away, so the hint is checked on the first
      // level alone.
      if (level > 0) continue;
      const Ref<LookRoundHint> hint = game.main->Get<LookRoundHint>();
      ASSERT_TRUE(hint);
      EXPECT_TRUE(hint->Showing());
      const Vec2 sky = Screen::Size() * Vec2(0.5f, 0.3f);
      // The drag goes a third of the width to the right: on a screen 900 wide, from 450 to 750.
      driver.DragAt(sky, sky + Vec2(Screen::Size().x / 3, 0));
      driver.Wait(0.2f);
      EXPECT_FALSE(hint->Showing());
    }
  }
}

// The names go by position, so the phone has to stay first in the values.
INSTANTIATE_TEST_SUITE_P(Screens, RecycleOnScreen, testing::Values(kPhoneScreen, kTabletScreen),
                         [](const auto& info) { return info.index == 0 ? "Phone" : "Tablet"; });

TEST(IslandLayout, PiecesOnOneSpotArePartedAndNoneIsLeftOverTheSea) {
  // Three pieces share one spot, where there is no direction to part them along, and the fourth
  // lies 0.1 from the centre, inside the distance of 1 they must all keep.
  std::vector<Vec3> positions{{2, 0, 2}, {2, 0, 2}, {2, 0, 2}, {0.1f, 0, 0}};
  SeparateResidues(positions, 1, Vec3(0), 10);
  for (size_t j = 0; j < positions.size(); ++j) {
    // Normalising the zero offset between two pieces on one spot would give NaN, which this would
    // show.
    EXPECT_FALSE(glm::any(glm::isnan(positions[j]))) << j;
    // Height is left out, as the distance is measured on the ground; the small slack is for
    // rounding.
    EXPECT_GE(glm::length(Vec3(positions[j].x, 0, positions[j].z)), 1 - 1e-4f) << j;
  }
  EXPECT_GT(glm::distance(positions[0], positions[1]), 0.5f);

  drive::Driver driver;
  Scene scene("Test");
  Object& sand = Object::Create("beach_sand");
  // Scaled by 4, the cylinder reaches 2 from its middle, and lowered by its half height of 0.05 it
  // has its top at 0. The heights and distances expected below come from these numbers.
  sand.SetLocalScale({4, 0.05f, 4});
  sand.SetPosition({0, -0.05f, 0});
  Collider& collider = sand.Add<MeshCollider>(PrimitiveMesh(Primitive::Cylinder));
  driver.Step();
  const Vec3 onSand = DropOnSand({1, 100, 0}, collider, Vec3(0));
  EXPECT_NEAR(onSand.y, 0, 1e-3f);
  EXPECT_NEAR(onSand.x, 1, 1e-3f);
  // At 9 from the centre there is no sand underneath, so the piece has to be brought back to
  // within 2 and set down at the same height.
  const Vec3 offSand = DropOnSand({9, 100, 0}, collider, Vec3(0));
  EXPECT_NEAR(offSand.y, 0, 1e-3f);
  EXPECT_LE(glm::length(Vec3(offSand.x, 0, offSand.z)), 2);
}

TEST(IslandLayout, TheTouchWaveStandsOnTheLineToThePieceAtItsDistanceAhead) {
  const Vec3 viewer{0, 1, 0};
  // Straight ahead, off to one side, and behind or too near to show.
  EXPECT_EQ(TouchWavePoint(viewer, kForward, {0, 1, 4}, 1), Vec3(0, 1, 1));
  // The distance is measured along the view, not along the line: the piece is 2 ahead and 2 aside,
  // so the point 1 ahead is halfway there, at 1 aside.
  EXPECT_EQ(TouchWavePoint(viewer, kForward, {2, 1, 2}, 1), Vec3(1, 1, 1));
  EXPECT_EQ(TouchWavePoint(viewer, kForward, {0, 1, -3}, 1), std::nullopt);
  // The piece is 0.5 ahead, nearer than the wave's distance of 1, so the wave would stand beyond
  // it.
  EXPECT_EQ(TouchWavePoint(viewer, kForward, {0, 1, 0.5f}, 1), std::nullopt);
}

TEST(RecyclerCompanion, WalksAroundTheViewerToTheFarSideAndIsBusyOnlyWhileItMoves) {
  drive::Driver driver;
  Scene scene("Test");
  Object& viewer = Object::Create("Viewer");
  Object& walker = Object::Create("Companion");
  // The goal lies opposite, at -3, so the straight way would pass about 0.05 from the viewer.
  // Keeping clear takes a real walk around.
  walker.SetPosition({0.1f, 0, 3});
  walker.LookAt({0, 0, 0});
  RecyclerCompanion& companion = walker.Add<RecyclerCompanion>();
  companion.camera_ob = viewer;
  companion.max_rot_vel = 150;
  companion.walk_vel = 1.5f;
  driver.Step();
  EXPECT_FALSE(companion.isBussy());

  int arrived = 0;
  companion.GoTo({0, 0, -3}, [&] { ++arrived; });
  EXPECT_TRUE(companion.isBussy());
  // Starts above the walker's distance of about 3, so the first step already replaces it.
  float nearest = 10;
  // The loop stops on arrival, or after 1200 steps if the companion never gets there, so a stuck
  // walk fails below instead of hanging.
  for (int frame = 0; frame < 60 * 20 && !arrived; ++frame) {
    driver.Step();
    nearest = std::min(nearest, glm::length(walker.Position()));
  }
  EXPECT_EQ(arrived, 1);
  // A tenth of the radius is allowed for cutting the curve a little.
  EXPECT_GT(nearest, companion.avoid_radius * 0.9f);
  EXPECT_FALSE(companion.isBussy());

  // It already faces away from the viewer, toward the point it came to: done at once.
  companion.LookTo(walker.Position() + walker.Forward() * 5.0f, [&] { ++arrived; });
  driver.Step();
  // The counter is shared with the walk, so 2 means that each order called back once.
  EXPECT_EQ(arrived, 2);
}

}  // namespace
}  // namespace brinko::NAT_KIN_1_Recycle

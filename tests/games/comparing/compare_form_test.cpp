/*
 * Checks a game in which things are matched to a target by shape, colour, use or size. Two tests
 * examine the data: Matches confirms that no filler fits its question, and FigureOf with Likeness
 * that no two attribute icons look alike. The others play the running game, to see on which card
 * an answer is recorded and whether the things stay within the board.
 */
#include "games/comparing/compare_form/compare_form.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>

#include "challenges/framework/challenge_controller.h"
#include "challenges/kit/turn_game.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/screen.h"
#include "platform/ui/queries.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::MAT_VIS_Quantify_Compare_Form_1 {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_MAT_VIS_Quantify_Compare_Form_1;
constexpr char kSlug[] = "MAT_VIS_Quantify_Compare_Form_1";

/// Whether a thing has all the attributes that the question asks of its own.
bool Matches(const GameInstance& q, const Obj& obj) {
  const Obj& target = ObjOf(q.objectId);
  // An attribute that the question does not use passes at once. A question with no flag set would
  // therefore match everything, which is why the first test demands at least one.
  return (!q.useShape || obj.shapeId == target.shapeId) &&
         (!q.useColor || obj.colorId == target.colorId) &&
         (!q.useUse || obj.useId == target.useId) && (!q.useSize || obj.sizeId == target.sizeId);
}

TEST(CompareForm, OnlyTheCopiesOfTheTargetHaveAllThatEachQuestionAsks) {
  for (const LevelS& level : Levels()) {
    EXPECT_LE(level.numOptions, Count(level.instances));
    for (const GameInstance& q : level.instances) {
      SCOPED_TRACE(InstructionId(q));
      EXPECT_TRUE(q.useShape || q.useColor || q.useUse || q.useSize);
      const std::vector<const Obj*> fillers = Candidates(q);
      // An empty list would let the loop below pass without comparing anything.
      EXPECT_FALSE(fillers.empty());
      for (const Obj* filler : fillers)
        EXPECT_FALSE(Matches(q, *filler)) << filler->objectId;
    }
  }
  // The id is made from the attributes asked, not from the object's name: gift, asked by shape and
  // colour, gives red_square, with the colour first.
  EXPECT_EQ(InstructionId({.objectId = "gift", .useShape = true, .useColor = true}),
            "MAT_VIS_Quantify_Compare_Form_1_find_red_square");
  EXPECT_EQ(CubeSide(12), 2);
  // The side goes up between 24 and 25, so both neighbours of that step are pinned.
  EXPECT_EQ(CubeSide(24), 2);
  EXPECT_EQ(CubeSide(25), 3);
}

/// An icon's colours on a grid of `kGrid` by `kGrid`, with nothing where it is clear or shows only
/// the pale plate that some icons stand on.
constexpr int kGrid = 48;
std::vector<std::optional<Color>> FigureOf(const Sprite& icon) {
  std::vector<std::optional<Color>> figure(kGrid * kGrid);
  for (int j = 0; j < kGrid; ++j) {
    for (int i = 0; i < kGrid; ++i) {
      // Samples the middle of each cell, scaled to the icon's own rectangle, so icons of different
      // sizes can be compared. For one 96 wide that starts at x = 10, cell 0 reads 11 and cell 47
      // reads 105.
      const Color c =
          icon.texture->GetPixel(int(icon.rect.min.x + (i + 0.5f) * icon.rect.size.x / kGrid),
                                 int(icon.rect.min.y + (j + 0.5f) * icon.rect.size.y / kGrid));
      const float low = std::min({c.r, c.g, c.b});
      const float high = std::max({c.r, c.g, c.b});
      // A colour is dropped as plate only if it is both light and nearly grey: 0.9, 0.9, 0.92
      // goes, while a pale yellow of 1, 1, 0.7 stays.
      if (c.a > 0.5f && !(low > 0.85f && high - low < 0.08f)) figure[j * kGrid + i] = c;
    }
  }
  return figure;
}

/// Of the cells where either icon draws, the share where both draw much the same colour.
float Likeness(const std::vector<std::optional<Color>>& a,
               const std::vector<std::optional<Color>>& b) {
  // Both figures must be of the same length, as b is read at each index of a. If a has 100 cells
  // and b shares 80 of them in colour and adds 20, the result is 80 / 120, about 0.67. Two blank
  // icons give 1 and so fail as alike.
  int same = 0;
  int either = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    if (!a[k] && !b[k]) continue;
    ++either;
    // The differences of the three channels are added: 0.05 on each makes 0.15 and counts as the
    // same, 0.1 on each makes 0.3 and does not.
    if (a[k] && b[k] &&
        std::abs(a[k]->r - b[k]->r) + std::abs(a[k]->g - b[k]->g) + std::abs(a[k]->b - b[k]->b) <
            0.2f)
      ++same;
  }
  return either ? float(same) / float(either) : 1;
}

TEST(CompareForm, NoTwoAttributesOfTheCatalogueShowTheSamePicture) {
  // A set, because many objects share an attribute: a name listed twice would be compared with
  // itself and score 1.
  std::set<std::string> names{"form_water_drop"};
  for (const Obj& obj : Objects())
    names.insert({"form_" + obj.shapeId, "form_" + obj.useId, "form_" + obj.sizeId});
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  play.Find<Game>();
  const VFS pictures = kit::PictureLookup();
  std::vector<std::pair<std::string, std::vector<std::optional<Color>>>> figures;
  for (const std::string& name : names) {
    const Asset<Sprite> icon = pictures.Require<Sprite>(name);
    ASSERT_TRUE(icon) << name;
    figures.emplace_back(name, FigureOf(*icon));
  }
  // A square and a disc of the same blue are as alike as two different icons may be.
  for (size_t a = 0; a < figures.size(); ++a) {
    for (size_t b = a + 1; b < figures.size(); ++b) {
      const float likeness = Likeness(figures[a].second, figures[b].second);
      EXPECT_LT(likeness, 0.92f) << figures[a].first << " and " << figures[b].first;
    }
  }
}

TEST(CompareForm, ItsPageOpensItAndAnAimedThingIsRecordedOnTheCardOfWhatIsAsked) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::KVY3, "marker_kvy3_37_red_target", kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  drive::PlayUntil(play, [&] { return game.IsAsking(); }, "the first question");
  // Copied before the answer is given, since game is a live reference and its current question can
  // change.
  const std::string target = game.current.objectId;
  // The first level asks shapes alone.
  EXPECT_THAT(drive::AnswerOnce(play), ElementsAre(LoggedAnswer{"UAC_EQCF_FOR", target, 2, 1}));
}

TEST(CompareForm, ThingsAimedForByColourSizeOrUseAreRecordedOnThoseCards) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  for (const std::string card : {"UAC_EQCF_COL", "UAC_EQCF_TAM", "UAC_EQCF_USO"}) {
    drive::PlayUntil(
        play,
        [&] {
          // The whole log is searched each time, so a card already recorded while waiting for an
          // earlier one passes at once, and the order in which the cards come up does not matter.
          return std::ranges::any_of(drive::LoggedAnswers(), [&](const LoggedAnswer& answer) {
            return answer.card == card && !answer.question.empty() && answer.successes > 0;
          });
        },
        card);
  }
}

TEST(CompareForm, EveryThingThatShowsStandsWithinTheBoardBelowThePanelOnBothScreens) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver({.driver = {.screen = screen}});
    drive::EnterActivity(driver, kSlug);
    drive::Play play(driver, kSlug, true);
    const Game& game = play.Find<Game>();
    const drive::Move& move = drive::Player::For(kSlug);
    int seen = 0;
    int held = 0;
    std::set<std::string> cut;
    driver.Until(
        [&] {
          // This condition also plays the game: each call inspects the board, makes one move and
          // asks to go on, until the challenge reports its end.
          if (ChallengeController::Instance().finishChallenge) return true;
          // Below the panel of what to match, and above the level bar.
          Rect board = Ui::ScreenRect(*game.aim->object->Parent());
          // Only the height changes: with the board's bottom at 100 and the holders' lower edge at
          // 900, the height becomes 800.
          board.size.y = Ui::ScreenRect(*game.holders[0]->Parent()).min.y - board.min.y;
          for (const Ref<ObjComponent>& placed : game.addedObjects) {
            if (!placed) continue;
            const std::optional<drive::Projected> drawn = drive::ProjectedRect(*placed->object);
            // Things wholly off the board or not yet scaled up are passed over. One that straddles
            // the edge still overlaps, so it goes on to the check below, which allows a pixel for
            // rounding.
            if (!drawn || !drawn->whole.Overlaps(board) || placed->object->LocalScale().x <= 0)
              continue;
            ++seen;
            const Rect& whole = drawn->whole;
            if (whole.min.x < board.min.x - 1 || whole.min.y < board.min.y - 1 ||
                whole.Max().x > board.Max().x + 1 || whole.Max().y > board.Max().y + 1)
              cut.insert(placed->objectId);
          }
          if (game.busy && game.focused && game.focused->state == 0) ++held;
          move(play);
          return false;
        },
        "the end of the game", 900);
    // Both totals count looks and not things, as a thing is counted again at each step. The
    // minimums show that the loop had something to measure, without which an empty set of cut
    // things would prove nothing.
    EXPECT_GT(seen, 1000);
    EXPECT_GT(held, 14);
    EXPECT_EQ(cut, std::set<std::string>());
  }
}

}  // namespace
}  // namespace brinko::MAT_VIS_Quantify_Compare_Form_1

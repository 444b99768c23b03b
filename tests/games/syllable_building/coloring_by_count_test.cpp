#include "games/syllable_building/coloring_by_count/coloring_by_count.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_interface.h"
#include "challenges/framework/challenge_session.h"
#include "challenges/kit/word_table/word_table.h"
#include "drawing/surfaces/fill_view.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "tests/games/syllable_building/colouring_pairs.h"
#include "tests/games/syllables/syllable_games.h"
#include "tests/players/art/paint_region.h"
#include "tools/drive/driver/sight.h"

namespace brinko::coloring_by_count {
namespace {

using Game = Challenge_LIN_VIS_Coloring_Syllables_2;

TEST_F(SyllableGames, EachPictureToPaintByCountHasItsSyllablesColourAndRegion) {
  for (const Variant& variant : Variants()) {
    drive::EnterActivity(driver, std::string(variant.slug));
    for (const bool chile : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", variant.slug, chile));
      const std::optional<SyllablesDefinition> definition =
          LoadDefinition(DefinitionName(variant.slug, chile));
      ASSERT_TRUE(definition);
      EXPECT_GE(Count(definition->ids), 8);
      for (const std::string& id : definition->ids) {
        SCOPED_TRACE(id);
        std::vector<Text> syllables;
        for (const std::string& syllable : definition->text.at(id))
          syllables.push_back(Text(syllable).ToLower());
        EXPECT_EQ(syllables, kit::WordTable::SpanishSyllables(id));
        ASSERT_EQ(definition->audios.at(id).size(), syllables.size());
        for (const std::string& clip : definition->audios.at(id))
          EXPECT_TRUE(kit::WordTable::SyllableClip(Text(clip), {}));
        const auto def = std::ranges::find(ObjectsColors(), id, &ObjectDef::id);
        ASSERT_NE(def, ObjectsColors().end());
        std::set<std::string_view> others;
        for (const ObjectDef& other : ObjectsColors()) {
          if (other.colorId != def->colorId) others.insert(other.colorId);
        }
        EXPECT_GE(Count(others), Game::colorCount - 1) << "four other colours";
        ExpectPaintablePair(id);
      }
    }
    drive::ReturnToMain(driver);
  }
  EXPECT_EQ(DefinitionName("LIN_VIS_Coloring_Syllables_4", false),
            "LIN_VIS_Coloring_Syllables_4_latam");
  EXPECT_EQ(DefinitionName("LIN_VIS_Coloring_Syllables_2", false), "LIN_VIS_Coloring_Syllables_2");
}

TEST_F(SyllableGames, TheGrapesAndTheCowArePaintedWholeAndNotOneShadeOfThem) {
  drive::EnterActivity(driver, "LIN_VIS_Coloring_Syllables_4");
  struct Spot {
    std::string_view id;
    float x, y;
  };
  // From the picture's bottom left: the grapes in the middle of the bunch and at its top; the
  // cow's head, a patch on its back and its belly.
  for (const Spot& spot :
       {Spot{"grape", 0.5f, 0.5f}, Spot{"grape", 0.6f, 0.6f}, Spot{"cow", 0.15f, 0.6f},
        Spot{"cow", 0.6f, 0.6f}, Spot{"cow", 0.5f, 0.5f}}) {
    EXPECT_TRUE(RegionCovers(spot.id, spot.x, spot.y)) << spot.id << " " << spot.x << " " << spot.y;
  }
  EXPECT_FALSE(RegionCovers("grape", 0.28f, 0.72f)) << "the leaf is no grape";
  drive::ReturnToMain(driver);
}

TEST(ColoringByCount, TheRightButtonBearsTheCountAndTheOthersOtherNumbers) {
  for (int syllables = 1; syllables <= 6; ++syllables) {
    for (int right = 0; right < Game::colorCount; ++right) {
      const std::vector<int> numbers = ButtonNumbers(Game::colorCount, right, syllables);
      EXPECT_EQ(numbers[right], syllables);
      EXPECT_EQ(Count(std::set<int>(numbers.begin(), numbers.end())), Game::colorCount);
      for (int i = 0; i < Game::colorCount; ++i) {
        if (i != right) EXPECT_TRUE(numbers[i] >= 1 && numbers[i] <= 5) << numbers[i];
      }
    }
  }
}

TEST(ColoringByCountGrid, ThreeRowsOfPicturesShowWholeBeforeTheChildScrollsOnEitherScreen) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.pixels.x);
    drive::AppDriver driver{{.driver = {.screen = screen}}};
    drive::Play play(driver, "LIN_VIS_Coloring_Syllables_2", false);
    drive::EnterActivity(driver, play.slug);
    const Game& game = play.Find<Game>();
    driver.Until([&] { return !game.gridGeneric->templates.empty(); }, "the grid");
    driver.Wait(1);
    const auto& cards = game.gridGeneric->templates;
    // On an overlay canvas the corners are in pixels.
    const auto corners = cards[0]->imgLetter->object->Rect().WorldCorners();
    const auto [low, high] = std::ranges::minmax(corners, {}, [](const Vec3& c) { return c.y; });
    const float whole = high.y - low.y;
    for (int index = 0; index < 3 * game.gridGeneric->LETTERS_BY_ROWS; ++index) {
      const std::optional<Rect> seen = drive::SeenRect(*cards[index]->imgLetter->object);
      ASSERT_TRUE(seen) << "picture " << index;
      EXPECT_NEAR(seen->size.y, whole, 1) << "picture " << index << " cut by the screen's edge";
    }
  }
}

class ColoringByCountPlay : public SyllableGames {
 protected:
  const Game& Open(std::string slug) {
    play.emplace(driver, std::move(slug), false);
    drive::EnterActivity(driver, play->slug);
    const Game& game = play->Find<Game>();
    driver.Until([&] { return !game.gridGeneric->templates.empty(); }, "the grid");
    driver.Wait(1);
    return game;
  }
  /// Picks the picture of that index and waits for its colour buttons.
  void Pick(const Game& game, int index) {
    driver.Tap(game.gridGeneric->templates[index]->object);
    driver.Until([&] { return game.IsPlaying() && game.colorItemContainer->IsActiveSelf(); },
                 "the colours");
  }
  void TapColour(const Game& game, bool right) {
    for (const auto& [button, correct] : game.colorButtons) {
      if (correct == right) {
        driver.Tap(button);
        return;
      }
    }
  }
};

TEST_F(ColoringByCountPlay, LeavingAGroupStopsItsJudgingAndAGroupDoneGivesTheGridItsExit) {
  const Game& game = Open("LIN_VIS_Coloring_Syllables_2");
  Pick(game, 0);
  // Back to the grid while the colour is judged: the picture is not painted behind it.
  TapColour(game, true);
  driver.Tap("ButtonExitChallenge");
  driver.Wait(3);
  EXPECT_FALSE(game.IsPlaying());
  EXPECT_FALSE(game.painting);
  EXPECT_FALSE(game.fillView->eval) << "no painting under the grid";

  // A whole group of the one-syllable pictures, painted: the grid comes back with its exit.
  Pick(game, 0);
  for (int painted = 0; game.IsPlaying() && painted < 6;) {
    driver.Until(
        [&] {
          return !game.IsPlaying() ||
                 (game.colorItemContainer->IsActiveSelf() && !game.evaluatingColor);
        },
        "the colours");
    if (!game.IsPlaying()) break;
    TapColour(game, true);
    driver.Until([&] { return game.painting && game.fillView->eval; }, "the painting");
    drive::PaintRegion(*play, *game.fillView);
    ++painted;
    driver.Until([&] { return !game.painting || !game.IsPlaying(); }, "the next picture");
  }
  driver.Until([&] { return !game.IsPlaying() && game.gridGeneric->object->IsActive(); },
               "the grid again");
  driver.Wait(1);
  // The overlay of the group done hid the bars; the next group has its level bar to see.
  Pick(game, 3);
  EXPECT_EQ(FindComponent<ChallengeInterface>()->barsGroup->alpha, 1);
  driver.Tap("ButtonExitChallenge");
  driver.Wait(1);
  driver.Tap("ButtonExitChallenge");
  driver.UntilScene("Main");
  EXPECT_TRUE(driver.Errors().empty());
}

}  // namespace
}  // namespace brinko::coloring_by_count

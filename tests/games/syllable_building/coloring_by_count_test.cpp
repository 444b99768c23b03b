/*
 * Checks the game of painting pictures by their number of syllables: its tables, its picture files
 * and its play. The table tests hold each picture to the word book, to a clip for each syllable
 * and to enough other colours for the wrong buttons. The picture tests read pixels to prove that
 * the region to paint covers the thing drawn. The played tests go from the grid to a picture, to
 * its colour buttons, to the judging and then to the painting, and wait for each stage by the
 * game's own flags before acting on it.
 */
#include "games/syllable_building/coloring_by_count/coloring_by_count.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_interface.h"
#include "challenges/framework/challenge_session.h"
#include "challenges/kit/syllables/word_syllabe_view.h"
#include "challenges/kit/word_table/word_table.h"
#include "content/clips.h"
#include "drawing/surfaces/fill_view.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "platform/scene/rect_transform.h"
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
    // The flag chooses between two definitions only where the activity has both: without it
    // "LIN_VIS_Coloring_Syllables_4" takes its "_latam" one, while "LIN_VIS_Coloring_Syllables_2"
    // keeps the same name.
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
        // Texts and clips are matched by position, so a clip too few or too many would put the
        // wrong sound on a syllable.
        ASSERT_EQ(definition->audios.at(id).size(), syllables.size());
        for (const std::string& clip : definition->audios.at(id))
          EXPECT_TRUE(kit::WordTable::SyllableClip(Text(clip), {}));
        const auto def = std::ranges::find(ObjectsColors(), id, &ObjectDef::id);
        ASSERT_NE(def, ObjectsColors().end());
        // A set, because pictures may share a colour: the wrong buttons need colours that differ
        // from the right one and from each other.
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

/// The share of what a picture shows, within its outer line, that its region paints. Outside is
/// what the picture's edge reaches without crossing a line.
float PaintedShare(std::string_view id) {
  const VFS bundles = VFS::InBundles({"/", "/ES/"});
  const Asset<Texture> lines = bundles.Require<Texture>(fmt::format("Images/{}_line", id));
  const Asset<Texture> region = bundles.Require<Texture>(fmt::format("Images/{}_fill", id));
  // A missing picture counts as nothing painted, which is under every floor that the test sets, so
  // it fails there by name.
  if (!lines || !region) return 0;
  const int width = lines->Width();
  const int height = lines->Height();
  // A pixel less than half opaque in the line picture is no line, so the soft edge of a stroke
  // does not close a gap by itself.
  const auto clear = [&](int x, int y) { return lines->GetPixel(x, y).a < 0.5f; };
  std::vector<bool> outside(static_cast<size_t>(width) * height);
  std::vector<std::pair<int, int>> next;
  // The fill starts from all four edges, so background cut into separate pieces by a thing that
  // touches the edge is still found.
  for (int x = 0; x < width; ++x)
    next.insert(next.end(), {{x, 0}, {x, height - 1}});
  for (int y = 0; y < height; ++y)
    next.insert(next.end(), {{0, y}, {width - 1, y}});
  while (!next.empty()) {
    const auto [x, y] = next.back();
    next.pop_back();
    // Neighbours are pushed unchecked and judged here, which keeps every bounds test in one place,
    // ahead of the index worked out from them.
    if (x < 0 || y < 0 || x >= width || y >= height) continue;
    const size_t at = static_cast<size_t>(y) * width + x;
    // A pixel can be pushed by several neighbours; marking it on the first visit is what makes the
    // fill end.
    if (outside[at] || !clear(x, y)) continue;
    outside[at] = true;
    // Four neighbours and no diagonals, so the fill cannot slip between two line pixels that touch
    // only at their corners.
    next.insert(next.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  int shown = 0;
  int painted = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Line pixels count neither as shown nor as painted. The region is read at the line
      // picture's coordinates, which takes both to be of one size.
      if (outside[static_cast<size_t>(y) * width + x] || !clear(x, y)) continue;
      ++shown;
      // Opacity is put on the 0 to 255 scale: 0.01 gives 2.55 and stays unpainted, 0.02 gives 5.1
      // and counts.
      painted += region->GetPixel(x, y).a * 255 >= 3;
    }
  }
  // A picture whose lines enclose nothing has no share to take, and 0 avoids dividing by zero.
  return shown == 0 ? 0 : static_cast<float>(painted) / static_cast<float>(shown);
}

// A thing in several colours is painted whole: only a part of another thing stays as it is.
TEST_F(SyllableGames, EachPictureToPaintByCountIsPaintedWhole) {
  drive::EnterActivity(driver, "LIN_VIS_Coloring_Syllables_4");
  // The least share allowed for things with a part left out on purpose; a thing not listed needs
  // 0.95. A new picture with such a part needs its own entry here.
  const std::map<std::string_view, float> kPartsLeftOut{
      {"apple", 0.9f},        // its leaf
      {"avocado", 0.85f},     // its stone
      {"bee", 0.7f},          // its wings and legs
      {"butterfly", 0.88f},   // its body
      {"carrot", 0.7f},       // its leaves
      {"cloud", 0.85f},       // its rim
      {"eggplant", 0.8f},     // its stalk
      {"flower", 0.9f},       // its middle
      {"grape", 0.75f},       // the leaf and stalk
      {"house", 0.55f},       // the roof, door, window and grass
      {"lemon", 0.9f},        // its leaf
      {"mouse", 0.8f},        // its ears, nose and tail
      {"mushroom", 0.8f},     // its stem
      {"orange", 0.9f},       // its leaf
      {"pear", 0.9f},         // its leaf
      {"rocket", 0.4f},       // its fins, nose and window
      {"strawberry", 0.65f},  // its leaves and seeds
      {"tomato", 0.7f},       // its leaves
      {"tree", 0.9f},         // its trunk
      {"watermelon", 0.55f},  // its rind and seeds
  };
  for (const ObjectDef& def : ObjectsColors()) {
    const auto left = kPartsLeftOut.find(def.id);
    EXPECT_GE(PaintedShare(def.id), left == kPartsLeftOut.end() ? 0.95f : left->second) << def.id;
  }
  drive::ReturnToMain(driver);
}

TEST(ColoringByCount, TheRightButtonBearsTheCountAndTheOthersOtherNumbers) {
  for (int syllables = 1; syllables <= 6; ++syllables) {
    for (int right = 0; right < Game::colorCount; ++right) {
      const std::vector<int> numbers = ButtonNumbers(Game::colorCount, right, syllables);
      EXPECT_EQ(numbers[right], syllables);
      EXPECT_EQ(Count(std::set<int>(numbers.begin(), numbers.end())), Game::colorCount);
      for (int i = 0; i < Game::colorCount; ++i) {
        // Only the wrong numbers are held to 1 to 5, as the right one may be 6. With five buttons
        // and a count of 3, the others must be 1, 2, 4 and 5 in some order.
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
    // The lowest and highest corners give the picture's full height, whatever order the corners
    // come in.
    const auto [low, high] = std::ranges::minmax(corners, {}, [](const Vec3& c) { return c.y; });
    const float whole = high.y - low.y;
    for (int index = 0; index < 3 * game.gridGeneric->LETTERS_BY_ROWS; ++index) {
      // What is seen is cut to the visible part, so a picture half under the edge measures shorter
      // than the full height.
      const std::optional<Rect> seen = drive::SeenRect(*cards[index]->imgLetter->object);
      ASSERT_TRUE(seen) << "picture " << index;
      EXPECT_NEAR(seen->size.y, whole, 1) << "picture " << index << " cut by the screen's edge";
    }
  }
}

// Each helper ends at a state the next can start from: Open at a filled grid, Pick at the colour
// buttons. TapColour only taps, and leaves the wait for the judging to the test.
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
    // The colours of the grid's last picture go as the first of the group is dealt.
    driver.Until([&] { return game.IsPlaying() && !game.colorItemContainer->IsActiveSelf(); },
                 "the picture");
    driver.Until([&] { return game.colorItemContainer->IsActiveSelf(); }, "the colours");
  }
  void TapColour(const Game& game, bool right) {
    // The first button of the wanted kind is enough, and the return keeps it to a single tap.
    for (const auto& [button, correct] : game.colorButtons) {
      if (correct == right) {
        driver.Tap(button);
        return;
      }
    }
  }
};

TEST_F(ColoringByCountPlay, EachColourChosenIsRecordedUnderThePictureOnItsActivitysCard) {
  const struct {
    const char* slug;
    const char* card;
  } kCards[] = {
      {"LIN_VIS_Coloring_Syllables_2", "UAC_SOSC2"},
      {"LIN_VIS_Coloring_Syllables_3", "UAC_SOSC3"},
      {"LIN_VIS_Coloring_Syllables_4", "UAC_SOSC4"},
  };
  for (const auto& [slug, card] : kCards) {
    SCOPED_TRACE(slug);
    const Game& game = Open(slug);
    Pick(game, 0);
    const std::string picture = game.currentOptionId;
    TapColour(game, false);
    // The second tap must wait until the wrong colour has been judged and the buttons are back.
    // Both tries then make one record, 2 attempts and 1 success.
    driver.Until([&] { return !game.evaluatingColor && game.colorItemContainer->IsActiveSelf(); },
                 "the colours again");
    TapColour(game, true);
    driver.Until([&] { return game.painting; }, "the painting");
    EXPECT_THAT(drive::LoggedAnswers(),
                testing::ElementsAre(drive::LoggedAnswer{card, picture, 2, 1}));
    drive::ReturnToMain(driver);
  }
}

TEST_F(ColoringByCountPlay, AColourPressedSaysTheNumberThatItBears) {
  const Game& game = Open("LIN_VIS_Coloring_Syllables_2");
  Pick(game, 0);
  for (int i = 0; i < Count(game.colorButtons); ++i) {
    // A wrong button bears a number other than the picture's count, so hearing it proves that the
    // button speaks for itself and not for the word.
    if (game.colorButtons[i].second) continue;
    driver.Tap(game.colorButtons[i].first);
    // Long enough for the clip to start and short enough that nothing said later has replaced it.
    driver.Wait(0.1f);
    ASSERT_TRUE(game.audioSource->IsPlaying() && game.audioSource->clip);
    EXPECT_EQ(game.audioSource->clip->Name(),
              Clips::GetAudioClipTeacherNumber(std::to_string(game.colorNumbers[i]))->Name());
    // One press is enough, and it sets off the judging, so the other buttons are not tried.
    break;
  }
}

TEST_F(ColoringByCountPlay, WhileAPictureIsPaintedItsBarStandsClearUnderItsWord) {
  const Game& game = Open("LIN_VIS_Coloring_Syllables_4");
  Pick(game, 0);
  TapColour(game, true);
  driver.Until([&] { return game.painting; }, "the painting");
  driver.Wait(0.5f);
  const std::optional<Rect> bar = drive::SeenRect(*game.progressBar->object);
  const std::optional<Rect> word = drive::SeenRect(*game.syllabeView->object);
  // Both must be in sight before their edges can be compared.
  ASSERT_TRUE(bar && word);
  // Pixels count from the bottom.
  EXPECT_LT(bar->Max().y, word->min.y);
}

TEST_F(ColoringByCountPlay, LeavingAGroupStopsItsJudgingAndAGroupDoneGivesTheGridItsExit) {
  const Game& game = Open("LIN_VIS_Coloring_Syllables_2");
  Pick(game, 0);
  // Back to the grid while the colour is judged: the picture is not painted behind it.
  TapColour(game, true);
  // Tapped with no wait after the colour, so that the exit comes while the judging is still under
  // way.
  driver.Tap("ButtonExitChallenge");
  // Time for a judgement that outlived the exit to show itself as painting.
  driver.Wait(3);
  EXPECT_FALSE(game.IsPlaying());
  EXPECT_FALSE(game.painting);
  EXPECT_FALSE(game.fillView->eval) << "no painting under the grid";

  // A whole group of the one-syllable pictures, painted: the grid comes back with its exit.
  Pick(game, 0);
  // The loop ends with the group; the limit of six stops it if the group never does.
  for (int painted = 0; game.IsPlaying() && painted < 6;) {
    driver.Until(
        [&] {
          // After the last picture no colours come back, so the end of the group must also end
          // this wait.
          return !game.IsPlaying() ||
                 (game.colorItemContainer->IsActiveSelf() && !game.evaluatingColor);
        },
        "the colours");
    if (!game.IsPlaying()) break;
    TapColour(game, true);
    // Strokes count only once the surface is judging them, so the painting flag alone is not
    // enough to start.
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
  // The first exit goes from the picture to the grid, the second from the grid to the main scene.
  driver.Tap("ButtonExitChallenge");
  driver.Wait(1);
  driver.Tap("ButtonExitChallenge");
  driver.UntilScene("Main");
  EXPECT_TRUE(driver.Errors().empty());
}

}  // namespace
}  // namespace brinko::coloring_by_count

/*
 * Builds the grid of option cards in a scene run by the driver, on a tablet or a phone screen, and
 * checks how cards fall into rows, which ids they carry, how they answer touches and how many
 * stars they show. The fixture loads the scene with an empty grid; Build then fills and shows it
 * and runs one step before anything is measured. Chosen options gather in one list, in the order
 * of the touches.
 */
#include "drawing/widgets/grid/ui_grid_generic.h"

#include <gmock/gmock.h>

#include "core/app_modes.h"
#include "platform/scene/find.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "theme/theme.h"
#include "tools/drive/driver/driver.h"

namespace brinko {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Gives "a", "b" and so on, so a count above 26 would run past the letters.
std::vector<std::string> Letters(int count) {
  std::vector<std::string> letters;
  for (int i = 0; i < count; ++i)
    letters.emplace_back(1, static_cast<char>('a' + i));
  return letters;
}

class GridTest : public testing::Test {
 protected:
  explicit GridTest(ScreenShape screen = kTabletScreen) : driver({.screen = screen}) {
    // The scene must be registered under its name before LoadScene can ask for it.
    Scenes::Register("Grid", [](Scene& scene) {
      theme::AddBackdrop(scene, theme::Backdrop::Paper);
      AddGridGeneric(*Canvas::CreateOverlay("Canvas").object);
    });
    driver.LoadScene("Grid");
  }

  UIGridGeneric& Grid() { return *FindComponent<UIGridGeneric>(Search::All); }

  // Can be called again on the same grid: templates then holds only the new cards, but a test that
  // counts rows first destroys the old ones.
  UIGridGeneric& Build(std::vector<std::string> options, TYPE_GRID type = TYPE_GRID::Other,
                       const std::string& prefix = "UAC_RLCL", bool useSprite = true) {
    UIGridGeneric& grid = Grid();
    grid.BuildGrid(
        std::move(options), [this](const std::string& o) { chosen.push_back(o); }, type, prefix,
        useSprite, false, false, false);
    grid.ShowGrid(true);
    driver.Step();
    return grid;
  }

  // Rows without cards give 0, so spare rows show up in the result.
  std::vector<int> RowFills() {
    std::vector<int> fills;
    for (const Object* row : Grid().contenScrollView->Children())
      fills.push_back(row->ChildCount());
    return fills;
  }

  drive::Driver driver;
  std::vector<std::string> chosen;
};

class PhoneGridTest : public GridTest {
 protected:
  PhoneGridTest() : GridTest(kPhoneScreen) {}
};

TEST_F(GridTest, TenOptionsOnATabletFillThreeCardsARowAndLeaveTheSpareRowsEmpty) {
  const UIGridGeneric& grid = Build(Letters(10));
  EXPECT_EQ(grid.LETTERS_BY_ROWS, 3);
  EXPECT_THAT(RowFills(), ElementsAre(3, 3, 3, 1, 0, 0));
  // The height counts all six rows, including the two that stay empty.
  EXPECT_NEAR(grid.contenScrollView->Rect().Height(),
              grid.initialSpace + 6 * (grid.hRow + grid.space), 0.01f);
  EXPECT_EQ(grid.templates[4]->object->name, "Template_2");
}

TEST_F(GridTest, OnATabletEachCapitalSharesItsRowWithItsSmallLetter) {
  // Set before the build, which lays out the rows; without it a tablet row would take three cards
  // and split the pairs.
  Grid().optionsInPairs = true;
  const UIGridGeneric& grid =
      Build({"A", "a", "E", "e", "I", "i", "O", "o", "U", "u"}, TYPE_GRID::TracingScriptUpLow, "");
  EXPECT_THAT(RowFills(), ElementsAre(2, 2, 2, 2, 2, 0));
  // Left and right edges in design units, from the content's left edge.
  const auto corners = grid.contenScrollView->Rect().WorldCorners();
  // World units for one design unit, taken from the content's own width, so that the checks do not
  // depend on the screen's resolution.
  const float scale = (corners[2].x - corners[0].x) / grid.contenScrollView->Rect().Width();
  // Corner 0 is the bottom left and corner 2 the top right, which gives the card's left and right
  // edges.
  const auto edges = [&](const Object& card) {
    const auto c = card.Rect().WorldCorners();
    return std::pair{(c[0].x - corners[0].x) / scale, (c[2].x - corners[0].x) / scale};
  };
  const float width = grid.contenScrollView->Rect().Width();
  for (const Object* row : grid.contenScrollView->Children()) {
    // The sixth row is a spare one with no pair to measure.
    if (row->ChildCount() == 0) continue;
    const auto [left, leftEnd] = edges(row->Child(0));
    const auto [right, rightEnd] = edges(row->Child(1));
    // The pair sits in the middle, at the tablet's card size and gap.
    EXPECT_NEAR(left, width - rightEnd, 0.5f);
    EXPECT_NEAR(right - leftEnd, grid.space, 0.5f);
    EXPECT_NEAR(leftEnd - left, grid.wTemp, 0.5f);
  }
}

TEST_F(PhoneGridTest, TenOptionsOnAPhoneFillTwoARowAndAnEmptyListStillHasARow) {
  Build(Letters(10));
  EXPECT_THAT(RowFills(), ElementsAre(2, 2, 2, 2, 2, 0));

  GridTest::Grid().contenScrollView->DestroyChildren();
  // Lets the destroyed rows go, so that RowFills counts only those of the next build.
  driver.Step();
  const UIGridGeneric& empty = Build({});
  EXPECT_THAT(RowFills(), ElementsAre(0));
  EXPECT_NEAR(empty.contenScrollView->Rect().Height(),
              empty.initialSpace + empty.hRow + empty.space, 0.01f);
}

TEST_F(GridTest, CardIdsTakeTheOptionInUpperCaseOrTheCallersList) {
  UIGridGeneric& grid = Build({"a", "nn", "NN"});
  std::vector<std::string> ids;
  for (const auto& card : grid.templates)
    ids.push_back(card->idAC);
  // "nn" and "NN" end up with the same id, since the option is put in upper case before it is
  // joined to the prefix.
  EXPECT_THAT(ids, ElementsAre("UAC_RLCLA", "UAC_RLCLNN", "UAC_RLCLNN"));

  // Taken by position, one for each option, in place of the prefix and option; this is how "A" and
  // "a" can get different ids.
  grid.specificACs = {"UAC_RRLVUA", "UAC_RRLVLA"};
  Build({"A", "a"}, TYPE_GRID::TracingCursiveUpLow, "");
  EXPECT_EQ(grid.templates[0]->idAC, "UAC_RRLVUA");
  EXPECT_EQ(grid.templates[1]->idAC, "UAC_RRLVLA");
}

TEST_F(GridTest, ACardAnswersOneTouchIn1Point5SecondsAndComesToTheFront) {
  const UIGridGeneric& grid = Build({"a", "b"});
  const Ref<Object> first = grid.templates[0]->object;
  driver.Tap(first);
  // Comes within 1.5 seconds of the first tap, so it is dropped.
  driver.Tap(first);
  EXPECT_THAT(chosen, ElementsAre("a"));
  // Index 1 is the last of the two siblings, which is drawn in front.
  EXPECT_EQ(first->SiblingIndex(), 1);
  driver.Wait(1.6f);
  driver.Tap(first);
  // The wait belongs to each card: the second one answers at once although the first has just been
  // touched.
  driver.Tap(grid.templates[1]->object);
  EXPECT_THAT(chosen, ElementsAre("a", "a", "b"));
}

TEST_F(GridTest, StarsFollowTheSuccessRateAndTheMixedCardHasNone) {
  UIGridGenericCard& card = *Build({"a", "MIXED"}).templates[0];
  // Each limit belongs to the lower count: 33 still gives one star and 66 two, while half a point
  // more gives the next.
  const struct {
    float percentage;
    int stars;
  } cases[] = {{0, 0}, {33, 1}, {33.5f, 2}, {66, 2}, {66.5f, 3}};
  for (const auto& each : cases) {
    card.SetStars(each.percentage);
    EXPECT_EQ(card.starsNumber, each.stars) << each.percentage;
    for (int k = 0; k < 3; ++k) {
      // Stars light up from the first one on, so with two stars, indexes 0 and 1 are yellow and 2
      // is grey.
      EXPECT_EQ(card.stars[k]->star->color,
                k < each.stars ? card.stars[k]->yellow : card.stars[k]->grey);
    }
  }

  UIGridGeneric& grid = Grid();
  UIGridGenericCard& mixed = *grid.templates[1];
  EXPECT_TRUE(mixed.stars.empty());
  // Refreshing must cope with a card that has no star objects.
  grid.RefreshGridValues();
  // The number is still kept, though there is nothing to colour: 80 lies above 66, so 3.
  mixed.SetStars(80);
  EXPECT_EQ(mixed.starsNumber, 3);
}

TEST_F(GridTest, OnlyANumberGridTakesTheNumbersOfTheKVY3Workbook) {
  // Both modes are set before the build, which chooses the options by them.
  AppModes::Instance().ARDisplay = ARDISPLAY::BOOKS;
  AppModes::Instance().tqMode = TQMODE::KVY3;
  UIGridGeneric& grid = Grid();
  grid.txt.resize(10);
  // The three options passed in are replaced by the ten numbers from 90 to 99.
  Build({"1", "2", "3"}, TYPE_GRID::TracingNumbers, "UAC_N", false);
  std::vector<std::string> shown;
  for (const auto& card : grid.templates) {
    shown.push_back(card->option);
    EXPECT_TRUE(card->numberTwoDigits);
    // Two digits need both number images on.
    EXPECT_TRUE(card->numOption1->object->IsActive() && card->numOption2->object->IsActive());
  }
  EXPECT_THAT(shown, ElementsAre("90", "91", "92", "93", "94", "95", "96", "97", "98", "99"));

  grid.contenScrollView->DestroyChildren();
  // The modes are unchanged, but a grid of another type keeps the options it was given.
  Build({"a", "b"});
  EXPECT_EQ(grid.templates.size(), 2);
  EXPECT_EQ(grid.templates[1]->option, "b");
}

}  // namespace
}  // namespace brinko

/*
 * Builds small trees of boxes under the fixture's root and checks where rows, columns, grids and
 * fitters put them. Layouts run when the world steps, so a test changes something, steps and then
 * compares centres or sizes in canvas units. Some checks are that a layout leaves things alone:
 * while it is disabled, or when the change was elsewhere.
 */
#include "platform/scene/rect_transform.h"
#include "platform/ui/fitters.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "tests/platform/ui/ui_fixture.h"

namespace brinko {
namespace {

using Layouts = UiFixture;

TEST_F(Layouts, ADisabledLayoutFreezesItsChildrenAndReflowsWhenEnabled) {
  Object& board = Box(root, "Board", {0, 0}, {200, 100});
  auto& row = board.Add<RowLayout>();
  row.spacing = 10;
  Object& first = Box(board, "First");
  Object& second = Box(board, "Second");
  Object& third = Box(board, "Third");
  Box(board, "Template").SetActive(false);
  Box(board, "Ignored").Add<LayoutElement>().ignoreLayout = true;
  world.Step();
  // Three boxes of 40 and two gaps of 10 make 140, centred from -70, so the first centre is -50.
  // The inactive and the ignored box take no room.
  EXPECT_EQ(PointOf(first), Vec2(-50, 0));

  row.SetEnabled(false);
  second.Destroy();
  first.SetAsLastSibling();
  world.StepFrames(2);
  EXPECT_EQ(PointOf(first), Vec2(-50, 0));
  EXPECT_EQ(PointOf(third), Vec2(50, 0));

  row.SetEnabled(true);
  world.Step();
  // Two boxes and a gap make 90, from -45 to 45, now in the new sibling order.
  EXPECT_EQ(PointOf(third), Vec2(-25, 0));
  EXPECT_EQ(PointOf(first), Vec2(25, 0));
}

TEST_F(Layouts, AMovedChildStaysUntilItsOwnLayoutChanges) {
  Object& board = Box(root, "Board");
  auto& grid = board.Add<GridLayout>();
  Object& card = Box(board, "Card");
  world.Step();
  // Moved by hand; a new box outside the board must not make the grid put the card back.
  card.SetPosition(Vec3(PixelOf({70, 70}), 0));
  Box(root, "Unrelated");
  world.Step();
  EXPECT_EQ(PointOf(card), Vec2(70, 70));

  grid.cellSize = {30, 20};
  world.Step();
  EXPECT_EQ(PointOf(card), Vec2(0, 0));
  EXPECT_EQ(card.Rect().Size(), Vec2(30, 20));
}

TEST_F(Layouts, AGridPlacesItsFifthChild) {
  struct Case {
    GridConstraint constraint;
    Axis startAxis;
    bool alignLastLine;
    Vec2 expected;
  };
  Object& board = Box(root, "Board", {0, 0}, {140, 200});
  auto& grid = board.Add<GridLayout>();
  grid.spacing = Vec2(10);
  for (int index = 0; index < 5; ++index) {
    Box(board, "Card");
  }
  // Three cells of 40 with gaps of 10 fill 140, so the flexible grid puts the fifth child second
  // in row two. With two columns it is alone in row three, under the first column or centred by
  // alignLastLine. With two rows filled downwards it heads the third column.
  for (const Case& each : {Case{GridConstraint::Flexible, kHorizontal, false, {0, -25}},
                           Case{GridConstraint::Columns, kHorizontal, false, {-25, -50}},
                           Case{GridConstraint::Columns, kHorizontal, true, {0, -50}},
                           Case{GridConstraint::Rows, kVertical, false, {50, 25}}}) {
    grid.constraint = each.constraint;
    grid.startAxis = each.startAxis;
    grid.alignLastLine = each.alignLastLine;
    world.Step();
    EXPECT_EQ(PointOf(board.Child(4)), each.expected);
  }
}

TEST_F(Layouts, ARowSharesSpareRoomByWeight) {
  Object& bar = Box(root, "Bar", {0, 0}, {200, 30});
  auto& row = bar.Add<RowLayout>();
  row.controlChildWidth = true;
  row.padding = Padding::All(10);
  Box(bar, "Fixed").Add<LayoutElement>().preferredSize.x = 60;
  Box(bar, "One").Add<LayoutElement>().flexibleSize.x = 1;
  Box(bar, "Three").Add<LayoutElement>().flexibleSize.x = 3;
  world.Step();
  EXPECT_EQ(bar.Child(1).Rect().Width(), 30);
  // Padding leaves 180 and the fixed box takes 60, so 120 is shared 1 to 3 as 30 and 90. The last
  // box spans 0 to 90.
  EXPECT_EQ(PointOf(bar.Child(2)), Vec2(45, 0));
}

TEST_F(Layouts, NestedFittersSettleAroundAWrappedTextInOneFrame) {
  Object& panel = Box(root, "Panel", {0, 0}, {60, 1});
  auto& column = panel.Add<ColumnLayout>();
  column.controlChildWidth = column.controlChildHeight = column.expandChildWidth = true;
  panel.Add<ContentFitter>(kVertical);
  Label& label = panel.AddRectChild("Text").Add<Label>("sol");
  Object& picture = Box(panel, "Picture");
  picture.Add<LayoutElement>().ignoreLayout = true;
  picture.Add<AspectFitter>(AspectMode::FitInParent, 1);
  world.Step();
  const float oneLine = panel.Rect().Height();

  label.text = "el sol sale por la mañana";
  world.Step();
  EXPECT_GT(panel.Rect().Height(), oneLine * 1.9f);
  // The square takes the panel's height as its width, so it must be fitted after the wrapped text
  // has set that height, within the same step.
  EXPECT_NEAR(picture.Rect().Width(), panel.Rect().Height(), 0.01f);

  const uint64_t settled = Object::ShapeRevision();
  Ui::MarkLayoutDirty();
  world.Step();
  // Another pass with the same outcome must change no shape, or the revision would differ.
  EXPECT_EQ(Object::ShapeRevision(), settled);
}

}  // namespace
}  // namespace brinko

/*
 * Places children or given cells by index, filling a row before starting the next. A cell's centre
 * is worked out from the rectangle's lower left corner, whatever its pivot, and Put then sizes and
 * moves the cell. Nothing follows later changes of size or children, so Arrange has to be called
 * again after them.
 */
#include "challenges/templates/parts/static_grid_layout.h"

#include "platform/scene/rect_transform.h"

namespace brinko {

namespace {

void Put(Object& cell, Vec2 centre, Vec2 size) {
  cell.MakeRect().SetAnchor(Vec2(0.5f)).SetSize(size);
  cell.SetLocalPosition(Vec3(centre, 0));
}

Vec2 LowerLeft(const RectTransform& rect) {
  return -rect.Pivot() * rect.Size();
}

}  // namespace

void StaticGridLayout::Arrange() const {
  const Vec2 whole = object->Rect().Size();
  const Vec2 cell = whole / Vec2(cols, rows);
  const float unit = relativePadding ? std::min(cell.x, cell.y) : 1;
  const Vec2 margin = unit * Vec2(padding, paddingY < 0 ? padding : paddingY);
  const float halfGap = unit * (spacing < 0 ? padding : spacing);
  // When margin and half gap are equal this is 1 and `origin` is the corner itself: a width of 100
  // with 2 columns and a padding of 5 gives cells 40 wide, centred at 25 and 75.
  const Vec2 stretch = (whole - 2.0f * margin) / (whole - 2 * halfGap);
  const Vec2 origin = LowerLeft(object->Rect()) + margin - halfGap;
  for (int index = 0; index < object->ChildCount(); ++index) {
    const Vec2 place(index % cols, invertY ? rows - 1 - index / cols : index / cols);
    Put(object->Child(index), origin + stretch * cell * (place + 0.5f),
        (cell - 2 * halfGap) * stretch);
  }
}

void StaticGridLayout::Arrange(const std::vector<Ref<Object>>& cells) const {
  const Vec2 cell = object->Rect().Size() / Vec2(cols, rows);
  for (int index = 0; index < Count(cells); ++index) {
    const Vec2 place(index % cols, index / cols);
    Put(*cells[index], LowerLeft(object->Rect()) + cell * (place + 0.5f), cell - 2 * padding);
  }
}

void StaticGridLayout::Start() {
  // Fixed here, so a change of `padding` after the start no longer alters the gaps.
  if (spacing < 0) spacing = padding;
  if (arrangeOnStart) Arrange();
}

StaticGridLayout& AddStaticGrid(Object& parent, std::string name, const theme::Place& place,
                                int cells, int cols, float gap) {
  auto& grid = theme::AddBox(parent, std::move(name), place).Add<StaticGridLayout>();
  grid.cols = cols;
  // Rounds up, so 7 cells in 3 columns take 3 rows; no cells still give 1 row, as Arrange divides
  // by `rows`.
  grid.rows = std::max(1, (cells + cols - 1) / cols);
  grid.padding = theme::Units(gap / 2);
  grid.invertY = true;
  return grid;
}

}  // namespace brinko

/*
 * Each builder makes a box at its `Place`, adds a layout component to it and converts the spacing
 * and cell sizes from design units, since the layouts themselves work in canvas units.
 */
#include "theme/layouts.h"

#include "platform/ui/fitters.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"

namespace brinko::theme {

RowLayout& AddRow(Object& parent, std::string name, const Place& place, float spacing) {
  RowLayout& row = AddBox(parent, std::move(name), place).Add<RowLayout>();
  row.spacing = Units(spacing);
  return row;
}

ColumnLayout& AddColumn(Object& parent, std::string name, const Place& place, float spacing) {
  ColumnLayout& column = AddBox(parent, std::move(name), place).Add<ColumnLayout>();
  column.spacing = Units(spacing);
  return column;
}

GridLayout& AddGrid(Object& parent, std::string name, const Place& place, const GridStyle& style) {
  GridLayout& grid = AddBox(parent, std::move(name), place).Add<GridLayout>();
  grid.cellSize = Units(style.cell);
  grid.spacing = Units(Vec2(style.spacing));
  // A column count of zero or less lets the grid's width decide how many cells go in a line.
  grid.constraint = style.columns > 0 ? GridConstraint::Columns : GridConstraint::Flexible;
  grid.constraintCount = style.columns;
  grid.alignLastLine = true;
  return grid;
}

ScrollView& AddList(Object& parent, std::string name, const Place& place, float spacing) {
  ScrollView& view = ScrollView::AddTo(AddBox(parent, std::move(name), place), kVertical);
  ColumnLayout& column = view.content->Add<ColumnLayout>();
  column.spacing = Units(spacing);
  // Room for the shadows of the rows.
  column.padding = Padding::All(Units(5.0f));
  column.childAlignment = Align::Top;
  // Rows take the content's width, less the padding, whatever width they were built with.
  column.controlChildWidth = column.expandChildWidth = true;
  // Makes the content as tall as its rows, which is what gives the view something to scroll; the
  // rows therefore need heights of their own.
  view.content->Add<ContentFitter>(kVertical);
  return view;
}

}  // namespace brinko::theme

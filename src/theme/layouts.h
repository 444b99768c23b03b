#pragma once

#include <string>

#include "platform/base/math.h"
#include "theme/place.h"

namespace brinko {
class ColumnLayout;
class GridLayout;
class RowLayout;
class ScrollView;
}  // namespace brinko

// Containers that centre their children. A child of a row or column keeps the size it is given.
namespace brinko::theme {

RowLayout& AddRow(Object& parent, std::string name, const Place& place, float spacing = 6);
ColumnLayout& AddColumn(Object& parent, std::string name, const Place& place, float spacing = 6);

struct GridStyle {
  Vec2 cell{50, 50};
  /// 0 takes as many as fit.
  int columns = 0;
  float spacing = 6;
};
GridLayout& AddGrid(Object& parent, std::string name, const Place& place, const GridStyle& style);

/// Scrolls up and down; its `content` is a column that grows with its children and gives them its
/// own width.
ScrollView& AddList(Object& parent, std::string name, const Place& place, float spacing = 6);

}  // namespace brinko::theme

#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "theme/place.h"

namespace brinko {

/// Shares its rectangle out among its children, in rows and columns, only when asked to.
class StaticGridLayout final : public Component {
 public:
  int rows = 1;
  int cols = 1;
  /// The outer margin.
  float padding = 0;
  /// The margin at the top and bottom, and half the gap between cells. Negative means `padding`.
  float paddingY = -1;
  float spacing = -1;
  /// Those three are shares of a cell's smaller side.
  bool relativePadding = false;
  /// The first row is at the top.
  bool invertY = false;
  bool arrangeOnStart = true;

  void Arrange() const;
  /// From the bottom left, with `padding` around each and no other setting.
  void Arrange(const std::vector<Ref<Object>>& cells) const;

  void Start() override;
};

/// A grid that fills from the top, with `gap` design units between its cells.
StaticGridLayout& AddStaticGrid(Object& parent, std::string name, const theme::Place& place,
                                int cells, int cols, float gap = 7);

}  // namespace brinko

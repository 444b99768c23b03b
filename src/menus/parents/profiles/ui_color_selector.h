#pragma once

#include <vector>

#include "core/palette.h"
#include "platform/scene/component.h"
#include "theme/place.h"

namespace brinko {

class Image;

/// The avatar in the chosen colour, at the left of a row. A touch on it unfolds the other five
/// colours over the rest of the row.
class UIColorSelector final : public Component {
 public:
  static UIColorSelector& AddTo(Object& parent, const theme::Place& row);

  BrinkoColor Chosen() const { return chosen; }

 private:
  void RefreshColorPalette(BrinkoColor color);
  void TogglePalette();
  Task SelectorTouch(BrinkoColor color, Ref<Object> swatch);

  BrinkoColor chosen = Palette::green;
  Ref<Image> avatar;
  Ref<Object> palette;
};

}  // namespace brinko

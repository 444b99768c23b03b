#pragma once

#include <vector>

#include "drawing/surfaces/fill_view.h"
#include "drawing/widgets/palette/color_palette.h"
#include "drawing/widgets/progress/linear_progress_bar.h"

namespace brinko::shapes {

/// A picture at a time: the child first touches the colour that belongs to it, then paints its
/// region until it is full, with the covered share on a bar.
class ColourByRegion final : public Component {
 public:
  Ref<Challenge_VIS_NAT_1::FillView> view;
  Ref<Challenge_VIS_NAT_1::ColorPalette> palette;
  Ref<LinearProgressBar> bar;
  /// Shows the picture's lines over the paint.
  Ref<Image> lines;
  /// The picture's name.
  Ref<Label> name;
  std::vector<Challenge_VIS_NAT_1::FillPattern> patterns;
  int current = -1;
  /// Pictures filled so far.
  int done = 0;
  /// The right colour has been chosen for the picture on show.
  bool colourChosen = false;

  void Start() override;
  void NextPattern();

 private:
  void OnColorSelected();
  void OnPatternCompleted();
  Task SayColour();
};

}  // namespace brinko::shapes

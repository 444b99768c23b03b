#pragma once

#include <span>

#include "platform/render/texture.h"

namespace brinko::drive {

/// A box of crayons, in the order a child takes them.
std::span<const Color> CrayonBox();

/// How a child lays colour on paper.
enum class Strokes {
  /// Evenly and lightly, within the lines.
  Even,
  /// Wax in slanted strokes that leave white between them and specks where the paper's grain
  /// stands up.
  Crayon,
  /// Strong ink that darkens what lies under it, in strokes that run over the lines into the next
  /// area here and there.
  FeltTip,
};

/// A print coloured in: every white area closed by its lines takes the next of the crayons, and
/// the paper round the drawing stays white. The same seed gives the same strokes.
Asset<Texture> ColouredIn(const Texture& print, std::span<const Color> crayons = CrayonBox(),
                          Strokes strokes = Strokes::Even, uint32_t seed = 1);

}  // namespace brinko::drive

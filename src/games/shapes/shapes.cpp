/*
 * Registers the shape and painting activities by calling the registration function of each of them
 * in turn.
 */
#include "games/shapes/shapes.h"

#include "games/shapes/colour_by_region.h"
#include "games/shapes/painting.h"
#include "games/shapes/shape_drawing.h"
#include "games/shapes/shape_filling.h"

namespace brinko {

void RegisterShapeGames() {
  shapes::RegisterShapeDrawing();
  shapes::RegisterShapeFilling();
  shapes::RegisterColourByRegion();
  shapes::RegisterPaintingScenes();
}

}  // namespace brinko

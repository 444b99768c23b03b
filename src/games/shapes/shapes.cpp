#include "games/shapes/shapes.h"

#include "games/shapes/shape_drawing.h"

namespace brinko {

void RegisterShapeGames() {
  shapes::RegisterShapeDrawing();
}

}  // namespace brinko

#include "games/shapes/shapes.h"

namespace brinko {

void RegisterShapeGames() {}

}  // namespace brinko

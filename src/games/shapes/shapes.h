#pragma once

namespace brinko {

/// Shape drawing, shape filling and the colour-by-region view.
void RegisterShapeGames();

}  // namespace brinko

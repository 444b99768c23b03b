#pragma once

namespace brinko {

class Canvas;
class RenderQueue;

/// Adds the list of a root canvas, or of a nested one that is sorted apart. Any other canvas is
/// painted with the one above it.
void PaintCanvas(const Canvas& canvas, RenderQueue& queue);

}  // namespace brinko

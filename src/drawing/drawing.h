#pragma once

namespace brinko {

/// The drawing engine's own scenes: the benches of the stroke tester and the tracing judge.
void RegisterDrawing();

}  // namespace brinko

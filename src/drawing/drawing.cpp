/*
 * Pairs the names of the two drawing test scenes with the functions that build them.
 */
#include "drawing/drawing.h"

#include "drawing/engine/stroke_test.h"
#include "drawing/tracing/tracing_algorithm_test.h"
#include "platform/scene/scenes.h"

namespace brinko {

void RegisterDrawing() {
  Scenes::Register("StrokeTest", BuildStrokeTestScene);
  Scenes::Register("TracingAlgorithmTest", BuildTracingAlgorithmTestScene);
}

}  // namespace brinko

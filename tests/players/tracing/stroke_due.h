#pragma once

#include "drawing/tracing/dynamic_free_tracing.h"

namespace brinko::letter_tracing {

/// The stroke that the judge waits for, with those that a finger joins to it without lifting;
/// empty when it takes no finger now.
inline Stroke StrokeDue(const DynamicFreeTracing& judge) {
  const auto* state = dynamic_cast<const DynamicFreeTracing::DrawingState*>(judge.CurrentState());
  if (!state || state->drawing) return {};
  const size_t first = static_cast<size_t>(state->strokeIndex);
  Stroke chain = judge.pattern[first];
  for (size_t next = first + 1; judge.isCursive && next < judge.pattern.size(); ++next) {
    if (glm::distance(judge.pattern[next].front(), judge.pattern[next - 1].back()) > 0.01f) break;
    chain.insert(chain.end(), judge.pattern[next].begin() + 1, judge.pattern[next].end());
  }
  return chain;
}

}  // namespace brinko::letter_tracing

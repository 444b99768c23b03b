#pragma once

namespace brinko {

/// Developer scenes that show the games' widgets: "WidgetSampler", "PairsSampler", "EffectSampler".
void RegisterWidgetSamplers();

}  // namespace brinko

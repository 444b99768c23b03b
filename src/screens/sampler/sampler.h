#pragma once

namespace brinko {

/// The scene "Sampler", for developers: every widget of the theme, and what the platform draws.
void RegisterSampler();

}  // namespace brinko

#pragma once

namespace brinko::art {

/// The templates of the sheets whose models fly: the zeppelin and the balloon, each with its
/// clouds and its stick. Their models come from the bundles of the game that is open.
void RegisterToys();

}  // namespace brinko::art

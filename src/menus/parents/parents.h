#pragma once

namespace brinko {

/// Registers the parents' gate and menu, which the main scene builds into itself.
void RegisterParents();

}  // namespace brinko

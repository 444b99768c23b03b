#pragma once

namespace brinko {

/// The scenes "Loader" and "Synchronization".
void RegisterLoader();

}  // namespace brinko

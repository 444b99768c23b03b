#pragma once

namespace brinko {

/// The letter tracing activities.
void RegisterTracingGames();

}  // namespace brinko

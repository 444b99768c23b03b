/*
 * Gathers the registration of the tracing games behind one call.
 */
#include "games/tracing/tracing.h"

#include "games/tracing/letter_tracing/letter_tracing_scene.h"

namespace brinko {

void RegisterTracingGames() {
  letter_tracing::Register();
}

}  // namespace brinko

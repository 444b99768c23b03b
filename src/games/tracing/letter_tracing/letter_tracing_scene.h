#pragma once

namespace brinko::letter_tracing {

/// The script letter tracing activities, which share one scene.
void Register();

}  // namespace brinko::letter_tracing

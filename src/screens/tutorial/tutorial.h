#pragma once

namespace brinko {

/// The scene "Tutorial".
void RegisterTutorial();

}  // namespace brinko

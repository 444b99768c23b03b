#pragma once

namespace brinko {

/// Makes the pets' models live, and registers the panel that steers one in the camera's view.
void RegisterPets();

}  // namespace brinko

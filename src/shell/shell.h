#pragma once

namespace brinko {

/// Starts the screen timer and push messages, and answers the lower layers' calls for windows.
/// Call it once for each world, before `DataController::LoadData`.
void StartShell();

}  // namespace brinko

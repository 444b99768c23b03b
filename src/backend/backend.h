#pragma once

namespace brinko {

/// Reads the launch link and has play time counted once the data is loaded. Call it once for each
/// world, before `DataController::LoadData`.
void StartBackend();

}  // namespace brinko

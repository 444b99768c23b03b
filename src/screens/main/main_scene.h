#pragma once

namespace brinko {

inline constexpr char kStoreTemplate[] = "Prefabs/Challenges/CanvasStoreView";

/// "Main": the camera's view, and the home screen of the app.
void RegisterMainScene();

}  // namespace brinko

#pragma once

/// The desktop's own mouse cursor, over the app's window.
namespace brinko::SystemCursor {

inline bool visible = true;

}  // namespace brinko::SystemCursor

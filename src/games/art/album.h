#pragma once

#include <future>
#include <string_view>

namespace brinko::art {

/// Where children's pictures and photos go.
inline constexpr std::string_view kAlbum = "Brinko";

/// Takes the screen as this frame draws it, and writes it to the album as a PNG beside the game,
/// which goes on meanwhile. Call it before the frame is drawn: in an update or a task. True once it
/// is written.
std::future<bool> SaveScreenToAlbum(std::string_view prefix);

}  // namespace brinko::art

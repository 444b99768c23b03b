#pragma once

#include <future>
#include <string_view>

#include "platform/scene/task.h"

namespace brinko {
class AudioSource;
class CanvasGroup;
}  // namespace brinko

namespace brinko::art {

/// Where children's pictures and photos go.
inline constexpr std::string_view kAlbum = "Brinko";

/// Takes the screen as this frame draws it, and writes it to the album as a PNG beside the game,
/// which goes on meanwhile. Call it before the frame is drawn: in an update or a task. True once it
/// is written.
std::future<bool> SaveScreenToAlbum(std::string_view prefix);

/// A photo of the screen for the album, as "brinko_draw", that holds nothing of the app's: the
/// view's own `controls`, the banner and the exit button go at once, the shutter sounds half a
/// second later as the screen is taken, and half a second after that they come back. `taken`
/// counts the photos written; it and the others must outlive the task.
Task TakePhoto(CanvasGroup& controls, AudioSource* shutter, int& taken);

}  // namespace brinko::art

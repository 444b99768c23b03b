#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/render/texture.h"

union SDL_Event;

namespace brinko {

/// Where the app's screen lies in the window. The desktop counts in points from the top left; on a
/// dense display a point is several pixels.
struct WindowLayout {
  Vec2 points{1};
  Vec2 pixels{1};
  PixelRect screen;

  Vec2 ToScreen(Vec2 point) const;
  Vec2 ToPoint(Vec2 screenPixel) const;
};

/// Passes the desktop's input events on to `InputFeed`.
class InputEvents final {
 public:
  void Feed(const SDL_Event& event, const WindowLayout& layout);
  /// Turns text input on while a field wants it, with the input method's list beside the field.
  void FollowTextEntry(const WindowLayout& layout);
  void FollowClipboard();

 private:
  void FeedFinger(const SDL_Event& event, const WindowLayout& layout);

  /// From a device and its own number for a finger, to ours.
  std::map<std::pair<int64_t, int64_t>, int> fingers;
  std::optional<Rect> textEntry;
  std::string clipboard;
};

}  // namespace brinko

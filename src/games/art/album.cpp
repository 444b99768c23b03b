#include "games/art/album.h"

#include <span>
#include <string>
#include <vector>

#include "platform/device/gallery.h"
#include "platform/render/frame.h"
#include "platform/render/image_codec.h"

namespace brinko::art {

std::future<bool> SaveScreenToAlbum(std::string_view prefix) {
  // The screen is read as this frame is drawn; all the rest is done beside the game.
  return std::async(std::launch::async, [picture = Frame::GrabWhenDrawn(),
                                         prefix = std::string(prefix)]() mutable {
    Frame::Snapshot screen;
    try {
      screen = picture.get();
    } catch (const std::future_error&) {
      // The world went before the frame was drawn.
      return false;
    }
    StraightenAlpha(screen.pixels);
    const std::string png =
        ImageCodec::EncodePngQuickly(screen.width, screen.height, screen.pixels);
    if (png.empty()) return false;
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    return Gallery::Save(kAlbum, prefix, "png", bytes).has_value();
  });
}

}  // namespace brinko::art

#include "games/art/album.h"

#include <span>
#include <string>
#include <vector>

#include "platform/device/gallery.h"
#include "platform/render/frame.h"
#include "platform/render/image_codec.h"

namespace brinko::art {

std::future<bool> SaveScreenToAlbum(std::string_view prefix) {
  const Asset<Texture> screen = Frame::Grab();
  return std::async(
      std::launch::async,
      [width = screen->Width(), height = screen->Height(), prefix = std::string(prefix),
       pixels = std::vector<Pixel>(screen->Pixels().begin(), screen->Pixels().end())] {
        const std::string png = ImageCodec::EncodePng(width, height, pixels);
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
        return Gallery::Save(kAlbum, prefix, "png", bytes).has_value();
      });
}

}  // namespace brinko::art

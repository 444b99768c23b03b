/*
 * Reads and writes AVI files as runs of RIFF chunks, each an id, a size and its content. Decoding
 * walks the chunks to collect the frame rate and the bytes of each frame, then decodes the first
 * picture alone, both to check the file and to learn the clip's size; later frames stay encoded
 * and unchecked. Encoding works from the inside out, since a chunk's size can be written only when
 * its content is complete.
 */
#include "platform/video/video_clip.h"

#include "platform/assets/asset_entry.h"
#include "platform/base/log.h"
#include "platform/render/image_codec.h"

namespace brinko {
namespace {

constexpr uint32_t kMicroseconds = 1'000'000;
constexpr uint32_t kHasIndex = 0x10;
constexpr uint32_t kKeyFrame = 0x10;

// Little-endian, from the highest byte down. The cast keeps bytes above 0x7f from being
// sign-extended over the rest. The caller makes sure that four bytes follow the offset.
uint32_t WordAt(std::string_view bytes, size_t offset) {
  uint32_t word = 0;
  for (int byte = 3; byte >= 0; --byte)
    word = word << 8 | static_cast<uint8_t>(bytes[offset + byte]);
  return word;
}

std::string Words(std::initializer_list<uint32_t> words) {
  std::string bytes;
  for (uint32_t word : words) {
    for (int shift = 0; shift < 32; shift += 8)
      bytes += static_cast<char>(word >> shift);
  }
  return bytes;
}

// The size leaves out the padding that keeps chunks at even offsets: 5 bytes of content give 14
// bytes in all, with 5 as the size.
std::string Chunk(std::string id, const std::string& content) {
  const uint32_t size = content.size();
  return std::move(id) + Words({size}) + content + std::string(size % 2, '\0');
}

/// Lists are entered where they stand, so the chunks at every depth come in the order of the file.
bool ReadChunks(std::string_view bytes, VideoClip& clip) {
  if (!bytes.starts_with("RIFF")) return false;
  while (bytes.size() >= 8) {
    const std::string_view id = bytes.substr(0, 4);
    const size_t size = WordAt(bytes, 4);
    // A chunk that claims more than is left fails the whole file, even after good frames. The
    // loop's condition keeps the subtraction from wrapping.
    if (size > bytes.size() - 8) return false;
    const std::string_view content = bytes.substr(8, size);
    // The first word is the microseconds for each frame: 40000 gives 25 frames per second. With
    // zero the clip keeps its default rate.
    if (id == "avih" && size >= 4 && WordAt(content, 0) > 0) {
      clip.framesPerSecond = static_cast<float>(kMicroseconds) / WordAt(content, 0);
    }
    if (id.ends_with("dc")) clip.frames.emplace_back(content);
    // Past a list's header and its 4-byte type stands its first child, which the next round reads.
    // Other chunks are skipped whole with their padding, which may be absent at the end of the
    // file, hence the `min` below.
    const size_t skipped = id == "RIFF" || id == "LIST" ? 4 : size + size % 2;
    bytes.remove_prefix(std::min(bytes.size(), 8 + skipped));
  }
  return !clip.frames.empty();
}

}  // namespace

Asset<VideoClip> VideoClip::Decode(std::string_view bytes, std::string name) {
  auto clip = MakeAsset<VideoClip>();
  // `front` relies on `ReadChunks` being true only when there is at least one frame.
  const auto first =
      ReadChunks(bytes, *clip) ? ImageCodec::Decode(clip->frames.front()) : std::nullopt;
  if (!first) {
    LogFailure("The video \"{}\" is damaged, or is not Motion-JPEG", name);
    return nullptr;
  }
  clip->name = std::move(name);
  clip->width = first->width;
  clip->height = first->height;
  return clip;
}

Asset<VideoClip> VideoClip::Decode(const AssetEntry& entry) {
  if (!FoldPath(entry.Path()).ends_with(".avi")) return nullptr;
  try {
    return Decode(entry.Read(), entry.Name());
  } catch (const std::runtime_error& error) {
    LogFailure("The video \"{}\" cannot be read: {}", entry.Path(), error.what());
    return nullptr;
  }
}

std::string VideoClip::Encode(int width, int height, int framesPerSecond,
                              std::span<const std::string> frames) {
  std::string movie = "movi";
  std::string index;
  for (const std::string& frame : frames) {
    // The offset counts from the "movi" word, so it is taken before the frame is added: the first
    // is 4, and after a frame of 5 bytes the second is 18.
    index += "00dc" + Words({kKeyFrame, static_cast<uint32_t>(movie.size()),
                             static_cast<uint32_t>(frame.size())});
    movie += Chunk("00dc", frame);
  }

  const uint32_t w = width;
  const uint32_t h = height;
  // Must be above zero, as it divides below. A rate of 30 is stored as 33333 microseconds, which
  // `ReadChunks` turns into about 30.0003.
  const uint32_t rate = framesPerSecond;
  const uint32_t count = frames.size();
  const std::string mainHeader =
      Words({kMicroseconds / rate, 0, 0, kHasIndex, count, 0, 1, 0, w, h, 0, 0, 0, 0});
  const std::string streamHeader =
      "vidsMJPG" + Words({0, 0, 0, 1, rate, 0, count, 0, 0, 0, 0, w | h << 16});
  const std::string bitmapHeader =
      Words({40, w, h, 1 | 24 << 16}) + "MJPG" + Words({w * h * 3, 0, 0, 0, 0});
  const std::string stream =
      Chunk("LIST", "strl" + Chunk("strh", streamHeader) + Chunk("strf", bitmapHeader));
  const std::string headers = Chunk("LIST", "hdrl" + Chunk("avih", mainHeader) + stream);
  return Chunk("RIFF", "AVI " + headers + Chunk("LIST", movie) + Chunk("idx1", index));
}

}  // namespace brinko

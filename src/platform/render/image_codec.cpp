/*
 * Turns PNG and JPEG bytes into pixels and back. Decoding first checks that the file is complete,
 * then reads its size from the header, and only then unpacks the pixels. The files hold their top
 * row first, so rows are turned over on the way in and on the way out. The quick PNG encoder
 * filters the rows and builds the chunks itself, with zlib to pack them.
 */
#include "platform/render/image_codec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <climits>

namespace brinko::ImageCodec {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

const stbi_uc* Data(std::string_view bytes) {
  return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// Needs at least four bytes. The first is widened before its shift, since a set top bit would not
// fit an int.
uint32_t BigEndian(std::string_view bytes) {
  const stbi_uc* data = Data(bytes);
  return uint32_t{data[0]} << 24 | data[1] << 16 | data[2] << 8 | data[3];
}

// Walks the chunks, each a length, a type, the data and a checksum: 12 bytes besides the data.
// Whatever follows IEND is ignored.
bool IsWholePng(std::string_view bytes) {
  if (!bytes.starts_with(kPngSignature)) return false;
  bytes.remove_prefix(kPngSignature.size());
  while (bytes.size() >= 12) {
    const size_t length = BigEndian(bytes);
    // Compared by subtraction, which cannot wrap here as at least 12 bytes are left.
    if (length > bytes.size() - 12) return false;
    const std::string_view chunk = bytes.substr(4, length + 4);
    if (crc32_z(0, Data(chunk), chunk.size()) != BigEndian(bytes.substr(length + 8))) return false;
    if (chunk.starts_with("IEND")) return true;
    bytes.remove_prefix(length + 12);
  }
  return false;
}

// Looks only for the markers of start, scan and end, as there is no checksum to test. Without a
// scan the second search starts at npos and finds nothing.
bool IsWholeJpeg(std::string_view bytes) {
  const size_t scan = bytes.find("\xff\xda");
  return bytes.starts_with("\xff\xd8") && bytes.find("\xff\xd9", scan) != std::string_view::npos;
}

std::optional<Picture> ReadSize(std::string_view bytes) {
  Picture picture;
  // The size is tested first because stb takes the length as an int.
  if (bytes.size() > INT_MAX ||
      !stbi_info_from_memory(Data(bytes), Count(bytes), &picture.width, &picture.height, nullptr) ||
      std::min(picture.width, picture.height) < 1 ||
      std::max(picture.width, picture.height) > Texture::kMaxSide) {
    return std::nullopt;
  }
  return picture;
}

std::vector<Pixel> Flipped(int width, int height, const Pixel* rows) {
  std::vector<Pixel> result;
  result.reserve(static_cast<size_t>(width) * height);
  for (int y = height - 1; y >= 0; --y) {
    result.insert(result.end(), rows + y * width, rows + (y + 1) * width);
  }
  return result;
}

void Append(void* file, void* data, int size) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
}

void PutBigEndian(std::string& file, uint32_t value) {
  for (const int shift : {24, 16, 8, 0})
    file.push_back(static_cast<char>(value >> shift & 0xff));
}

// The length counts the data alone, while the checksum covers type and data. The view is taken
// after both appends, which may move the string's bytes.
void PutChunk(std::string& file, std::string_view type, std::string_view data) {
  PutBigEndian(file, static_cast<uint32_t>(data.size()));
  const size_t checked = file.size();
  file.append(type);
  file.append(data);
  const std::string_view chunk = std::string_view(file).substr(checked);
  PutBigEndian(file, static_cast<uint32_t>(crc32_z(0, Data(chunk), chunk.size())));
}

}  // namespace

std::optional<Picture> ProbePng(std::string_view bytes) {
  return IsWholePng(bytes) ? ReadSize(bytes) : std::nullopt;
}

std::optional<Picture> Decode(std::string_view bytes) {
  auto picture = IsWholeJpeg(bytes) ? ReadSize(bytes) : ProbePng(bytes);
  if (!picture) return std::nullopt;
  // Four channels are asked for whatever the file holds, so that the rows can be read as `Pixel`.
  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(Data(bytes), Count(bytes), &picture->width, &picture->height, nullptr,
                            4),
      stbi_image_free);
  if (!rows) return std::nullopt;
  picture->pixels = Flipped(picture->width, picture->height, reinterpret_cast<Pixel*>(rows.get()));
  return picture;
}

std::string EncodePng(int width, int height, std::span<const Pixel> pixels) {
  std::string file;
  const auto rows = Flipped(width, height, pixels.data());
  stbi_write_png_to_func(Append, &file, width, height, 4, rows.data(), width * 4);
  return file;
}

std::string EncodePngQuickly(int width, int height, std::span<const Pixel> pixels) {
  // Each row as its difference from the one above, from the top down, behind its filter's byte.
  constexpr char kUp = 2;
  const size_t stride = static_cast<size_t>(width) * sizeof(Pixel);
  std::string rows(static_cast<size_t>(height) * (stride + 1), '\0');
  for (int y = 0; y < height; ++y) {
    // The top row is the last in memory, so the row above lies one stride further on.
    const auto* row = reinterpret_cast<const uint8_t*>(pixels.data() + (height - 1 - y) * width);
    const uint8_t* above = y > 0 ? row + stride : nullptr;
    char* out = rows.data() + static_cast<size_t>(y) * (stride + 1);
    *out++ = kUp;
    // Differences wrap at 256: 3 below 5 is stored as 254, and 254 + 5 gives 3 again. The top row
    // counts what is above it as zero, and so is stored as it is.
    for (size_t x = 0; x < stride; ++x)
      out[x] = static_cast<char>(above ? row[x] - above[x] : row[x]);
  }
  // Room for the worst case; `compress2` then sets the size really used.
  uLongf packedSize = compressBound(rows.size());
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(rows.data()), rows.size(), Z_BEST_SPEED) != Z_OK)
    return {};
  packed.resize(packedSize);
  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  // Eight bits a channel, red, green, blue and alpha; deflated, filtered by rows, not interlaced.
  header.append({8, 6, 0, 0, 0});
  std::string file(kPngSignature);
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});
  return file;
}

// JPEG has no alpha, so stb leaves out the fourth channel.
std::string EncodeJpeg(int width, int height, std::span<const Pixel> pixels, int quality) {
  std::string file;
  const auto rows = Flipped(width, height, pixels.data());
  stbi_write_jpg_to_func(Append, &file, width, height, 4, rows.data(), quality);
  return file;
}

}  // namespace brinko::ImageCodec

#include "platform/render/gl/kept_pictures.h"

#include <zstd.h>

#include <cstring>
#include <functional>

namespace brinko::gl {
namespace {

/// Packing at its fastest: a picture's changes are a few hundred kilobytes, mostly unchanged
/// pixels, and they are packed in the frame that draws it.
constexpr int kPacking = 1;
/// A view that keeps drawing pictures that were not kept, once no more can be, has moved on to
/// others: what it kept is let go of, and it keeps the new ones.
constexpr int kDrawnBeforeForgetting = 600;

size_t bytesOfAll = 0;

uint64_t SecondHash(std::string_view key) {
  // FNV-1a, unlike the standard library's.
  uint64_t hash = 0xcbf29ce484222325;
  for (const char each : key)
    hash = (hash ^ static_cast<uint8_t>(each)) * 0x100000001b3;
  return hash;
}

std::pair<uint64_t, uint64_t> NameOf(std::string_view key) {
  return {std::hash<std::string_view>{}(key), SecondHash(key)};
}

/// Where `now` differs from `before`, both of `width` pixels a row.
PixelRect Differing(std::span<const Pixel> before, std::span<const Pixel> now, int width) {
  PixelRect area;
  const int height = static_cast<int>(now.size()) / width;
  for (int row = 0; row < height; ++row) {
    const Pixel* was = before.data() + static_cast<ptrdiff_t>(row) * width;
    const Pixel* is = now.data() + static_cast<ptrdiff_t>(row) * width;
    if (std::memcmp(was, is, static_cast<size_t>(width) * sizeof(Pixel)) == 0) continue;
    int first = 0;
    while (was[first] == is[first])
      ++first;
    int last = width - 1;
    while (was[last] == is[last])
      --last;
    area = area.Union({first, row, last - first + 1, 1});
  }
  return area;
}

/// Sixteen bytes at a time, in the compiler's own vector type.
using SixteenBytes = uint8_t __attribute__((ext_vector_type(16)));

/// Each byte of `into` with the byte of `steps` added, or taken away, as bytes wrap.
void AddBytes(uint8_t* into, const uint8_t* steps, size_t count, bool takeAway = false) {
  size_t at = 0;
  for (; at + sizeof(SixteenBytes) <= count; at += sizeof(SixteenBytes)) {
    SixteenBytes value, step;
    std::memcpy(&value, into + at, sizeof value);
    std::memcpy(&step, steps + at, sizeof step);
    value = takeAway ? value - step : value + step;
    std::memcpy(into + at, &value, sizeof value);
  }
  for (; at < count; ++at)
    into[at] = static_cast<uint8_t>(takeAway ? into[at] - steps[at] : into[at] + steps[at]);
}

std::vector<uint8_t>& Scratch() {
  static std::vector<uint8_t> scratch;
  return scratch;
}

}  // namespace

KeptPictures::~KeptPictures() {
  bytesOfAll -= bytes;
}

size_t KeptPictures::BytesKept() {
  return bytesOfAll;
}

void KeptPictures::Forget() {
  bytesOfAll -= bytes;
  bytes = 0;
  changes.clear();
  pictures.clear();
  shown = -1;
  drawnInARow = 0;
}

bool KeptPictures::Show(const Target& target, std::string_view key) {
  showedLast = false;
  lastChange.reset();
  const PixelRect whole = target.Area();
  if (shown < 0 || held.size() != static_cast<size_t>(whole.width) * whole.height) return false;
  const auto picture = pictures.find(NameOf(key));
  if (picture == pictures.end()) return false;
  const auto change = changes.find({shown, picture->second});
  if (change == changes.end()) return false;
  const auto& [area, packed] = change->second;
  std::vector<uint8_t>& steps = Scratch();
  steps.resize(static_cast<size_t>(area.width) * area.height * sizeof(Pixel));
  if (ZSTD_decompress(steps.data(), steps.size(), packed.data(), packed.size()) != steps.size()) {
    Forget();
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(area.width) * sizeof(Pixel);
  for (int row = area.y; row < area.y + area.height; ++row) {
    auto* into = reinterpret_cast<uint8_t*>(&held[static_cast<size_t>(row) * whole.width + area.x]);
    AddBytes(into, steps.data() + rowBytes * (row - area.y), rowBytes);
  }
  target.Write(area, &held[static_cast<size_t>(area.y) * whole.width + area.x], whole.width);
  shown = picture->second;
  showedLast = true;
  lastChange = area;
  drawnInARow = 0;
  return true;
}

void KeptPictures::Keep(const Target& target, std::string_view key) {
  showedLast = false;
  const PixelRect whole = target.Area();
  static std::vector<Pixel> drawn;
  target.ReadPremultiplied(whole, drawn);
  const int from = held.size() == drawn.size() ? shown : -1;
  const int to = pictures.try_emplace(NameOf(key), static_cast<int>(pictures.size())).first->second;
  lastChange.reset();
  if (from >= 0) lastChange = Differing(held, drawn, whole.width);
  if (from >= 0 && from != to && !changes.contains({from, to}) && bytesOfAll < kMostBytes) {
    const PixelRect area = *lastChange;
    std::vector<uint8_t>& steps = Scratch();
    steps.resize(static_cast<size_t>(area.width) * area.height * sizeof(Pixel));
    const size_t rowBytes = static_cast<size_t>(area.width) * sizeof(Pixel);
    for (int row = area.y; row < area.y + area.height; ++row) {
      const size_t first = static_cast<size_t>(row) * whole.width + area.x;
      uint8_t* step = steps.data() + rowBytes * (row - area.y);
      std::memcpy(step, &drawn[first], rowBytes);
      AddBytes(step, reinterpret_cast<const uint8_t*>(&held[first]), rowBytes, true);
    }
    std::vector<char> packed(ZSTD_compressBound(steps.size()));
    const size_t size =
        ZSTD_compress(packed.data(), packed.size(), steps.data(), steps.size(), kPacking);
    if (!ZSTD_isError(size) && bytesOfAll + size <= kMostBytes) {
      packed.resize(size);
      packed.shrink_to_fit();
      changes.emplace(std::pair(from, to), Change{area, std::move(packed)});
      bytes += size;
      bytesOfAll += size;
    }
  }
  held.swap(drawn);
  shown = to;
  if (bytesOfAll + kMostBytes / 64 >= kMostBytes && ++drawnInARow >= kDrawnBeforeForgetting)
    Forget();
}

}  // namespace brinko::gl

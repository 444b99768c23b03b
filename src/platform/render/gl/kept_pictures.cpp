#include "platform/render/gl/kept_pictures.h"

#include <zstd.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "platform/base/work_queue.h"

namespace brinko::gl {
namespace {

/// A picture's changes are a few hundred kilobytes, mostly unchanged pixels. They are packed once,
/// on another thread, and unpacked in each frame that shows them: tighter packing unpacks faster.
constexpr int kPacking = 3;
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

std::vector<uint8_t>& Scratch() {
  static std::vector<uint8_t> scratch;
  return scratch;
}

/// What a view's target holds, as it was read back last.
std::vector<Pixel>& Read() {
  static std::vector<Pixel> read;
  return read;
}

std::vector<Pixel>& Drawn(const Target& target) {
  target.ReadPremultiplied(target.Area(), Read());
  return Read();
}

}  // namespace

KeptPictures::~KeptPictures() {
  Settle(0);
  bytesOfAll -= bytes;
}

size_t KeptPictures::BytesKept() {
  return bytesOfAll;
}

void KeptPictures::Forget() {
  Settle(0);
  bytesOfAll -= bytes;
  bytes = 0;
  changes.clear();
  pictures.clear();
  shown.picture = -1;
  filmed = {};
  drawnInARow = 0;
}

int KeptPictures::PictureOf(std::string_view key) {
  return pictures.try_emplace(NameOf(key), static_cast<int>(pictures.size())).first->second;
}

std::optional<PixelRect> KeptPictures::MoveOn(Held& from, int picture) {
  if (from.picture < 0) return std::nullopt;
  if (from.picture == picture) return PixelRect{};
  if (IsPending({from.picture, picture})) Settle(0);
  const auto change = changes.find({from.picture, picture});
  if (change == changes.end()) return std::nullopt;
  const auto& [area, packed] = change->second;
  std::vector<uint8_t>& steps = Scratch();
  steps.resize(static_cast<size_t>(area.width) * area.height * sizeof(Pixel));
  if (ZSTD_decompress(steps.data(), steps.size(), packed.data(), packed.size()) != steps.size()) {
    Forget();
    return std::nullopt;
  }
  const uint8_t* alpha = steps.data();
  const uint8_t* colour = alpha + static_cast<size_t>(area.width) * area.height;
  for (int row = area.y; row < area.y + area.height; ++row) {
    Pixel* into = &from.pixels[static_cast<size_t>(row) * from.width + area.x];
    for (int at = 0; at < area.width; ++at, ++into) {
      into->a = static_cast<uint8_t>(into->a + *alpha++);
      into->r = static_cast<uint8_t>(into->r + *colour++);
      into->g = static_cast<uint8_t>(into->g + *colour++);
      into->b = static_cast<uint8_t>(into->b + *colour++);
    }
  }
  from.picture = picture;
  return area;
}

void KeptPictures::KeepChange(Held& from, std::vector<Pixel>& drawn, int picture, int width,
                              std::optional<PixelRect> area) {
  // A few at a time: each holds its unpacked changes, up to a megabyte, until it is packed.
  constexpr size_t kMostPending = 3;
  Settle(kMostPending - 1);
  const std::pair between(from.picture, picture);
  if (area && from.picture != picture && !changes.contains(between) && !IsPending(between) &&
      bytesOfAll + PendingBytes() < mostBytes) {
    // What each byte of a pixel changed by: the alphas of all first, then the colours, which packs
    // tighter than pixel after pixel.
    const size_t count = static_cast<size_t>(area->width) * area->height;
    std::vector<uint8_t> steps(count * sizeof(Pixel));
    uint8_t* alpha = steps.data();
    uint8_t* colour = alpha + count;
    for (int row = area->y; row < area->y + area->height; ++row) {
      const size_t first = static_cast<size_t>(row) * width + area->x;
      for (int at = 0; at < area->width; ++at) {
        const Pixel was = from.pixels[first + at];
        const Pixel is = drawn[first + at];
        *alpha++ = static_cast<uint8_t>(is.a - was.a);
        *colour++ = static_cast<uint8_t>(is.r - was.r);
        *colour++ = static_cast<uint8_t>(is.g - was.g);
        *colour++ = static_cast<uint8_t>(is.b - was.b);
      }
    }
    // Packed on another thread: the frame goes on meanwhile.
    pending.push_back({between, *area, WorkQueue::Ahead().Submit([steps = std::move(steps)] {
                         std::vector<char> packed(ZSTD_compressBound(steps.size()));
                         const size_t size = ZSTD_compress(packed.data(), packed.size(),
                                                           steps.data(), steps.size(), kPacking);
                         packed.resize(ZSTD_isError(size) ? 0 : size);
                         packed.shrink_to_fit();
                         return packed;
                       })});
  }
  from.pixels.swap(drawn);
  from.width = width;
  from.picture = picture;
}

void KeptPictures::Settle(size_t mostLeft) {
  while (!pending.empty()) {
    Pending& first = pending.front();
    if (pending.size() <= mostLeft &&
        first.packed.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return;
    std::vector<char> packed = first.packed.get();
    if (!packed.empty() && bytesOfAll + packed.size() <= mostBytes) {
      bytes += packed.size();
      bytesOfAll += packed.size();
      changes.emplace(first.between, Change{first.area, std::move(packed)});
    }
    pending.pop_front();
  }
}

bool KeptPictures::IsPending(std::pair<int, int> between) const {
  return std::ranges::any_of(pending, [&](const Pending& each) { return each.between == between; });
}

size_t KeptPictures::PendingBytes() const {
  // As much as those kept, on average, until they are packed.
  constexpr size_t kGuess = 64 << 10;
  return pending.size() * (changes.empty() ? kGuess : bytes / changes.size());
}

std::optional<PixelRect> KeptPictures::ChangeFrom(const Held& from,
                                                  const std::vector<Pixel>& drawn) const {
  if (from.picture < 0 || from.pixels.size() != drawn.size()) return std::nullopt;
  return Differing(from.pixels, drawn, from.width);
}

bool KeptPictures::Show(const Target& target, std::string_view key) {
  showedLast = false;
  lastChange.reset();
  const PixelRect whole = target.Area();
  if (shown.pixels.size() != static_cast<size_t>(whole.width) * whole.height) return false;
  const auto picture = pictures.find(NameOf(key));
  if (picture == pictures.end()) return false;
  const std::optional<PixelRect> area = MoveOn(shown, picture->second);
  if (!area) return false;
  // A picture filmed in between lies in the target, all over what the view showed.
  const PixelRect written = overFilmed ? whole : *area;
  target.Write(written, &shown.pixels[static_cast<size_t>(written.y) * whole.width + written.x],
               whole.width);
  overFilmed = false;
  showedLast = true;
  lastChange = written;
  drawnInARow = 0;
  LetGoOfFilmWhenDone();
  return true;
}

void KeptPictures::Keep(const Target& target, std::string_view key) {
  showedLast = false;
  std::vector<Pixel>& drawn = Drawn(target);
  const int to = PictureOf(key);
  lastChange = ChangeFrom(shown, drawn);
  KeepChange(shown, drawn, to, target.Area().width, lastChange);
  overFilmed = false;
  LetGoOfFilmWhenDone();
  if (bytesOfAll + mostBytes / 64 >= mostBytes && ++drawnInARow >= kDrawnBeforeForgetting) Forget();
}

bool KeptPictures::Filmed(std::string_view key) {
  const auto picture = pictures.find(NameOf(key));
  if (picture == pictures.end() || !MoveOn(filmed, picture->second)) return false;
  framesSinceFilmed = 0;
  return true;
}

void KeptPictures::Film(const Target& target, std::string_view key) {
  std::vector<Pixel>& drawn = Drawn(target);
  const int to = PictureOf(key);
  KeepChange(filmed, drawn, to, target.Area().width, ChangeFrom(filmed, drawn));
  overFilmed = true;
  framesSinceFilmed = 0;
}

void KeptPictures::LetGoOfFilmWhenDone() {
  constexpr int kFramesOfAFilm = 60;
  if (filmed.picture < 0 || ++framesSinceFilmed <= kFramesOfAFilm) return;
  filmed = {};
  std::vector<Pixel>().swap(Read());
}

}  // namespace brinko::gl

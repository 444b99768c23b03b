#include "platform/render/gl/kept_pictures.h"

#include <GLES3/gl3.h>
#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <set>

#include "platform/base/work_queue.h"
#include "platform/scene/screen.h"

namespace brinko::gl {
namespace {

/// A picture's changes are packed once, on another thread, and unpacked in each frame that shows
/// them. What changes, the pixels of a figure that moves, packs little tighter with its bytes
/// coded by how often each comes, so they are packed only as repeats of what came before, which
/// unpacks fastest: searched this hard for repeats, they pack within 2 % as tight as with that
/// coding and unpack in under half the time, for packing that takes some six times as long, once,
/// behind the frames.
constexpr int kPacking = 6;
/// A view that keeps drawing pictures that were not kept, once no more can be, has moved on to
/// others: what it kept is let go of, and it keeps the new ones.
constexpr int kDrawnBeforeForgetting = 600;

size_t bytesOfAll = 0;

/// Unlike the standard library's, and eight bytes at a time: a view's key runs to some 7 kB, and a
/// frame names several. Each step maps one hash to one other, so two keys of a length that differ
/// in one word never meet.
uint64_t SecondHash(std::string_view key) {
  constexpr uint64_t kOdd = 0x9E3779B97F4A7C15;
  uint64_t hash = 0xcbf29ce484222325 ^ (key.size() * kOdd);
  const auto mix = [&hash](uint64_t word) {
    hash = (hash ^ word) * kOdd;
    hash ^= hash >> 31;
  };
  size_t at = 0;
  for (; at + sizeof(uint64_t) <= key.size(); at += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, key.data() + at, sizeof word);
    mix(word);
  }
  uint64_t last = 0;
  std::memcpy(&last, key.data() + at, key.size() - at);
  mix(last);
  return hash;
}

std::pair<uint64_t, uint64_t> NameOf(std::string_view key) {
  return {std::hash<std::string_view>{}(key), SecondHash(key)};
}

/// The first of the pixels from `at` up to `end` in which `was` and `is` differ, or `end`: four
/// at a time, since most pixels of a figure that moves stay as they were.
int FirstDiffering(const Pixel* was, const Pixel* is, int at, int end) {
  constexpr int kAtOnce = 4;
  while (at + kAtOnce <= end && std::memcmp(was + at, is + at, kAtOnce * sizeof(Pixel)) == 0)
    at += kAtOnce;
  while (at < end && was[at] == is[at])
    ++at;
  return at;
}

/// Where `now` differs from `before`, both of `width` pixels a row.
PixelRect Differing(std::span<const Pixel> before, std::span<const Pixel> now, int width) {
  PixelRect area;
  const int height = static_cast<int>(now.size()) / width;
  for (int row = 0; row < height; ++row) {
    const Pixel* was = before.data() + static_cast<ptrdiff_t>(row) * width;
    const Pixel* is = now.data() + static_cast<ptrdiff_t>(row) * width;
    if (std::memcmp(was, is, static_cast<size_t>(width) * sizeof(Pixel)) == 0) continue;
    const int first = FirstDiffering(was, is, 0, width);
    int last = width - 1;
    while (was[last] == is[last])
      --last;
    area = area.Union({first, row, last - first + 1, 1});
  }
  return area;
}

/// Sixteen bytes at a time, in the compiler's own vector type.
using SixteenBytes = uint8_t __attribute__((ext_vector_type(16)));

// Put in line wherever they are called, so that each takes the instructions of the function that
// calls it, as `AddChange` chooses them.
[[gnu::always_inline]] inline SixteenBytes Load(const uint8_t* from) {
  SixteenBytes bytes;
  std::memcpy(&bytes, from, sizeof bytes);
  return bytes;
}

[[gnu::always_inline]] inline void Store(uint8_t* into, SixteenBytes bytes) {
  std::memcpy(into, &bytes, sizeof bytes);
}

/// A change is packed as what each byte of its pixels changed by, row after row: the alphas of all
/// first, then the colours, which packs tighter than pixel after pixel, and than each colour apart.
/// These are the changes from `was` to `is`, `count` pixels of a row, at `alpha` and `colour`.
void PutSteps(const Pixel* was, const Pixel* is, size_t count, uint8_t* alpha, uint8_t* colour) {
  const auto* from = reinterpret_cast<const uint8_t*>(was);
  const auto* to = reinterpret_cast<const uint8_t*>(is);
  size_t at = 0;
  for (; at + 16 <= count; at += 16) {
    std::array<SixteenBytes, 4> step;
    for (size_t part = 0; part < 4; ++part)
      step[part] = Load(to + 4 * at + 16 * part) - Load(from + 4 * at + 16 * part);
    // Four pixels in each, their bytes red, green, blue and alpha.
    const SixteenBytes alphas =
        __builtin_shufflevector(__builtin_shufflevector(step[0], step[1], 3, 7, 11, 15, 19, 23, 27,
                                                        31, 0, 0, 0, 0, 0, 0, 0, 0),
                                __builtin_shufflevector(step[2], step[3], 3, 7, 11, 15, 19, 23, 27,
                                                        31, 0, 0, 0, 0, 0, 0, 0, 0),
                                0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
    Store(alpha + at, alphas);
    Store(colour + 3 * at, __builtin_shufflevector(step[0], step[1], 0, 1, 2, 4, 5, 6, 8, 9, 10, 12,
                                                   13, 14, 16, 17, 18, 20));
    Store(colour + 3 * at + 16, __builtin_shufflevector(step[1], step[2], 5, 6, 8, 9, 10, 12, 13,
                                                        14, 16, 17, 18, 20, 21, 22, 24, 25));
    Store(colour + 3 * at + 32, __builtin_shufflevector(step[2], step[3], 10, 12, 13, 14, 16, 17,
                                                        18, 20, 21, 22, 24, 25, 26, 28, 29, 30));
  }
  for (; at < count; ++at) {
    alpha[at] = static_cast<uint8_t>(is[at].a - was[at].a);
    colour[3 * at] = static_cast<uint8_t>(is[at].r - was[at].r);
    colour[3 * at + 1] = static_cast<uint8_t>(is[at].g - was[at].g);
    colour[3 * at + 2] = static_cast<uint8_t>(is[at].b - was[at].b);
  }
}

/// Adds to `count` pixels of a row the changes that `PutSteps` gave.
[[gnu::always_inline]] inline void AddSteps(Pixel* into, size_t count, const uint8_t* alpha,
                                            const uint8_t* colour) {
  auto* bytes = reinterpret_cast<uint8_t*>(into);
  size_t at = 0;
  for (; at + 16 <= count; at += 16) {
    const SixteenBytes first = Load(colour + 3 * at);
    const SixteenBytes second = Load(colour + 3 * at + 16);
    const SixteenBytes third = Load(colour + 3 * at + 32);
    const SixteenBytes alphas = Load(alpha + at);
    // The colours of four pixels at a time, each followed by its alpha.
    const std::array<SixteenBytes, 4> steps{
        __builtin_shufflevector(first, alphas, 0, 1, 2, 16, 3, 4, 5, 17, 6, 7, 8, 18, 9, 10, 11,
                                19),
        __builtin_shufflevector(__builtin_shufflevector(first, second, 12, 13, 14, 15, 16, 17, 18,
                                                        19, 20, 21, 22, 23, 0, 0, 0, 0),
                                alphas, 0, 1, 2, 20, 3, 4, 5, 21, 6, 7, 8, 22, 9, 10, 11, 23),
        __builtin_shufflevector(__builtin_shufflevector(second, third, 8, 9, 10, 11, 12, 13, 14, 15,
                                                        16, 17, 18, 19, 0, 0, 0, 0),
                                alphas, 0, 1, 2, 24, 3, 4, 5, 25, 6, 7, 8, 26, 9, 10, 11, 27),
        __builtin_shufflevector(third, alphas, 4, 5, 6, 28, 7, 8, 9, 29, 10, 11, 12, 30, 13, 14, 15,
                                31)};
    for (size_t part = 0; part < 4; ++part)
      Store(bytes + 4 * at + 16 * part, Load(bytes + 4 * at + 16 * part) + steps[part]);
  }
  for (; at < count; ++at) {
    into[at].a = static_cast<uint8_t>(into[at].a + alpha[at]);
    into[at].r = static_cast<uint8_t>(into[at].r + colour[3 * at]);
    into[at].g = static_cast<uint8_t>(into[at].g + colour[3 * at + 1]);
    into[at].b = static_cast<uint8_t>(into[at].b + colour[3 * at + 2]);
  }
}

/// How far beyond the changes that it is given `AddChange` may read, though it uses none of it.
constexpr size_t kReadBeyond = 16;

/// Adds to four pixels the changes that `PutSteps` gave, reading sixteen bytes of each, but only
/// to those that `kept` holds whole: the others go back as they were.
[[gnu::always_inline]] inline void AddFour(Pixel* into, const uint8_t* alpha, const uint8_t* colour,
                                           SixteenBytes kept) {
  const SixteenBytes steps = __builtin_shufflevector(Load(colour), Load(alpha), 0, 1, 2, 16, 3, 4,
                                                     5, 17, 6, 7, 8, 18, 9, 10, 11, 19);
  auto* bytes = reinterpret_cast<uint8_t*>(into);
  Store(bytes, Load(bytes) + (steps & kept));
}

/// Of `AddFour`, what keeps its first `count` pixels, one to four: sixteen bytes from `4 * count`
/// before the middle.
constexpr std::array<uint8_t, 32> kFirstPixels{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                               0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

/// The packed bytes follow the count of those unpacked, as 32 bits. Empty where they could not be
/// packed.
std::vector<char> Pack(const std::vector<uint8_t>& steps) {
  if (steps.size() > LZ4_MAX_INPUT_SIZE) return {};
  thread_local const std::unique_ptr<char[]> state(new char[LZ4_sizeofStateHC()]);
  const auto size = static_cast<uint32_t>(steps.size());
  const int most = LZ4_compressBound(static_cast<int>(size));
  std::vector<char> packed(sizeof size + static_cast<size_t>(most));
  std::memcpy(packed.data(), &size, sizeof size);
  const int written = LZ4_compress_HC_extStateHC(
      state.get(), reinterpret_cast<const char*>(steps.data()), packed.data() + sizeof size,
      static_cast<int>(size), most, kPacking);
  packed.resize(written > 0 ? sizeof size + static_cast<size_t>(written) : 0);
  packed.shrink_to_fit();
  return packed;
}

/// Unpacks what `Pack` gave, no more than `most` bytes, into `steps`, which holds `kReadBeyond`
/// after them; none where it does not unpack to as many as it says.
std::span<const uint8_t> Unpack(const std::vector<char>& packed, size_t most,
                                std::vector<uint8_t>& steps) {
  uint32_t size = 0;
  if (packed.size() < sizeof size || packed.size() - sizeof size > INT_MAX) return {};
  std::memcpy(&size, packed.data(), sizeof size);
  if (size > most || size > LZ4_MAX_INPUT_SIZE) return {};
  steps.resize(size + kReadBeyond);
  if (LZ4_decompress_safe(packed.data() + sizeof size, reinterpret_cast<char*>(steps.data()),
                          static_cast<int>(packed.size() - sizeof size),
                          static_cast<int>(size)) != static_cast<int>(size))
    return {};
  return std::span(steps).first(size);
}

// A change is kept as the runs of pixels that it changes along each row of its area, and what
// each byte of those pixels changed by, as `PutSteps` gives them: a count of the table's numbers
// and of the pixels, as 32 bits each; then the table, as 16-bit numbers, which for each row gives
// its count of runs and, for each run, how far it starts from where the one before it ended (or
// from the area's left edge) and its length; then the alphas of all the pixels, then their
// colours. A figure that moves changes a fifth of the pixels of the box around what it changes,
// in runs of a few, which so are all that is unpacked and added.

/// The changes from `was` to `is` within `area`, each given from the area's first pixel with its
/// step from one row to the next; a step of 0 in `was` gives every row the same pixels, as of a
/// picture of nothing.
std::vector<uint8_t> StepsBetween(const Pixel* was, ptrdiff_t wasStep, const Pixel* is,
                                  ptrdiff_t isStep, PixelRect area) {
  constexpr int kGap = 2;
  std::vector<uint16_t> table;
  size_t count = 0;
  for (int row = 0; row < area.height; ++row) {
    const Pixel* from = was + row * wasStep;
    const Pixel* to = is + row * isStep;
    const size_t counted = table.size();
    table.push_back(0);
    int end = 0;
    for (int at = FirstDiffering(from, to, 0, area.width); at < area.width;
         at = FirstDiffering(from, to, at, area.width)) {
      const int first = at;
      // Through gaps of a pixel or two, which cost less to add than a run of their own.
      for (int same = 0; at < area.width && same <= kGap; ++at)
        same = from[at] == to[at] ? same + 1 : 0;
      while (at > first && from[at - 1] == to[at - 1])
        --at;
      table.insert(table.end(),
                   {static_cast<uint16_t>(first - end), static_cast<uint16_t>(at - first)});
      ++table[counted];
      count += static_cast<size_t>(at - first);
      end = at;
    }
  }
  const auto words = static_cast<uint32_t>(table.size());
  const auto pixels = static_cast<uint32_t>(count);
  std::vector<uint8_t> steps(2 * sizeof(uint32_t) + table.size() * sizeof(uint16_t) +
                             count * sizeof(Pixel));
  std::memcpy(steps.data(), &words, sizeof words);
  std::memcpy(steps.data() + sizeof words, &pixels, sizeof pixels);
  std::memcpy(steps.data() + 2 * sizeof(uint32_t), table.data(), table.size() * sizeof(uint16_t));
  uint8_t* alpha = steps.data() + 2 * sizeof(uint32_t) + table.size() * sizeof(uint16_t);
  uint8_t* colour = alpha + count;
  size_t at = 0;
  for (int row = 0; row < area.height; ++row) {
    const uint16_t runs = table[at++];
    int x = 0;
    for (uint16_t run = 0; run < runs; ++run, at += 2) {
      x += table[at];
      PutSteps(was + row * wasStep + x, is + row * isStep + x, table[at + 1], alpha, colour);
      alpha += table[at + 1];
      colour += 3 * size_t{table[at + 1]};
      x += table[at + 1];
    }
  }
  return steps;
}

/// Adds to the pixels of `area` in `into`, `width` a row, the changes that `StepsBetween` gave,
/// after which `kReadBeyond` bytes may be read; false, with some added or none, where they do not
/// fit within it.
[[gnu::always_inline]] inline bool AddChangeInLine(std::span<Pixel> into, int width, PixelRect area,
                                                   std::span<const uint8_t> steps) {
  uint32_t words = 0;
  uint32_t pixels = 0;
  if (steps.size() < 2 * sizeof(uint32_t)) return false;
  std::memcpy(&words, steps.data(), sizeof words);
  std::memcpy(&pixels, steps.data() + sizeof words, sizeof pixels);
  const size_t tableAt = 2 * sizeof(uint32_t);
  if (words > (steps.size() - tableAt) / sizeof(uint16_t) ||
      steps.size() - tableAt - size_t{words} * sizeof(uint16_t) != size_t{pixels} * sizeof(Pixel) ||
      area.x < 0 || area.y < 0 || area.x + area.width > width ||
      static_cast<size_t>(area.y + area.height) * width > into.size())
    return false;
  const uint8_t* alpha = steps.data() + tableAt + size_t{words} * sizeof(uint16_t);
  const uint8_t* colour = alpha + pixels;
  const auto wordAt = [&](size_t index) {
    uint16_t word = 0;
    std::memcpy(&word, steps.data() + tableAt + index * sizeof(uint16_t), sizeof word);
    return word;
  };
  const Pixel* const end = into.data() + into.size();
  size_t added = 0;
  size_t at = 0;
  const auto next = [&] { return wordAt(at++); };
  for (int row = 0; row < area.height; ++row) {
    if (at >= words) return false;
    const uint16_t runs = next();
    if (size_t{runs} * 2 > words - at) return false;
    Pixel* line = &into[static_cast<size_t>(row + area.y) * width + area.x];
    // Most runs are of a few pixels: those after the last sixteen go four at a time, but in the
    // last row or so of the picture, where that could write beyond its last pixel. The pixels
    // after a run that its last four take in are written back as they were, before the next run
    // is added.
    const bool inFours = end - line >= area.width + 3;
    // The runs lie along rows far apart in memory, each much where the one below it lies: the
    // pixels of the next row at each run are asked for while this row's are added, rather than
    // each waited for in turn.
    const size_t ahead = row + 1 < area.height ? static_cast<size_t>(width) * sizeof(Pixel) : 0;
    int x = 0;
    for (uint16_t run = 0; run < runs; ++run) {
      x += next();
      const uint16_t length = next();
      if (x + length > area.width || length > pixels - added) return false;
      Pixel* const first = line + x;
      __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(first) + ahead),
                         1);
      const uint8_t* const alphas = alpha + added;
      const uint8_t* const colours = colour + 3 * added;
      if (!inFours) {
        AddSteps(first, length, alphas, colours);
      } else {
        size_t done = length & ~size_t{15};
        AddSteps(first, done, alphas, colours);
        for (; done + 4 <= length; done += 4)
          AddFour(first + done, alphas + done, colours + 3 * done, Load(kFirstPixels.data()));
        if (done < length) {
          AddFour(first + done, alphas + done, colours + 3 * done,
                  Load(kFirstPixels.data() + 16 - 4 * (length - done)));
        }
      }
      added += length;
      x += length;
    }
  }
  return at == words && added == pixels;
}

#if defined(__x86_64__)
/// With the byte shuffles of SSSE3, one instruction each, where those of x86-64 as such take many.
__attribute__((target("ssse3"))) bool AddChangeShuffling(std::span<Pixel> into, int width,
                                                         PixelRect area,
                                                         std::span<const uint8_t> steps) {
  return AddChangeInLine(into, width, area, steps);
}
#endif

bool AddChange(std::span<Pixel> into, int width, PixelRect area, std::span<const uint8_t> steps) {
#if defined(__x86_64__)
  static const bool shuffles = __builtin_cpu_supports("ssse3");
  if (shuffles) return AddChangeShuffling(into, width, area, steps);
#endif
  return AddChangeInLine(into, width, area, steps);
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

/// Of all changes, as `PackedChange::BytesHeld` tells.
std::atomic<size_t> bytesHeld{0};

}  // namespace

PackedChange::PackedChange(std::vector<char> bytes)
    : held(std::make_shared<const std::vector<char>>(std::move(bytes))), size(held->size()) {
  bytesHeld += size;
}

PackedChange::~PackedChange() {
  if (held) bytesHeld -= size;
}

size_t PackedChange::BytesHeld() {
  return bytesHeld;
}

bool PackedChange::Read(std::vector<char>& into) const {
  into.resize(size);
  std::shared_ptr<const std::vector<char>> bytes;
  std::shared_ptr<const OpenFile> from;
  uint64_t where = 0;
  {
    const std::lock_guard lock(mutex);
    bytes = held;
    from = file;
    where = at;
  }
  if (bytes) {
    std::memcpy(into.data(), bytes->data(), size);
    return true;
  }
  if (from && from->Read(where, into.data(), size)) return true;
  into.clear();
  return false;
}

void PackedChange::Leave(std::shared_ptr<const OpenFile> into, uint64_t from) const {
  // Freed once the lock is let go of.
  std::shared_ptr<const std::vector<char>> was;
  const std::lock_guard lock(mutex);
  file = std::move(into);
  at = from;
  if (held) bytesHeld -= size;
  was = std::move(held);
}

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
  wholes.clear();
  pictures.clear();
  picturesNamed = 0;
  stored.clear();
  shown.picture = -1;
  overDiffers.reset();
  filmed = {};
  filmedAhead.clear();
  drawnInARow = 0;
  // What was filmed is gone: the film to store begins again with the next picture filmed.
  filmOrder.clear();
}

int KeptPictures::PictureOf(std::string_view key) {
  const auto [picture, made] = pictures.try_emplace(NameOf(key), picturesNamed);
  if (made) ++picturesNamed;
  return picture->second;
}

std::optional<PixelRect> KeptPictures::MoveOn(Held& from, int picture) {
  if (from.picture == picture && picture >= 0) return PixelRect{};
  if (from.picture >= 0 && IsPending({from.picture, picture})) Settle(0);
  auto change = from.picture >= 0 ? changes.find({from.picture, picture}) : changes.end();
  const Change* found = change != changes.end() ? &change->second : nullptr;
  if (const auto whole = wholes.find(picture); !found && whole != wholes.end()) {
    // From a picture of nothing.
    found = &whole->second;
    from.width = found->area.width;
    from.pixels.assign(static_cast<size_t>(found->area.width) * found->area.height, Pixel{});
  }
  if (!found) return std::nullopt;
  const PixelRect area = found->area;
  thread_local std::vector<char> packed;
  found->packed->Read(packed);
  // The most that a change within the area can unpack to: each row a count and two numbers a run,
  // where each pixel is a run of its own, as in a change one pixel wide.
  const size_t most = 2 * sizeof(uint32_t) +
                      static_cast<size_t>(area.height) * (1 + 2 * area.width) * sizeof(uint16_t) +
                      static_cast<size_t>(area.width) * area.height * sizeof(Pixel);
  std::vector<uint8_t>& steps = Scratch();
  if (!AddChange(from.pixels, from.width, area, Unpack(packed, most, steps))) {
    Forget();
    return std::nullopt;
  }
  from.picture = picture;
  if (&from == &shown && overDiffers) overDiffers = overDiffers->Union(area);
  return area;
}

void KeptPictures::KeepChange(Held& from, std::vector<Pixel>& drawn, int picture, int width,
                              std::optional<PixelRect> area) {
  // A few at a time: each holds its unpacked changes, up to a megabyte, until it is packed.
  constexpr size_t kMostPending = 3;
  Settle(kMostPending - 1);
  const std::pair between(from.picture, picture);
  if (area && from.picture != picture && !changes.contains(between) && !IsPending(between) &&
      bytesOfAll + PendingBytes() < kMostBytes) {
    const size_t first = static_cast<size_t>(area->y) * width + area->x;
    std::vector<uint8_t> steps =
        StepsBetween(&from.pixels[first], width, &drawn[first], width, *area);
    // Packed on another thread: the frame goes on meanwhile.
    pending.push_back({between, *area, WorkQueue::Ahead().Submit([steps = std::move(steps)] {
                         return Pack(steps);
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
    if (!packed.empty() && bytesOfAll + packed.size() <= kMostBytes) {
      bytes += packed.size();
      bytesOfAll += packed.size();
      changes.emplace(first.between,
                      Change{first.area, std::make_shared<const PackedChange>(std::move(packed))});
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

bool KeptPictures::Show(const Target& target, std::string_view key, int mostSteps) {
  showedLast = false;
  lastChange.reset();
  const PixelRect whole = target.Area();
  if (shown.pixels.size() != static_cast<size_t>(whole.width) * whole.height) return false;
  const auto picture = pictures.find(NameOf(key));
  if (picture == pictures.end()) return false;
  std::optional<PixelRect> area = MoveOn(shown, picture->second);
  const auto through = [&](std::span<const int> pictures) {
    area = PixelRect{};
    for (const int each : pictures) {
      const std::optional<PixelRect> changed = MoveOn(shown, each);
      if (!changed) return false;
      area = area->Union(*changed);
    }
    return true;
  };
  if (!area && shown.picture >= 0 && mostSteps > 1) {
    // Through the pictures kept in between, as of a film that frames went by undrawn.
    if (const auto way = WayTo(shown.picture, picture->second, mostSteps); way && !through(*way))
      return false;
  }
  if (!area && mostSteps > 1) {
    // From the first picture of a stored film, which frames that went on apart from the film came
    // past before it was read or named: that one is kept whole.
    for (const auto& [first, change] : wholes) {
      std::optional<std::vector<int>> way = WayTo(first, picture->second, mostSteps - 1);
      if (!way) continue;
      way->insert(way->begin(), first);
      if (!through(*way)) return false;
      break;
    }
  }
  if (!area) return false;
  // A picture filmed or drawn in between lies in the target, all over what the view showed, or
  // where it is known to differ from it.
  const PixelRect written = overFilmed || (drawnOver && !drawnWithin) ? whole
                            : drawnOver ? area->Union(*drawnWithin).Intersection(whole)
                                        : *area;
  unwritten = unwritten.Union(written);
  overFilmed = false;
  drawnOver = false;
  overHeld = false;
  showedLast = true;
  lastChange = written;
  drawnInARow = 0;
  LetGoOfFilmWhenDone();
  return true;
}

void KeptPictures::WriteOut(const Target& target) {
  const PixelRect whole = target.Area();
  const PixelRect part = std::exchange(unwritten, {}).Intersection(whole);
  if (part.IsEmpty() || shown.pixels.size() != static_cast<size_t>(whole.width) * whole.height)
    return;
  target.Write(part, &shown.pixels[static_cast<size_t>(part.y) * whole.width + part.x],
               whole.width);
}

void KeptPictures::Keep(const Target& target, std::string_view key) {
  showedLast = false;
  std::vector<Pixel>& drawn = Drawn(target);
  const int to = PictureOf(key);
  const std::optional<PixelRect> change = ChangeFrom(shown, drawn);
  // After a picture drawn over the one kept, what shows the view holds that one.
  lastChange = drawnOver ? std::nullopt : change;
  KeepChange(shown, drawn, to, target.Area().width, change);
  overDiffers.reset();
  overFilmed = false;
  drawnOver = false;
  overHeld = false;
  LetGoOfFilmWhenDone();
  if (bytesOfAll + kMostBytes / 64 >= kMostBytes && ++drawnInARow >= kDrawnBeforeForgetting)
    Forget();
}

bool KeptPictures::Filmed(const Target& target, std::string_view key, std::string_view lasting) {
  const auto picture = pictures.find(NameOf(key));
  if (picture == pictures.end()) return false;
  // As `Film` does, the film leads on from the picture that the view holds.
  const bool first = filmed.picture < 0 && filmedAhead.empty();
  if (first && shown.picture >= 0) filmed = shown;
  const int at = filmedAhead.empty() ? filmed.picture : filmedAhead.back();
  const int to = picture->second;
  // Moved on to without unpacking: only a picture painted after it needs the film's last one.
  if (at != to) {
    if (!wholes.contains(to) && (at < 0 || (!changes.contains({at, to}) && !IsPending({at, to})))) {
      if (first) filmed = {};
      return false;
    }
    filmedAhead.push_back(to);
  }
  if (storesFilm && filmOrder.empty() && !wholes.contains(to) && !CatchUpFilmed()) return false;
  if (storesFilm) {
    ++counts.read;
    NoteFilmed(picture->second, lasting, filmOrder.empty() ? &filmed.pixels : nullptr,
               target.Area().width);
  }
  framesSinceFilmed = 0;
  return true;
}

std::optional<std::vector<int>> KeptPictures::WayTo(int from, int to, int mostSteps) const {
  // Breadth first, each picture with the one it was reached from.
  std::map<int, int> reachedFrom{{from, from}};
  std::vector<int> reached{from};
  for (int step = 0; step < mostSteps && !reached.empty() && !reachedFrom.contains(to); ++step) {
    std::vector<int> next;
    for (const int at : reached) {
      const auto reach = [&](int after) {
        if (reachedFrom.try_emplace(after, at).second) next.push_back(after);
      };
      for (auto change = changes.lower_bound({at, INT_MIN});
           change != changes.end() && change->first.first == at; ++change)
        reach(change->first.second);
      for (const Pending& each : pending) {
        if (each.between.first == at) reach(each.between.second);
      }
    }
    reached = std::move(next);
  }
  if (from == to || !reachedFrom.contains(to)) return std::nullopt;
  std::vector<int> way;
  for (int at = to; at != from; at = reachedFrom.at(at))
    way.push_back(at);
  std::ranges::reverse(way);
  return way;
}

std::optional<int> KeptPictures::OnlyAfter(int picture) const {
  std::optional<int> next;
  int after = 0;
  const auto add = [&](std::pair<int, int> between) {
    if (between.first != picture || next == between.second) return;
    next = between.second;
    ++after;
  };
  for (auto change = changes.lower_bound({picture, INT_MIN});
       change != changes.end() && change->first.first == picture; ++change)
    add(change->first);
  for (const Pending& each : pending)
    add(each.between);
  return after == 1 ? next : std::nullopt;
}

void KeptPictures::Follow() {
  if (shown.picture < 0) return;
  if (const std::optional<int> next = OnlyAfter(shown.picture)) MoveOn(shown, *next);
}

void KeptPictures::PutBack(const Target& target, std::span<const PixelRect> parts, PixelRect over) {
  const PixelRect whole = target.Area();
  drawnOver = true;
  overHeld = false;
  drawnWithin.reset();
  if (shown.picture < 0 || shown.pixels.size() != static_cast<size_t>(whole.width) * whole.height)
    return;
  drawnWithin = over;
  for (const PixelRect part : parts) {
    const PixelRect within = part.Intersection(whole);
    if (within.IsEmpty()) continue;
    target.Write(within, &shown.pixels[static_cast<size_t>(within.y) * whole.width + within.x],
                 whole.width);
  }
}

bool KeptPictures::CatchUpFilmed() {
  for (const int picture : std::exchange(filmedAhead, {})) {
    if (!MoveOn(filmed, picture)) {
      // The film leads on again from the picture that the view holds.
      filmed = {};
      return false;
    }
  }
  return true;
}

void KeptPictures::Film(const Target& target, std::string_view key, std::string_view lasting) {
  WriteOut(target);
  CatchUpFilmed();
  std::vector<Pixel>& drawn = Drawn(target);
  // The film leads on from the picture that the view holds, so that the frames that come to its
  // first picture show it too.
  if (filmed.picture < 0 && shown.picture >= 0) filmed = shown;
  const int to = PictureOf(key);
  if (storesFilm) {
    ++counts.painted;
    NoteFilmed(to, lasting, filmOrder.empty() ? &drawn : nullptr, target.Area().width);
  }
  KeepChange(filmed, drawn, to, target.Area().width, ChangeFrom(filmed, drawn));
  overFilmed = true;
  overHeld = false;
  framesSinceFilmed = 0;
}

void KeptPictures::LetGoOfFilmWhenDone() {
  constexpr int kFramesOfAFilm = 60;
  if ((filmed.picture < 0 && filmedAhead.empty()) || ++framesSinceFilmed <= kFramesOfAFilm) return;
  filmed = {};
  filmedAhead.clear();
  over = {};
  overDiffers.reset();
  overHeld = false;
  std::vector<Pixel>().swap(Read());
}

std::optional<PixelRect> KeptPictures::ShowOver(const Target& target, std::string_view key,
                                                std::string_view lasting) {
  const auto picture = pictures.find(NameOf(key));
  // The part shown apart may stand as the film holds it, as a mouth comes to rest: that picture is
  // the one shown, with nothing to put over it.
  if (!storesFilm || shown.picture < 0 || picture == pictures.end() ||
      (picture->second != shown.picture && !changes.contains({shown.picture, picture->second}) &&
       !IsPending({shown.picture, picture->second})))
    return std::nullopt;
  if (overDiffers && shown.width > 0 && over.pixels.size() == shown.pixels.size()) {
    const PixelRect part =
        overDiffers->Intersection({0, 0, shown.width, Count(shown.pixels) / shown.width});
    for (int row = part.y; row < part.y + part.height; ++row) {
      const size_t first = static_cast<size_t>(row) * shown.width + part.x;
      std::copy_n(&shown.pixels[first], part.width, &over.pixels[first]);
    }
    over.width = shown.width;
    over.picture = shown.picture;
  } else {
    over = shown;
  }
  overDiffers = PixelRect{};
  const std::optional<PixelRect> area = MoveOn(over, picture->second);
  if (!area) return std::nullopt;
  overDiffers = *area;
  const PixelRect whole = target.Area();
  if (!area->IsEmpty()) {
    target.Write(*area, &over.pixels[static_cast<size_t>(area->y) * whole.width + area->x],
                 whole.width);
  }
  drawnOver = true;
  overHeld = true;
  // Where the target held all that `Show` put there, it differs from that only here.
  drawnWithin = unwritten.IsEmpty() ? std::optional(*area) : std::nullopt;
  ++counts.overRead;
  filmOver.emplace_back(shown.picture, picture->second, NameOf(lasting));
  return area;
}

void KeptPictures::KeepOver(const Target& target, std::string_view key, std::string_view lasting) {
  if (!storesFilm || lasting.empty() || shown.picture < 0) return;
  std::vector<Pixel>& drawn = Drawn(target);
  over = shown;
  overDiffers.reset();
  const int from = shown.picture;
  const int to = PictureOf(key);
  KeepChange(over, drawn, to, target.Area().width, ChangeFrom(over, drawn));
  overHeld = true;
  ++counts.overPainted;
  filmOver.emplace_back(from, to, NameOf(lasting));
}

void KeptPictures::NoteFilmed(int picture, std::string_view lasting,
                              const std::vector<Pixel>* whole, int width) {
  if (lasting.empty()) return;
  if (filmOrder.empty()) {
    // The first is kept whole, to lead on from whatever the next run's view holds.
    if (const auto kept = wholes.find(picture); kept != wholes.end()) {
      std::promise<Packed> ready;
      ready.set_value(kept->second.packed);
      filmWhole = ready.get_future().share();
    } else if (whole) {
      filmWhole = WorkQueue::Ahead()
                      .Submit([pixels = *whole, width] {
                        const std::vector<Pixel> nothing(static_cast<size_t>(width));
                        const std::vector<uint8_t> steps =
                            width > 0 ? StepsBetween(nothing.data(), 0, pixels.data(), width,
                                                     {0, 0, width, Count(pixels) / width})
                                      : std::vector<uint8_t>();
                        return Packed(std::make_shared<const PackedChange>(Pack(steps)));
                      })
                      .share();
    } else {
      return;
    }
  }
  filmOrder.emplace_back(picture, NameOf(lasting));
}

void KeptPictures::NameStored(const Target& target, std::string_view key,
                              std::string_view lasting) {
  TakeStored(target);
  if (stored.empty() || pictures.contains(NameOf(key))) return;
  const auto read = stored.find(NameOf(lasting));
  if (read == stored.end()) return;
  pictures.emplace(NameOf(key), read->second);
  stored.erase(read);
}

void KeptPictures::StoresFilm(std::string identity, std::future<std::optional<Stored>> film) {
  storesFilm = true;
  filmIdentity = std::move(identity);
  incoming = std::move(film);
  waitingFilm.reset();
  filmOrder.clear();
  filmWhole = {};
  filmOver.clear();
  counts = {};
}

void KeptPictures::LetGoOfStored() {
  if (!std::exchange(storesFilm, false)) return;
  incoming = {};
  waitingFilm.reset();
  if (!stored.empty() || !wholes.empty()) Forget();
  filmWhole = {};
  filmOver.clear();
  over = {};
  overDiffers.reset();
  overHeld = false;
}

KeptPictures::Stored KeptPictures::PlaceOf(const Target& target, std::string identity) {
  const auto text = [](GLenum name) {
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return std::string(value ? value : "");
  };
  const PixelRect whole = target.Area();
  return {.identity = std::move(identity),
          .renderer = text(GL_RENDERER) + "\n" + text(GL_VERSION),
          .width = whole.width,
          .height = whole.height,
          .screenWidth = Screen::Width(),
          .screenHeight = Screen::Height()};
}

void KeptPictures::TakeStored(const Target& target) {
  if (!waitingFilm) {
    if (!incoming.valid() ||
        incoming.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return;
    std::optional<Stored> film;
    try {
      film = incoming.get();
    } catch (...) {
      return;
    }
    if (!film || !SamePlace(*film, PlaceOf(target, filmIdentity))) return;
    waitingFilm = std::move(film);
  }
  size_t size = 0;
  for (const Stored::Step& step : waitingFilm->steps)
    size += step.packed->Size();
  // A view that is going may not yet have let go of what it kept: the film waits for the room.
  if (bytesOfAll + size > kMostBytes) return;
  std::optional<Stored> film = std::exchange(waitingFilm, std::nullopt);
  std::vector<int> named;
  for (const Name& name : film->names) {
    named.push_back(picturesNamed++);
    stored.emplace(name, named.back());
  }
  const PixelRect whole = target.Area();
  for (Stored::Step& step : film->steps) {
    Change change{step.area, std::move(step.packed)};
    if (step.from < 0 && step.area == whole)
      wholes.emplace(named[step.to], std::move(change));
    else if (step.from >= 0)
      changes.emplace(std::pair(named[step.from], named[step.to]), std::move(change));
  }
  bytes += size;
  bytesOfAll += size;
}

std::optional<KeptPictures::Stored> KeptPictures::TakeFilm(const Target& target) {
  if (!std::exchange(storesFilm, false)) return std::nullopt;
  // What was read and not named stays unnamed.
  stored.clear();
  over = {};
  overDiffers.reset();
  overHeld = false;
  if (counts.painted + counts.overPainted == 0 || filmOrder.empty() || !filmWhole.valid())
    return std::nullopt;
  Settle(0);
  Stored film = PlaceOf(target, filmIdentity);
  Packed whole = filmWhole.get();
  if (!whole || whole->Size() == 0) return std::nullopt;
  // Two pictures of one name, as two keys of this run that differ only in what is its own, are
  // one picture in the file.
  std::map<int, int> index;
  std::map<Name, int> named;
  const auto indexOf = [&](const std::pair<int, Name>& picture) {
    const auto [at, made] = index.try_emplace(picture.first, static_cast<int>(film.names.size()));
    if (!made) return at->second;
    const auto [same, fresh] = named.try_emplace(picture.second, at->second);
    if (fresh)
      film.names.push_back(picture.second);
    else
      at->second = same->second;
    return at->second;
  };
  film.steps.push_back({.from = -1,
                        .to = indexOf(filmOrder.front()),
                        .area = target.Area(),
                        .packed = std::move(whole)});
  std::set<std::pair<int, int>> taken;
  const auto take = [&](const std::pair<int, Name>& from, const std::pair<int, Name>& to) {
    const auto change = changes.find({from.first, to.first});
    if (change == changes.end()) return false;
    const std::pair between(indexOf(from), indexOf(to));
    if (between.first != between.second && taken.insert(between).second) {
      film.steps.push_back({.from = between.first,
                            .to = between.second,
                            .area = change->second.area,
                            .packed = change->second.packed});
    }
    return true;
  };
  for (size_t at = 1; at < filmOrder.size(); ++at) {
    // Not kept: the film is stored as far as it leads.
    if (filmOrder[at - 1].first != filmOrder[at].first && !take(filmOrder[at - 1], filmOrder[at]))
      break;
  }
  // Over the pictures of the film that it holds.
  for (const auto& [from, to, name] : filmOver) {
    if (const auto held = index.find(from); held != index.end())
      take({from, film.names[held->second]}, {to, name});
  }
  return film;
}

}  // namespace brinko::gl

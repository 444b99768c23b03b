#include "platform/render/gl/processor_painter.h"

#include <GLES3/gl3.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/render/areas.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/kept_pictures.h"
#include "platform/render/gl/plane.h"
#include "platform/render/gl/texture_store.h"

namespace brinko::gl {
namespace {

using Command = DrawList::Command;
using Vertex = DrawList::Vertex;

/// GL_BGRA_EXT.
constexpr GLenum kBgra = 0x80E1;
/// Texture coordinates within which a row is sampled in fixed point.
constexpr double kFarthest = 64;
/// Software GL places corners on a grid of this many steps to a pixel.
constexpr int kSubpixel = 256;

/// The nearest whole number, halves up, for values well within the range of `int`.
int Nearest(double value) {
  constexpr double kOffset = 1 << 30;
  return static_cast<int>(static_cast<int64_t>(value + 0.5 + kOffset) -
                          static_cast<int64_t>(kOffset));
}

/// As `std::llround`, halves away from nought, worked out in line for values well within range.
int64_t Rounded(double value) {
  if (!(std::abs(value) < 0x1p62)) return std::llround(value);
  // Less its whole part, what is left is exact.
  const auto whole = static_cast<int64_t>(value);
  const double left = value - static_cast<double>(whole);
  return whole + (left >= 0.5) - (left <= -0.5);
}

int64_t FloorDivided(int64_t over, int64_t under) {
  const int64_t quotient = over / under;
  return quotient - (over % under != 0 && (over < 0) != (under < 0));
}

uint32_t Word(int b, int g, int r, int a) {
  return static_cast<uint32_t>(b) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(r) << 16 |
         static_cast<uint32_t>(a) << 24;
}

/// Two channels of a word, in its bytes 0 and 2 or 1 and 3, each in a lane of 16 bits.
constexpr uint32_t kLanes = 0x00ff00ff;

/// Two channels in lanes, times a factor over 255, rounded, as GL blends bytes.
uint32_t ScaledLanes(uint32_t lanes, uint32_t factor) {
  const uint32_t product = lanes * factor + 0x00800080;
  return ((product + ((product >> 8) & kLanes)) >> 8) & kLanes;
}

/// A premultiplied colour over what a pixel holds, as GL blends it.
uint32_t Over(uint32_t source, uint32_t under) {
  const uint32_t keep = 255 - (source >> 24);
  // Lanes of 16 bits hold the sums, which only rounding takes past 255.
  uint32_t low = (source & kLanes) + ScaledLanes(under & kLanes, keep);
  uint32_t high = ((source >> 8) & kLanes) + ScaledLanes((under >> 8) & kLanes, keep);
  const auto saturated = [](uint32_t lanes) {
    const uint32_t over = lanes & 0x01000100;
    return (lanes | (over - (over >> 8))) & kLanes;
  };
  return saturated(low) | saturated(high) << 8;
}

/// Two pixels, a channel in each 16 bits, in the order of their bytes: the compiler's own vector
/// type, which it lowers to whatever vector instructions the processor has, or to plain ones.
using Lanes = uint16_t __attribute__((ext_vector_type(8)));
using TwoWords = uint32_t __attribute__((ext_vector_type(2)));
using FourWords = uint32_t __attribute__((ext_vector_type(4)));
using FourHalves = uint16_t __attribute__((ext_vector_type(4)));
using EightBytes = uint8_t __attribute__((ext_vector_type(8)));

Lanes Widened(TwoWords words) {
  EightBytes bytes;
  std::memcpy(&bytes, &words, sizeof bytes);
  return __builtin_convertvector(bytes, Lanes);
}

TwoWords Narrowed(Lanes lanes) {
  const EightBytes bytes = __builtin_convertvector(lanes, EightBytes);
  TwoWords words;
  std::memcpy(&words, &bytes, sizeof words);
  return words;
}

/// Of each word, bytes 0 and 2 changed places: red, green, blue and alpha as blue, green, red and
/// alpha.
FourWords Swapped(FourWords words) {
  using EightHalves = uint16_t __attribute__((ext_vector_type(8)));
  const auto ends = __builtin_bit_cast(EightHalves, words & 0x00ff00ffu);
  return (words & 0xff00ff00u) |
         __builtin_bit_cast(FourWords, __builtin_shufflevector(ends, ends, 1, 0, 3, 2, 5, 4, 7, 6));
}

TwoWords Loaded(const uint32_t* at) {
  TwoWords words;
  std::memcpy(&words, at, sizeof words);
  return words;
}

void Stored(TwoWords words, uint32_t* at) {
  std::memcpy(at, &words, sizeof words);
}

/// Each of two values in the four channels of its pixel.
Lanes Spread(TwoWords each) {
  const FourHalves halves = __builtin_bit_cast(FourHalves, each);
  return __builtin_shufflevector(halves, halves, 0, 0, 0, 0, 2, 2, 2, 2);
}

/// What a bilinear filter gives between two texels, channel by channel, as software GL works it
/// out, for two pixels at once: each with its own weight of the second in 256ths, which `Spread`
/// gives to its channels.
Lanes Mixed(Lanes one, Lanes other, Lanes weight) {
  return (one * (256 - weight) + other * weight + 128) >> 8;
}

/// What a bilinear filter gives among four texels, channel by channel, as software GL works it
/// out: those below, then those above, with the weight of the right one in 256ths, and then the
/// two rows with the weight of the upper.
uint32_t MixedFour(uint32_t lowLeft, uint32_t lowRight, uint32_t highLeft, uint32_t highRight,
                   uint32_t across, uint32_t down) {
  // Both rows at once, the lower in the first four lanes.
  const Lanes rows = Mixed(Widened(TwoWords{lowLeft, highLeft}),
                           Widened(TwoWords{lowRight, highRight}), Lanes(uint16_t(across)));
  return Narrowed(Mixed(rows, __builtin_shufflevector(rows, rows, 4, 5, 6, 7, 4, 5, 6, 7),
                        Lanes(uint16_t(down))))[0];
}

/// `Over` of two pixels.
Lanes Over(Lanes source, Lanes under) {
  const Lanes keep = 255 - __builtin_shufflevector(source, source, 3, 3, 3, 3, 7, 7, 7, 7);
  const Lanes product = under * keep + 128;
  return __builtin_elementwise_min(source + ((product + (product >> 8)) >> 8), Lanes(255));
}

/// The same premultiplied colour over each of `count` pixels.
void OverAll(uint32_t source, uint32_t* out, int count) {
  if (source >> 24 == 255) {
    std::fill_n(out, count, source);
    return;
  }
  if (source == 0) return;
  const Lanes lanes = Widened(TwoWords(source));
  // Four at a time, as `Over` blends two.
  using FourLanes = uint16_t __attribute__((ext_vector_type(16)));
  using SixteenBytes = uint8_t __attribute__((ext_vector_type(16)));
  const FourLanes four =
      __builtin_shufflevector(lanes, lanes, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
  const FourLanes keep = 255 - FourLanes(static_cast<uint16_t>(source >> 24));
  for (; count >= 4; count -= 4, out += 4) {
    SixteenBytes bytes;
    std::memcpy(&bytes, out, sizeof bytes);
    const FourLanes product = __builtin_convertvector(bytes, FourLanes) * keep + 128;
    bytes = __builtin_convertvector(
        __builtin_elementwise_min(four + ((product + (product >> 8)) >> 8), FourLanes(255)),
        SixteenBytes);
    std::memcpy(out, &bytes, sizeof bytes);
  }
  for (; count >= 2; count -= 2, out += 2)
    Stored(Narrowed(Over(lanes, Widened(Loaded(out)))), out);
  for (; count > 0; --count, ++out)
    *out = Over(source, *out);
}

/// The levels below the first of mipmapped pictures that the processor samples, made as they are
/// for GL, and kept while they are used, within a bound.
class Levels final {
 public:
  static constexpr size_t kMostBytes = size_t{4} << 20;

  struct Level {
    /// Premultiplied, each a word of blue, green, red and alpha from its lowest byte up.
    std::vector<uint32_t> pixels;
    /// The texels that are not clear, all within it: none where all are.
    PixelRect shown;
  };

  const Level& Of(const Texture& texture, int level) {
    const Key key{&texture, texture.Stamp(), level};
    if (const auto found = index.find(key); found != index.end()) {
      used.splice(used.begin(), used, found->second);
      return found->second->level;
    }
    // Of just their size, as the bound counts them.
    const std::vector<Pixel> made = TextureStore::LevelOf(texture, level);
    Level held{std::vector<uint32_t>(made.size()), {}};
    std::ranges::transform(made, held.pixels.begin(),
                           [](Pixel pixel) { return Word(pixel.b, pixel.g, pixel.r, pixel.a); });
    const int width = std::max(texture.Width() >> level, 1);
    held.shown = ShownWithin(held.pixels, width);
    bytes += held.pixels.size() * sizeof(uint32_t);
    used.push_front({key, std::move(held)});
    index[key] = used.begin();
    while (bytes > kMostBytes && used.size() > 1) {
      bytes -= used.back().level.pixels.size() * sizeof(uint32_t);
      index.erase(used.back().key);
      used.pop_back();
    }
    return used.front().level;
  }

  /// As `Of`, where those are kept or there is room to keep them without letting go of others;
  /// else none.
  const Level* IfRoom(const Texture& texture, int level) {
    const Key key{&texture, texture.Stamp(), level};
    const size_t texels = static_cast<size_t>(std::max(texture.Width() >> level, 1)) *
                          std::max(texture.Height() >> level, 1);
    if (!index.contains(key) && bytes + texels * sizeof(uint32_t) > kMostBytes) return nullptr;
    return &Of(texture, level);
  }

  void Clear() {
    used.clear();
    index.clear();
    bytes = 0;
  }

 private:
  using Key = std::tuple<const Texture*, uint64_t, int>;
  struct Entry {
    Key key;
    Level level;
  };

  /// The box around the words of `pixels`, `width` a row, that are not 0.
  static PixelRect ShownWithin(const std::vector<uint32_t>& pixels, int width) {
    const int height = static_cast<int>(pixels.size() / static_cast<size_t>(width));
    int left = width, right = -1, bottom = height, top = -1;
    for (int y = 0; y < height; ++y) {
      const uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
      int first = 0;
      while (first < width && row[first] == 0)
        ++first;
      if (first == width) continue;
      int last = width - 1;
      while (row[last] == 0)
        --last;
      left = std::min(left, first);
      right = std::max(right, last);
      bottom = std::min(bottom, y);
      top = y;
    }
    if (top < 0) return {};
    return {left, bottom, right - left + 1, top - bottom + 1};
  }
  std::list<Entry> used;
  std::map<Key, std::list<Entry>::iterator> index;
  size_t bytes = 0;
};

Levels& KeptLevels() {
  static Levels levels;
  return levels;
}

/// Whether all of `count` words from `at` on are 0.
bool AllClear(const uint32_t* at, int count) {
  uint32_t any = 0;
  for (int index = 0; index < count; ++index)
    any |= at[index];
  return any == 0;
}

/// Of the pictures that cameras draw, the texels last read back from GL while an area is painted:
/// the triangles that show one such picture reach over the same texels, and read them once. The
/// words stay from one area to the next, so that reading them allocates nothing, and are let go of
/// once many areas in a row have read none.
struct ReadBack {
  const Texture* texture = nullptr;
  uint64_t stamp = 0;
  PixelRect read;

  static std::vector<uint32_t>& Words() {
    thread_local std::vector<uint32_t> words;
    return words;
  }
  /// Once an area has been painted.
  void Done() const {
    constexpr int kMostAreasUnread = 120;
    thread_local int unread = 0;
    if (texture) {
      unread = 0;
    } else if (++unread > kMostAreasUnread) {
      std::vector<uint32_t>().swap(Words());
      unread = 0;
    }
  }
};

/// Whether this processor has the vector instructions of 256 bits that `Sampler` paints the rows
/// of smooth pictures with, eight pixels at a time. Elsewhere than on x86, as on ARM, every row is
/// painted the plain way, in the compiler's vector types, which it lowers to the vector
/// instructions that the processor has.
bool WideRowsHere() {
#if defined(__x86_64__)
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

#if defined(__x86_64__)
// Eight pixels, a word each, in a vector of 256 bits; their channels in two vectors of lanes of
// 16 bits, one of blue and red, one of green and alpha, each in the place of its word.
#define WIDE __attribute__((target("avx2"), always_inline)) inline

/// The point of each of eight pixels, from `at` on in steps of `steps`, as `Sampler::PaintRow`
/// rounds it: `steps` holds 0, 1, ... 7 steps, within the range of `int` with the 2^16 of a
/// rounded point added.
WIDE __m256i PointsOf(int64_t at, __m256i steps) {
  const int64_t rounded = at + 32768;
  const __m256i whole = _mm256_set1_epi32(static_cast<int>(rounded >> 16));
  const __m256i part = _mm256_set1_epi32(static_cast<int>(rounded & 0xffff));
  return _mm256_add_epi32(whole, _mm256_srai_epi32(_mm256_add_epi32(part, steps), 16));
}

/// The eight words from `at` on.
WIDE __m256i EightAt(const uint32_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

/// The pairs of words from each of four starts on.
WIDE __m256i PairsAt(const uint32_t* words, const uint32_t* starts) {
  const auto pairs = [&](int at) {
    const __m128d first =
        _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(words + starts[at])));
    return _mm_castpd_si128(
        _mm_loadh_pd(first, reinterpret_cast<const double*>(words + starts[at + 1])));
  };
  return _mm256_inserti128_si256(_mm256_castsi128_si256(pairs(0)), pairs(2), 1);
}

/// `Mixed` in lanes of 16 bits, each in 0 to 255: wrapping, as the sum of what it gives stays
/// within them.
WIDE __m256i MixedWide(__m256i one, __m256i other, __m256i weight) {
  const __m256i start = _mm256_add_epi16(_mm256_slli_epi16(one, 8), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(
      _mm256_add_epi16(start, _mm256_mullo_epi16(_mm256_sub_epi16(other, one), weight)), 8);
}

/// Lanes of 16 bits of what a pixel holds, times `keep` over 255, rounded, as `Over` works.
WIDE __m256i ScaledWide(__m256i lanes, __m256i keep) {
  const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(lanes, keep), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8);
}

/// `Over` of eight pixels.
WIDE __m256i OverWide(__m256i source, __m256i under) {
  const __m256i evens = _mm256_set1_epi32(0x00ff00ff);
  // Each alpha in both lanes of its word.
  const __m256i alphas = _mm256_shuffle_epi8(
      source, _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1, 3,
                               -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1));
  const __m256i keep = _mm256_sub_epi16(evens, alphas);
  const __m256i most = _mm256_set1_epi16(255);
  const __m256i low =
      _mm256_min_epu16(_mm256_add_epi16(_mm256_and_si256(source, evens),
                                        ScaledWide(_mm256_and_si256(under, evens), keep)),
                       most);
  const __m256i high = _mm256_min_epu16(
      _mm256_add_epi16(_mm256_srli_epi16(source, 8), ScaledWide(_mm256_srli_epi16(under, 8), keep)),
      most);
  return _mm256_or_si256(low, _mm256_slli_epi16(high, 8));
}

#undef WIDE
#endif

/// The texels of a picture as the list's program reads them: premultiplied, as words.
class Sampler final {
 public:
  /// For the pixels of `reach`, over which the texture coordinates run as the planes say.
  Sampler(const Texture& texture, const Plane& s, const Plane& t, PixelRect reach, ReadBack& back)
      : texture(texture),
        smooth(texture.filter == Texture::Filter::Smooth),
        repeat(texture.wrap == Texture::Wrap::Repeat) {
    width = texture.Width();
    height = texture.Height();
    if (texture.GetFormat() == Texture::Format::Alpha) {
      kind = Kind::Coverage;
      coverage = texture.Coverage().data();
      return;
    }
    if (texture.GetFormat() == Texture::Format::RenderTarget) {
      kind = Kind::Words;
      // A view that keeps its pictures holds what it shows, as GL gives it back.
      const KeptPictures* kept = TextureStore::KeptOf(texture, false);
      const std::span<const Pixel> holding = kept ? kept->Holding() : std::span<const Pixel>();
      if (holding.size() == static_cast<size_t>(width) * height) {
        words = reinterpret_cast<const uint32_t*>(holding.data());
        read = {0, 0, width, height};
        redFirst = true;
        return;
      }
      ReadDrawn(s, t, reach, back);
      return;
    }
    kind = Kind::Straight;
    straight = texture.Pixels().data();
    if (!smooth) return;
    int level = 0;
    // As GL chooses the nearest level, from how many texels a pixel spans.
    const double across = std::hypot(s.dx * width, t.dx * height);
    const double down = std::hypot(s.dy * width, t.dy * height);
    const double spans = std::max(across, down);
    if (texture.mipmaps && spans > 1) {
      level = static_cast<int>(std::lround(std::log2(spans)));
      int most = 0;
      for (int side = std::max(width, height); side > 1; side /= 2)
        ++most;
      level = std::min(level, most);
    }
    // Each sample of a smooth picture blends four texels: the first level's are premultiplied once
    // for all of them, while there is room to keep them.
    const Levels::Level* held =
        level == 0 ? KeptLevels().IfRoom(texture, 0) : &KeptLevels().Of(texture, level);
    if (!held) return;
    for (int step = 0; step < level; ++step) {
      width = std::max(width / 2, 1);
      height = std::max(height / 2, 1);
    }
    words = held->pixels.data();
    read = {0, 0, width, height};
    shown = held->shown;
    clearKnown = true;
    kind = Kind::Words;
  }

  /// Of a smooth picture whose texels within `read` are held as `held`, red first or blue first.
  Sampler(const Texture& texture, const uint32_t* held, PixelRect read, bool redFirst)
      : texture(texture),
        smooth(true),
        repeat(texture.wrap == Texture::Wrap::Repeat),
        kind(Kind::Words),
        width(texture.Width()),
        height(texture.Height()),
        words(held),
        redFirst(redFirst),
        read(read) {}

  bool Smooth() const { return smooth; }
  int Width() const { return width; }
  int Height() const { return height; }

  __attribute__((always_inline)) uint32_t Sample(double s, double t) const {
    if (!std::isfinite(s) || !std::isfinite(t)) return 0;
    if (!smooth) {
      return InOrder(
          Fetch(static_cast<int>(std::floor(s * width)), static_cast<int>(std::floor(t * height))));
    }
    // As software GL does: on a grid of 256ths of a texel, from the texel centres.
    return SampleAt(Nearest(s * width * 256) - 128, Nearest(t * height * 256) - 128);
  }

  /// Whether `Sample` gives 0 at both points, and at all on the line between them, because each
  /// samples only clear texels beyond one side of those that show anything; false where that is
  /// not known.
  bool ClearBetween(double fromS, double fromT, double toS, double toT) const {
    if (!clearKnown || !smooth || repeat || kind != Kind::Words) return false;
    // Far within the range of `Nearest`, which there keeps the order of what it rounds: the points
    // along the line then fall between those at its ends, as they do one step after another.
    constexpr double kWithin = 1 << 28;
    const double atU[2] = {fromS * width * 256, toS * width * 256};
    const double atV[2] = {fromT * height * 256, toT * height * 256};
    for (const double at : {atU[0], atU[1], atV[0], atV[1]}) {
      if (!(std::abs(at) < kWithin)) return false;
    }
    if (shown.IsEmpty()) return true;
    // The texels that `SampleAt` reads, as it clamps them to those held.
    const auto column = [&](int at) { return std::clamp(at, read.x, read.x + read.width - 1); };
    const auto row = [&](int at) { return std::clamp(at, read.y, read.y + read.height - 1); };
    bool left = true, right = true, below = true, above = true;
    for (int end = 0; end < 2; ++end) {
      const int x = (Nearest(atU[end]) - 128) >> 8;
      const int y = (Nearest(atV[end]) - 128) >> 8;
      left = left && column(x + 1) < shown.x;
      right = right && column(x) >= shown.x + shown.width;
      below = below && row(y + 1) < shown.y;
      above = above && row(y) >= shown.y + shown.height;
    }
    return left || right || below || above;
  }

  /// Of a smooth picture, at a point in 256ths of a texel from the centre of the first.
  uint32_t SampleAt(int u, int v) const {
    const int x = u >> 8;
    const int y = v >> 8;
    const uint32_t across = u & 0xff;
    const uint32_t down = v & 0xff;
    if (kind == Kind::Words && x >= read.x && y >= read.y && x + 1 < read.x + read.width &&
        y + 1 < read.y + read.height) {
      // All four within what is held, as most are.
      const uint32_t* below = words + static_cast<size_t>(y - read.y) * read.width + (x - read.x);
      const uint32_t* above = below + read.width;
      if ((below[0] | below[1] | above[0] | above[1]) == 0) return 0;
      return InOrder(MixedFour(below[0], below[1], above[0], above[1], across, down));
    }
    if (kind == Kind::Words && !repeat) {
      // At the edges of what is held, as where a picture ends, its last texels stand for those
      // beyond, as `Fetch` gives them.
      const auto column = [&](int at) {
        return static_cast<size_t>(std::clamp(at, read.x, read.x + read.width - 1) - read.x);
      };
      const auto row = [&](int at) {
        return words +
               static_cast<size_t>(std::clamp(at, read.y, read.y + read.height - 1) - read.y) *
                   read.width;
      };
      const uint32_t* low = row(y);
      const uint32_t* high = row(y + 1);
      const size_t left = column(x);
      const size_t right = column(x + 1);
      return InOrder(MixedFour(low[left], low[right], high[left], high[right], across, down));
    }
    return InOrder(MixedFour(Fetch(x, y), Fetch(x + 1, y), Fetch(x, y + 1), Fetch(x + 1, y + 1),
                             across, down));
  }

  /// Over `count` pixels from `out` on, what the picture shows as it is, from the point `u`, `v`
  /// of `SampleAt` but in steps of 2^-16, moving on by `stepU`, `stepV` a pixel, in the way of
  /// painting rows that this processor takes best.
  void PaintRow(int64_t u, int64_t v, int64_t stepU, int64_t stepV, uint32_t* out,
                int count) const {
    PaintRow(WideRowsHere() ? SmoothRows::Wide : SmoothRows::Plain, u, v, stepU, stepV, out, count);
  }

  /// As `PaintRow`, in the way given, which gives the very same bytes: the wide way only where
  /// `WideRowsHere`.
  void PaintRow(SmoothRows way, int64_t u, int64_t v, int64_t stepU, int64_t stepV, uint32_t* out,
                int count) const {
    if (PaintTexels(way, u, v, stepU, stepV, out, count)) return;
#if defined(__x86_64__)
    if (way == SmoothRows::Wide && PaintEights(u, v, stepU, stepV, out, count)) return;
#endif
    PaintPairs(u, v, stepU, stepV, out, count);
  }

  /// As `PaintRow`, two pixels at a time, on any processor.
  void PaintPairs(int64_t u, int64_t v, int64_t stepU, int64_t stepV, uint32_t* out,
                  int count) const {
    const auto point = [](int64_t at) { return static_cast<int>((at + 32768) >> 16); };
    int x = 0;
    const int row = point(v) >> 8;
    if (stepV == 0 && kind == Kind::Words && read.width >= 2 && row >= read.y &&
        row + 1 < read.y + read.height) {
      // Upright, as most pictures stand: all of the row samples the same two rows of texels.
      const uint32_t* below = words + static_cast<size_t>(row - read.y) * read.width;
      const uint32_t* above = below + read.width;
      const Lanes down = Spread(TwoWords(static_cast<uint32_t>(point(v) & 0xff)));
      // Of the texels held, the last with one after it.
      const unsigned last = static_cast<unsigned>(read.width - 2);
      for (; x + 2 <= count; x += 2, out += 2, u += 2 * stepU) {
        const TwoWords us{static_cast<uint32_t>(point(u)), static_cast<uint32_t>(point(u + stepU))};
        const int left = (static_cast<int>(us[0]) >> 8) - read.x;
        const int right = (static_cast<int>(us[1]) >> 8) - read.x;
        Lanes texels;
        if (static_cast<unsigned>(left) <= last && static_cast<unsigned>(right) <= last) {
          if (!MixedTwo(below, above, left, right, Spread(us & 0xff), down, texels)) continue;
        } else {
          const TwoWords each{SampleAt(point(u), point(v)), SampleAt(point(u + stepU), point(v))};
          if ((each[0] | each[1]) == 0) continue;
          texels = Widened(each);
        }
        Stored(Narrowed(Over(texels, Widened(Loaded(out)))), out);
      }
    } else if (count > 0 && kind == Kind::Words && Holds(u, v) &&
               HoldsLast(u, v, stepU, stepV, count)) {
      // The points move one way along the row: where its first and last sample only texels held,
      // all of them do.
      // Held apart from the object, which writing the pixels might change for all the compiler
      // knows: the texels, a row of them, and where the first held lies among those of the picture.
      const uint32_t* const held = words;
      const ptrdiff_t up = read.width;
      const ptrdiff_t origin = ptrdiff_t{read.y} * up + read.x;
      for (; x + 2 <= count; x += 2, out += 2, u += 2 * stepU, v += 2 * stepV) {
        const TwoWords us{static_cast<uint32_t>(point(u)), static_cast<uint32_t>(point(u + stepU))};
        const TwoWords vs{static_cast<uint32_t>(point(v)), static_cast<uint32_t>(point(v + stepV))};
        // Of each pixel's four texels, the lowest left.
        const uint32_t* one =
            held + ((static_cast<int>(vs[0]) >> 8) * up + (static_cast<int>(us[0]) >> 8) - origin);
        const uint32_t* other =
            held + ((static_cast<int>(vs[1]) >> 8) * up + (static_cast<int>(us[1]) >> 8) - origin);
        // Each pair of texels side by side at once, then the pixels' left and right ones apart.
        const TwoWords lowOne = Loaded(one);
        const TwoWords lowOther = Loaded(other);
        const TwoWords highOne = Loaded(one + up);
        const TwoWords highOther = Loaded(other + up);
        Lanes texels;
        if (Filtered(__builtin_shufflevector(lowOne, lowOther, 0, 2),
                     __builtin_shufflevector(lowOne, lowOther, 1, 3),
                     __builtin_shufflevector(highOne, highOther, 0, 2),
                     __builtin_shufflevector(highOne, highOther, 1, 3), Spread(us & 0xff),
                     Spread(vs & 0xff), texels))
          Stored(Narrowed(Over(texels, Widened(Loaded(out)))), out);
      }
    } else {
      for (; x + 2 <= count; x += 2, out += 2, u += 2 * stepU, v += 2 * stepV) {
        const TwoWords us{static_cast<uint32_t>(point(u)), static_cast<uint32_t>(point(u + stepU))};
        const TwoWords vs{static_cast<uint32_t>(point(v)), static_cast<uint32_t>(point(v + stepV))};
        Lanes texels;
        if (SampleTwo(us, vs, texels)) Stored(Narrowed(Over(texels, Widened(Loaded(out)))), out);
      }
    }
    for (; x < count; ++x, ++out, u += stepU, v += stepV) {
      const uint32_t texel = SampleAt(point(u), point(v));
      if (texel != 0) *out = Over(texel, *out);
    }
  }

#if defined(__x86_64__)
  /// As `PaintPairs`, eight pixels at a time, where `WideRowsHere`. False, and nothing painted,
  /// where the texels are not held as words or the steps are too long for it.
  __attribute__((target("avx2"))) bool PaintEights(int64_t u, int64_t v, int64_t stepU,
                                                   int64_t stepV, uint32_t* out, int count) const {
    // Eight texels a pixel, and seven steps of that, are well within `int`.
    constexpr int64_t kLongest = int64_t{1} << 27;
    if (kind != Kind::Words || read.width < 2 || read.height < 2 || count <= 0 ||
        std::abs(stepU) > kLongest || std::abs(stepV) > kLongest)
      return false;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const EightRow row{
        _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(stepU))),
        _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(stepV))),
        _mm256_set1_epi32(read.x),
        _mm256_set1_epi32(read.y),
        _mm256_set1_epi32(read.width - 2),
        _mm256_set1_epi32(read.height - 2),
        _mm256_set1_epi32(read.width),
        words,
        words + read.width,
    };
    int x = 0;
    for (; x + 8 <= count; x += 8, out += 8, u += 8 * stepU, v += 8 * stepV)
      PaintEight<true>(row, u, v, _mm256_set1_epi32(-1), out);
    // The last few as though there were eight.
    if (x < count)
      PaintEight<false>(row, u, v, _mm256_cmpgt_epi32(_mm256_set1_epi32(count - x), lanes), out);
    return true;
  }

  /// What `PaintEight` takes from its row, once for all of it.
  struct EightRow {
    /// 0, 1, ... 7 steps of the row, across and up.
    __m256i stepsU, stepsV;
    /// The first texels held, and of those, the last with one after it, across and up.
    __m256i firstX, firstY, lastX, lastY;
    /// Words from one row of texels to the next.
    __m256i rowWords;
    /// The first texel held, and the one above it.
    const uint32_t* below;
    const uint32_t* above;
  };

  /// Of `PaintEights`, the eight pixels from `out` on, the first of them at `u`, `v`, or those of
  /// them in the lanes of `inRow`, unless `whole`: the texels of the others are neither sampled
  /// apart nor looked at, and the pixels after the row neither read nor written.
  template <bool whole>
  __attribute__((target("avx2"), always_inline)) inline void PaintEight(const EightRow& row,
                                                                        int64_t u, int64_t v,
                                                                        __m256i inRow,
                                                                        uint32_t* out) const {
    const __m256i us = PointsOf(u, row.stepsU);
    const __m256i vs = PointsOf(v, row.stepsV);
    const __m256i columns = _mm256_sub_epi32(_mm256_srai_epi32(us, 8), row.firstX);
    const __m256i rows = _mm256_sub_epi32(_mm256_srai_epi32(vs, 8), row.firstY);
    // Whether all four texels are held, as most are: those before the first, taken as unsigned,
    // lie beyond the last.
    const __m256i held =
        _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_min_epu32(columns, row.lastX), columns),
                         _mm256_cmpeq_epi32(_mm256_min_epu32(rows, row.lastY), rows));
    const __m256i notInRow = _mm256_andnot_si256(inRow, _mm256_set1_epi32(-1));
    // The lanes that need not be sampled apart.
    const int heldOnes = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_or_si256(held, notInRow)));
    __m256i texels = _mm256_setzero_si256();
    if (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(held, inRow))) != 0) {
      // Those not held read the first texels. Pixels 0, 1, 4 and 5 read first, so that the texels
      // of the pairs of words come apart in the order of the pixels.
      const __m256i at = _mm256_permutevar8x32_epi32(
          _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(rows, row.rowWords), columns),
                           _mm256_and_si256(held, inRow)),
          _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
      // As unsigned, as those that start from a pointer are.
      alignas(32) uint32_t starts[8];
      _mm256_store_si256(reinterpret_cast<__m256i*>(starts), at);
      const __m256 below0 = _mm256_castsi256_ps(PairsAt(row.below, starts));
      const __m256 below1 = _mm256_castsi256_ps(PairsAt(row.below, starts + 4));
      const __m256 above0 = _mm256_castsi256_ps(PairsAt(row.above, starts));
      const __m256 above1 = _mm256_castsi256_ps(PairsAt(row.above, starts + 4));
      const __m256i lowLeft = _mm256_castps_si256(_mm256_shuffle_ps(below0, below1, 0x88));
      const __m256i lowRight = _mm256_castps_si256(_mm256_shuffle_ps(below0, below1, 0xdd));
      const __m256i highLeft = _mm256_castps_si256(_mm256_shuffle_ps(above0, above1, 0x88));
      const __m256i highRight = _mm256_castps_si256(_mm256_shuffle_ps(above0, above1, 0xdd));
      const __m256i any =
          _mm256_or_si256(_mm256_or_si256(lowLeft, lowRight), _mm256_or_si256(highLeft, highRight));
      // A view's picture is clear all around what it shows.
      if (heldOnes == 0xff && _mm256_testz_si256(any, inRow)) return;
      const __m256i weights = _mm256_set1_epi32(0xff);
      const __m256i evens = _mm256_set1_epi32(0x00ff00ff);
      const __m256i across = _mm256_and_si256(us, weights);
      const __m256i acrossBoth = _mm256_or_si256(across, _mm256_slli_epi32(across, 16));
      const __m256i down = _mm256_and_si256(vs, weights);
      const __m256i downBoth = _mm256_or_si256(down, _mm256_slli_epi32(down, 16));
      const __m256i low = MixedWide(MixedWide(_mm256_and_si256(lowLeft, evens),
                                              _mm256_and_si256(lowRight, evens), acrossBoth),
                                    MixedWide(_mm256_and_si256(highLeft, evens),
                                              _mm256_and_si256(highRight, evens), acrossBoth),
                                    downBoth);
      const __m256i high = MixedWide(
          MixedWide(_mm256_srli_epi16(lowLeft, 8), _mm256_srli_epi16(lowRight, 8), acrossBoth),
          MixedWide(_mm256_srli_epi16(highLeft, 8), _mm256_srli_epi16(highRight, 8), acrossBoth),
          downBoth);
      const __m256i redAndBlue =
          _mm256_setr_epi8(2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13, 2, 3, 0, 1, 6, 7,
                           4, 5, 10, 11, 8, 9, 14, 15, 12, 13);
      texels = _mm256_or_si256(redFirst ? _mm256_shuffle_epi8(low, redAndBlue) : low,
                               _mm256_slli_epi16(high, 8));
    }
    if (heldOnes != 0xff) {
      // At the edges of what is held, each as `SampleAt` gives it.
      alignas(32) int pointsU[8], pointsV[8];
      alignas(32) uint32_t each[8];
      _mm256_store_si256(reinterpret_cast<__m256i*>(pointsU), us);
      _mm256_store_si256(reinterpret_cast<__m256i*>(pointsV), vs);
      _mm256_store_si256(reinterpret_cast<__m256i*>(each), texels);
      for (int at = 0; at < 8; ++at) {
        if ((heldOnes >> at & 1) == 0) each[at] = SampleAt(pointsU[at], pointsV[at]);
      }
      texels = _mm256_load_si256(reinterpret_cast<const __m256i*>(each));
    }
    if (_mm256_testz_si256(texels, inRow)) return;
    // Opaque texels hide what lies under them.
    if (_mm256_testc_si256(_mm256_or_si256(texels, notInRow),
                           _mm256_set1_epi32(static_cast<int>(0xff000000u)))) {
      StoreEight<whole>(texels, inRow, out);
      return;
    }
    const __m256i under = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out))
                                : _mm256_maskload_epi32(reinterpret_cast<const int*>(out), inRow);
    StoreEight<whole>(OverWide(texels, under), inRow, out);
  }

  template <bool whole>
  __attribute__((target("avx2"), always_inline)) static void StoreEight(__m256i eight,
                                                                        __m256i inRow,
                                                                        uint32_t* out) {
    if (whole)
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), eight);
    else
      _mm256_maskstore_epi32(reinterpret_cast<int*>(out), inRow, eight);
  }

#endif

  /// As `PaintRow`, where each pixel falls on the centre of a texel of one row, the next on the
  /// next, as a picture shown at its own size on whole pixels does: there filtering gives each
  /// texel as it is, which is painted with no blend of its neighbours. False, and nothing painted,
  /// elsewhere.
  bool PaintTexels([[maybe_unused]] SmoothRows way, int64_t u, int64_t v, int64_t stepU,
                   int64_t stepV, uint32_t* out, int count) const {
    constexpr int64_t kTexel = int64_t{1} << 24;
    constexpr int64_t kHalf = 1 << 15;
    if (stepV != 0 || kind != Kind::Words || count <= 0) return false;
    // In 256ths of a texel, as `SampleAt` takes them, v and each u fall on a whole texel.
    const int64_t down = (v + kHalf) >> 16;
    if ((down & 0xff) != 0) return false;
    const int64_t first = ((u + kHalf) >> 16) >> 8;
    const auto within = [&](int64_t pixel) {
      const int64_t off = u + pixel * stepU + kHalf - (first + pixel) * kTexel;
      return off >= 0 && off < (1 << 16);
    };
    if (!within(0) || !within(count - 1)) return false;
    const int64_t row = down >> 8;
    if (row < read.y || row >= read.y + read.height || first < read.x ||
        first + count > read.x + read.width)
      return false;
    const uint32_t* texels =
        words + static_cast<size_t>(row - read.y) * read.width + (first - read.x);
#if defined(__x86_64__)
    if (way == SmoothRows::Wide) {
      CopyEights(texels, out, count);
      return true;
    }
#endif
    CopyTexels(texels, out, count);
    return true;
  }

  /// Of `PaintTexels`, the `count` texels from `texels` on over the pixels from `out` on.
  void CopyTexels(const uint32_t* texels, uint32_t* out, int count) const {
    int x = 0;
    // Four at a time.
    for (; x + 4 <= count; x += 4) {
      FourWords each;
      std::memcpy(&each, texels + x, sizeof each);
      if (__builtin_reduce_or(each) == 0) {
        // A view's picture is clear all around what it shows: passed over eight texels at a time.
        constexpr int kClearAtOnce = 8;
        while (x + 4 + kClearAtOnce <= count && AllClear(texels + x + 4, kClearAtOnce))
          x += kClearAtOnce;
        continue;
      }
      if (redFirst) each = Swapped(each);
      // Opaque texels hide what lies under them.
      if (__builtin_reduce_and(each) >> 24 == 255) {
        std::memcpy(out + x, &each, sizeof each);
        // As most of a picture's inside is: eight texels at a time that are all opaque.
        FourWords low, high;
        for (; x + 12 <= count; x += 8) {
          std::memcpy(&low, texels + x + 4, sizeof low);
          std::memcpy(&high, texels + x + 8, sizeof high);
          if (__builtin_reduce_and(low & high) >> 24 != 255) break;
          if (redFirst) {
            low = Swapped(low);
            high = Swapped(high);
          }
          std::memcpy(out + x + 4, &low, sizeof low);
          std::memcpy(out + x + 8, &high, sizeof high);
        }
        continue;
      }
      // A clear texel over a pixel leaves it as it is.
      Stored(Narrowed(Over(Widened(each.xy), Widened(Loaded(out + x)))), out + x);
      Stored(Narrowed(Over(Widened(each.zw), Widened(Loaded(out + x + 2)))), out + x + 2);
    }
    for (; x < count; ++x) {
      if (texels[x] != 0) out[x] = Over(InOrder(texels[x]), out[x]);
    }
  }

#if defined(__x86_64__)
  /// As `CopyTexels`, eight at a time, where `WideRowsHere`.
  __attribute__((target("avx2"))) void CopyEights(const uint32_t* texels, uint32_t* out,
                                                  int count) const {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i redAndBlue =
        _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4,
                         7, 10, 9, 8, 11, 14, 13, 12, 15);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
      __m256i each = EightAt(texels + x);
      if (_mm256_testz_si256(each, each)) {
        // Passed over sixteen clear texels at a time.
        while (x + 24 <= count) {
          const __m256i next = _mm256_or_si256(EightAt(texels + x + 8), EightAt(texels + x + 16));
          if (!_mm256_testz_si256(next, next)) break;
          x += 16;
        }
        continue;
      }
      if (redFirst) each = _mm256_shuffle_epi8(each, redAndBlue);
      auto* at = reinterpret_cast<__m256i*>(out + x);
      _mm256_storeu_si256(
          at, _mm256_testc_si256(each, opaque) ? each : OverWide(each, _mm256_loadu_si256(at)));
    }
    CopyTexels(texels + x, out + x, count - x);
  }

#endif

  /// Of two pixels that sample the texels at `left` and `right` of those held and the ones after
  /// them, in the rows `below` and `above`, as `SampleAt` does, into `texels`; false where both are
  /// clear.
  bool MixedTwo(const uint32_t* below, const uint32_t* above, int left, int right, Lanes across,
                Lanes down, Lanes& texels) const {
    return Filtered(TwoWords{below[left], below[right]},
                    TwoWords{below[left + 1], below[right + 1]},
                    TwoWords{above[left], above[right]},
                    TwoWords{above[left + 1], above[right + 1]}, across, down, texels);
  }

  /// Of two pixels, the texels below and above them, to the left and right, mixed by the weights.
  bool Filtered(TwoWords lowLeft, TwoWords lowRight, TwoWords highLeft, TwoWords highRight,
                Lanes across, Lanes down, Lanes& texels) const {
    const TwoWords any = lowLeft | lowRight | highLeft | highRight;
    if ((any[0] | any[1]) == 0) return false;
    texels = Mixed(Mixed(Widened(lowLeft), Widened(lowRight), across),
                   Mixed(Widened(highLeft), Widened(highRight), across), down);
    if (redFirst) texels = __builtin_shufflevector(texels, texels, 2, 1, 0, 3, 6, 5, 4, 7);
    return true;
  }

  /// Whether the four texels that `PaintRow` samples at its point `u`, `v` are all held.
  bool Holds(int64_t u, int64_t v) const {
    // Far beyond any picture that is held.
    constexpr int64_t kFar = int64_t{1} << 56;
    if (!(u > -kFar && u < kFar && v > -kFar && v < kFar)) return false;
    const int64_t x = ((u + 32768) >> 16) >> 8;
    const int64_t y = ((v + 32768) >> 16) >> 8;
    return x >= read.x && y >= read.y && x + 1 < read.x + read.width &&
           y + 1 < read.y + read.height;
  }

  /// As `Holds`, of the last of `count` points from `u`, `v` on in steps of `stepU`, `stepV`; false
  /// where working that point out overflows, as steps far beyond any picture would.
  bool HoldsLast(int64_t u, int64_t v, int64_t stepU, int64_t stepV, int count) const {
    int64_t lastU = 0;
    int64_t lastV = 0;
    return !__builtin_mul_overflow(int64_t{count - 1}, stepU, &lastU) &&
           !__builtin_add_overflow(lastU, u, &lastU) &&
           !__builtin_mul_overflow(int64_t{count - 1}, stepV, &lastV) &&
           !__builtin_add_overflow(lastV, v, &lastV) && Holds(lastU, lastV);
  }

  /// `SampleAt` of two points at once, into `texels`; false where both are clear.
  bool SampleTwo(TwoWords us, TwoWords vs, Lanes& texels) const {
    const TwoWords xs = us >> 8;
    const TwoWords ys = vs >> 8;
    bool held = kind == Kind::Words;
    for (int at = 0; at < 2 && held; ++at) {
      // As whole numbers of either sign, as `SampleAt` takes them.
      const int x = static_cast<int>(us[at]) >> 8;
      const int y = static_cast<int>(vs[at]) >> 8;
      held =
          x >= read.x && y >= read.y && x + 1 < read.x + read.width && y + 1 < read.y + read.height;
    }
    if (!held) {
      TwoWords each;
      for (int at = 0; at < 2; ++at)
        each[at] = SampleAt(static_cast<int>(us[at]), static_cast<int>(vs[at]));
      texels = Widened(each);
      return (each[0] | each[1]) != 0;
    }
    TwoWords lowLeft, lowRight, highLeft, highRight;
    for (int at = 0; at < 2; ++at) {
      const uint32_t* below =
          words + static_cast<size_t>(ys[at] - read.y) * read.width + (xs[at] - read.x);
      lowLeft[at] = below[0];
      lowRight[at] = below[1];
      highLeft[at] = below[read.width];
      highRight[at] = below[read.width + 1];
    }
    return Filtered(lowLeft, lowRight, highLeft, highRight, Spread(us & 0xff), Spread(vs & 0xff),
                    texels);
  }

 private:
  enum class Kind { Straight, Words, Coverage };

  int Wrapped(int at, int size) const {
    if (repeat) return ((at % size) + size) % size;
    return std::clamp(at, 0, size - 1);
  }

  /// A word of blue, green, red and alpha from one of red, green, blue and alpha, where the
  /// texels are held so.
  uint32_t InOrder(uint32_t word) const {
    if (!redFirst) return word;
    return (word & 0xff00ff00) | (word >> 16 & 0xff) | (word & 0xff) << 16;
  }

  uint32_t Fetch(int x, int y) const {
    x = Wrapped(x, width);
    y = Wrapped(y, height);
    switch (kind) {
      case Kind::Straight: {
        const Pixel pixel = straight[static_cast<size_t>(y) * width + x];
        const auto scaled = [&](uint8_t value) { return (value * pixel.a + 255) >> 8; };
        return Word(scaled(pixel.b), scaled(pixel.g), scaled(pixel.r), pixel.a);
      }
      case Kind::Coverage:
        return coverage[static_cast<size_t>(y) * width + x] * 0x01010101u;
      case Kind::Words:
        break;
    }
    x = std::clamp(x, read.x, read.x + read.width - 1);
    y = std::clamp(y, read.y, read.y + read.height - 1);
    return words[static_cast<size_t>(y - read.y) * read.width + (x - read.x)];
  }

  /// Of a picture that a camera draws, the texels that these pixels sample, read from GL.
  void ReadDrawn(const Plane& s, const Plane& t, PixelRect reach, ReadBack& back) {
    double lowS = INFINITY, highS = -INFINITY, lowT = INFINITY, highT = -INFINITY;
    for (const double x : {double(reach.x), double(reach.x + reach.width)}) {
      for (const double y : {double(reach.y), double(reach.y + reach.height)}) {
        lowS = std::min(lowS, s.At(x, y));
        highS = std::max(highS, s.At(x, y));
        lowT = std::min(lowT, t.At(x, y));
        highT = std::max(highT, t.At(x, y));
      }
    }
    const auto texels = [](double low, double high, int size) {
      if (!std::isfinite(low) || !std::isfinite(high)) return std::pair(0, size);
      const int first = std::clamp(static_cast<int>(std::floor(low * size)) - 2, 0, size);
      const int last = std::clamp(static_cast<int>(std::ceil(high * size)) + 2, 0, size);
      return std::pair(first, last);
    };
    const auto [left, right] = repeat ? std::pair(0, width) : texels(lowS, highS, width);
    const auto [bottom, top] = repeat ? std::pair(0, height) : texels(lowT, highT, height);
    read =
        PixelRect{left, bottom, std::max(right - left, 1), std::max(top - bottom, 1)}.Intersection(
            {0, 0, width, height});
    std::vector<uint32_t>& drawn = ReadBack::Words();
    if (back.texture == &texture && back.stamp == texture.Stamp() &&
        back.read.Intersection(read) == read) {
      // Within what another triangle read: texels beyond what these pixels sample are never read,
      // so more of them held changes nothing.
      read = back.read;
      words = drawn.data();
      return;
    }
    drawn.resize(static_cast<size_t>(read.width) * read.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, TextureStore::WrittenTargetOf(texture).Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    if (Device* device = Device::IfMade()) device->ReadingBack();
    glReadPixels(read.x, read.y, read.width, read.height, kBgra, GL_UNSIGNED_BYTE, drawn.data());
    back = {&texture, texture.Stamp(), read};
    words = drawn.data();
  }

  const Texture& texture;
  bool smooth;
  bool repeat;
  Kind kind = Kind::Straight;
  int width = 1;
  int height = 1;
  const Pixel* straight = nullptr;
  const uint8_t* coverage = nullptr;
  const uint32_t* words = nullptr;
  /// Whether `words` hold red in their lowest byte, as a view's kept pictures do.
  bool redFirst = false;
  PixelRect read;
  /// Of the texels held, those that are not clear, all within it, where `clearKnown`.
  PixelRect shown;
  bool clearKnown = false;
};

/// What the list's program gives for a pixel, premultiplied, before blending.
struct Shade {
  double b = 0, g = 0, r = 0, a = 0;
};

#if defined(__x86_64__)
#define EIGHT __attribute__((target("avx2"), always_inline)) inline

/// As std::max and std::min, of eight floats: each gives its first where the two are equal.
EIGHT __m256 MostOfEight(__m256 one, __m256 other) {
  return _mm256_blendv_ps(one, other, _mm256_cmp_ps(one, other, _CMP_LT_OQ));
}
EIGHT __m256 LeastOfEight(__m256 one, __m256 other) {
  return _mm256_blendv_ps(one, other, _mm256_cmp_ps(other, one, _CMP_LT_OQ));
}

/// Of four pixels' centres along a row at `centreY`: as `Plane::At`, in double precision, and then
/// in single.
EIGHT __m128 AlongFour(const Plane& plane, __m256d centreX, double centreY) {
  return _mm256_cvtpd_ps(_mm256_add_pd(
      _mm256_add_pd(_mm256_set1_pd(plane.at), _mm256_mul_pd(centreX, _mm256_set1_pd(plane.dx))),
      _mm256_set1_pd(centreY * plane.dy)));
}
EIGHT __m256 AlongEight(const Plane& plane, __m256d low, __m256d high, double centreY) {
  return _mm256_set_m128(AlongFour(plane, high, centreY), AlongFour(plane, low, centreY));
}

/// Of eight pixels, how much an edge that lies `beyond` them, across `width`, covers them, eased
/// where `smooth`, as `EdgeCoverage` works it out.
EIGHT __m256 FadedEight(__m256 beyond, __m256 width, __m256 smooth) {
  const __m256 shade =
      LeastOfEight(MostOfEight(_mm256_sub_ps(_mm256_set1_ps(0.5f), _mm256_div_ps(beyond, width)),
                               _mm256_setzero_ps()),
                   _mm256_set1_ps(1));
  const __m256 eased = _mm256_mul_ps(
      shade, _mm256_mul_ps(
                 shade, _mm256_sub_ps(_mm256_set1_ps(3), _mm256_mul_ps(_mm256_set1_ps(2), shade))));
  return _mm256_blendv_ps(shade, eased, smooth);
}

#undef EIGHT
#endif

/// The coverage of a rounded shape, as the list's program works it out, over the pixels of one of
/// its triangles: what is the same for all of them is worked out once.
class EdgeCoverage final {
 public:
  /// `widest` is at least the width of a pixel across any edge of the shape.
  EdgeCoverage(const Vec4& radii, const Vec4& shape, const Plane& offsetX, const Plane& offsetY,
               float widest)
      : radii(radii),
        shape(shape),
        xdx(static_cast<float>(offsetX.dx)),
        xdy(static_cast<float>(offsetX.dy)),
        ydx(static_cast<float>(offsetY.dx)),
        ydy(static_cast<float>(offsetY.dy)),
        wellInside(-0.5f * widest - 1e-3f),
        acrossX(Across(1, 0)),
        acrossY(Across(0, 1)) {}

  /// At the offsets from the shape's centre that the triangle's planes give for a pixel.
  double At(double offsetX, double offsetY) const {
    const float ox = static_cast<float>(offsetX);
    const float oy = static_cast<float>(offsetY);
    const float pairX = oy > 0 ? radii.x : radii.w;
    const float pairY = oy > 0 ? radii.y : radii.z;
    const float radius = ox > 0 ? pairY : pairX;
    const float beyondX = std::abs(ox) - shape.x + radius;
    const float beyondY = std::abs(oy) - shape.y + radius;
    // Well inside a shape without a border, as most pixels of one are, it covers all.
    if (shape.z <= 0 && beyondX <= 0 && beyondY <= 0 &&
        std::max(beyondX, beyondY) - radius <= wellInside)
      return 1;
    const float outsideX = std::max(beyondX, 0.0f);
    const float outsideY = std::max(beyondY, 0.0f);
    const float outside = std::sqrt(outsideX * outsideX + outsideY * outsideY) +
                          std::min(std::max(beyondX, beyondY), 0.0f) - radius;
    Fade fade;
    if (std::min(beyondX, beyondY) > 0) {
      // Beyond the centre of a rounded corner, across its arc.
      const float length = std::sqrt(beyondX * beyondX + beyondY * beyondY);
      fade = Across(beyondX / length * (ox >= 0 ? 1 : -1), beyondY / length * (oy >= 0 ? 1 : -1));
    } else {
      // Beside a straight side, across it: whichever way that is, a pixel is as wide.
      fade = beyondX > beyondY ? acrossX : acrossY;
    }
    float inner = std::clamp(0.5f - outside / fade.width, 0.0f, 1.0f);
    if (fade.smooth) inner *= inner * (3 - 2 * inner);
    if (!(shape.z > 0)) return inner;
    float outer = std::clamp(0.5f - (outside + shape.z) / fade.width, 0.0f, 1.0f);
    if (fade.smooth) outer *= outer * (3 - 2 * outer);
    return inner - outer;
  }

#if defined(__x86_64__)
  /// As `At`, of the eight pixels along the row at `centreY` from the one at `x` on, whose offsets
  /// the planes give: each to the same bit, as the single lanes work out the same steps.
  __attribute__((target("avx2"))) void AtEight(const Plane& offsetX, const Plane& offsetY, int x,
                                               double centreY, float* coverage) const {
    const __m256d low = _mm256_add_pd(_mm256_set1_pd(x), _mm256_setr_pd(0.5, 1.5, 2.5, 3.5));
    const __m256d high = _mm256_add_pd(low, _mm256_set1_pd(4));
    const __m256 ox = AlongEight(offsetX, low, high, centreY);
    const __m256 oy = AlongEight(offsetY, low, high, centreY);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1);
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const __m256 above = _mm256_cmp_ps(oy, zero, _CMP_GT_OQ);
    const __m256 pairX = _mm256_blendv_ps(_mm256_set1_ps(radii.w), _mm256_set1_ps(radii.x), above);
    const __m256 pairY = _mm256_blendv_ps(_mm256_set1_ps(radii.z), _mm256_set1_ps(radii.y), above);
    const __m256 radius = _mm256_blendv_ps(pairX, pairY, _mm256_cmp_ps(ox, zero, _CMP_GT_OQ));
    const __m256 beyondX =
        _mm256_add_ps(_mm256_sub_ps(_mm256_andnot_ps(sign, ox), _mm256_set1_ps(shape.x)), radius);
    const __m256 beyondY =
        _mm256_add_ps(_mm256_sub_ps(_mm256_andnot_ps(sign, oy), _mm256_set1_ps(shape.y)), radius);
    const __m256 outsideX = MostOfEight(beyondX, zero);
    const __m256 outsideY = MostOfEight(beyondY, zero);
    const __m256 outside = _mm256_sub_ps(
        _mm256_add_ps(_mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(outsideX, outsideX),
                                                   _mm256_mul_ps(outsideY, outsideY))),
                      LeastOfEight(MostOfEight(beyondX, beyondY), zero)),
        radius);
    // Beyond the centre of a rounded corner, across its arc; else across the nearer side.
    const __m256 length = _mm256_sqrt_ps(
        _mm256_add_ps(_mm256_mul_ps(beyondX, beyondX), _mm256_mul_ps(beyondY, beyondY)));
    const __m256 wayX = _mm256_mul_ps(
        _mm256_div_ps(beyondX, length),
        _mm256_blendv_ps(one, _mm256_set1_ps(-1), _mm256_cmp_ps(ox, zero, _CMP_LT_OQ)));
    const __m256 wayY = _mm256_mul_ps(
        _mm256_div_ps(beyondY, length),
        _mm256_blendv_ps(one, _mm256_set1_ps(-1), _mm256_cmp_ps(oy, zero, _CMP_LT_OQ)));
    const __m256 alongX = _mm256_add_ps(_mm256_mul_ps(wayX, _mm256_set1_ps(xdx)),
                                        _mm256_mul_ps(wayY, _mm256_set1_ps(ydx)));
    const __m256 alongY = _mm256_add_ps(_mm256_mul_ps(wayX, _mm256_set1_ps(xdy)),
                                        _mm256_mul_ps(wayY, _mm256_set1_ps(ydy)));
    const __m256 pixel =
        _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(alongX, alongX), _mm256_mul_ps(alongY, alongY)));
    const __m256 softness = _mm256_set1_ps(shape.w);
    const __m256 atCorner = _mm256_cmp_ps(LeastOfEight(beyondX, beyondY), zero, _CMP_GT_OQ);
    const __m256 besideX = _mm256_cmp_ps(beyondX, beyondY, _CMP_GT_OQ);
    const __m256 all = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
    const __m256 width = _mm256_blendv_ps(
        _mm256_blendv_ps(_mm256_set1_ps(acrossY.width), _mm256_set1_ps(acrossX.width), besideX),
        MostOfEight(MostOfEight(softness, pixel), _mm256_set1_ps(1e-9f)), atCorner);
    const __m256 smooth = _mm256_blendv_ps(
        _mm256_blendv_ps(acrossY.smooth ? all : zero, acrossX.smooth ? all : zero, besideX),
        _mm256_cmp_ps(softness, pixel, _CMP_GT_OQ), atCorner);
    __m256 covered = FadedEight(outside, width, smooth);
    if (shape.z > 0) {
      covered = _mm256_sub_ps(
          covered, FadedEight(_mm256_add_ps(outside, _mm256_set1_ps(shape.z)), width, smooth));
    } else {
      // Well inside, it covers all.
      const __m256 inside =
          _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(beyondX, zero, _CMP_LE_OQ),
                                      _mm256_cmp_ps(beyondY, zero, _CMP_LE_OQ)),
                        _mm256_cmp_ps(_mm256_sub_ps(MostOfEight(beyondX, beyondY), radius),
                                      _mm256_set1_ps(wellInside), _CMP_LE_OQ));
      covered = _mm256_blendv_ps(covered, one, inside);
    }
    _mm256_storeu_ps(coverage, covered);
  }

#endif

 private:
  /// Over which the edge fades, across it, and whether smoothly, for softness wider than a pixel.
  struct Fade {
    float width = 0;
    bool smooth = false;
  };

  /// Of the edge, where the way across it is (`x`, `y`).
  Fade Across(float x, float y) const {
    const float alongX = x * xdx + y * ydx;
    const float alongY = x * xdy + y * ydy;
    const float pixel = std::sqrt(alongX * alongX + alongY * alongY);
    return {std::max(std::max(shape.w, pixel), 1e-9f), shape.w > pixel};
  }

  Vec4 radii;
  Vec4 shape;
  float xdx, xdy, ydx, ydy;
  float wellInside;
  Fade acrossX;
  Fade acrossY;
};

/// Of a row of pixels, from `first` to before `end`, those that a shape may cover; within them
/// those that it covers whole, and those of the hole that a border leaves. A border that a row
/// crosses twice covers two stretches of it whole, the second from `afterFirst` to `afterEnd`.
struct RowRun {
  int first = 0;
  int end = 0;
  int insideFirst = 0;
  int insideEnd = 0;
  int holeFirst = 0;
  int holeEnd = 0;
  int afterFirst = 0;
  int afterEnd = 0;

  /// Of the pixels that it covers whole, the end of the stretch that `x` lies in; else none.
  std::optional<int> InsideUntil(int x) const {
    if (x >= insideFirst && x < insideEnd) return insideEnd;
    if (x >= afterFirst && x < afterEnd) return afterEnd;
    return std::nullopt;
  }
};

using DVec2 = glm::dvec2;

/// A stretch of a line, from `low` to `high`: none where `low` lies beyond `high`.
struct Stretch {
  double low = INFINITY;
  double high = -INFINITY;

  Stretch Meeting(Stretch other) const {
    return {std::max(low, other.low), std::min(high, other.high)};
  }
  Stretch Joined(Stretch other) const {
    if (low > high) return other;
    if (other.low > other.high) return *this;
    return {std::min(low, other.low), std::max(high, other.high)};
  }
};

/// Where `at + x * step` lies within `bound` of nought.
Stretch WhereWithin(double at, double step, double bound) {
  if (!(bound >= 0)) return {};
  if (step == 0) return std::abs(at) <= bound ? Stretch{-INFINITY, INFINITY} : Stretch{};
  const double one = (-bound - at) / step;
  const double other = (bound - at) / step;
  return {std::min(one, other), std::max(one, other)};
}

/// Where a line of points `at + x * step`, from `x` = `first` to `last`, lies within a box of half
/// sizes `half` whose corners are rounded by `radius`, centred on nought: the box is convex, so
/// that is one stretch, the join of where the line meets the two crossed boxes and the four circles
/// that make it.
Stretch WhereInRounded(DVec2 at, DVec2 step, DVec2 half, double radius, double first, double last) {
  radius = std::clamp(radius, 0.0, std::min(half.x, half.y));
  if (!(half.x >= 0) || !(half.y >= 0)) return {};
  if (step.y == 0 && step.x != 0) {
    // Along a row of an upright shape, at one height: the box is as wide there as its corners'
    // circles leave it.
    const double height = std::abs(at.y);
    const double straight = half.y - radius;
    if (height <= straight) return WhereWithin(at.x, step.x, half.x);
    if (!(height <= half.y)) return {};
    const double above = height - straight;
    return WhereWithin(at.x, step.x,
                       half.x - radius + std::sqrt(std::max(radius * radius - above * above, 0.0)));
  }
  Stretch stretch = WhereWithin(at.x, step.x, half.x)
                        .Meeting(WhereWithin(at.y, step.y, half.y - radius))
                        .Joined(WhereWithin(at.x, step.x, half.x - radius)
                                    .Meeting(WhereWithin(at.y, step.y, half.y)));
  if (radius <= 0) return stretch;
  const double a = glm::dot(step, step);
  const DVec2 from = at + step * first;
  const DVec2 to = at + step * last;
  for (const double sx : {-1.0, 1.0}) {
    for (const double sy : {-1.0, 1.0}) {
      // Where all of the line stays on the inner side of a corner's centre, that corner's circle
      // adds nothing to the boxes.
      if (std::max(sy * from.y, sy * to.y) <= half.y - radius ||
          std::max(sx * from.x, sx * to.x) <= half.x - radius)
        continue;
      const DVec2 centred = at - DVec2(sx * (half.x - radius), sy * (half.y - radius));
      const double b = glm::dot(centred, step);
      const double c = glm::dot(centred, centred) - radius * radius;
      if (a == 0) {
        if (c <= 0) stretch = stretch.Joined({-INFINITY, INFINITY});
        continue;
      }
      const double lies = b * b - a * c;
      if (lies < 0) continue;
      const double root = std::sqrt(lies);
      stretch = stretch.Joined({(-b - root) / a, (-b + root) / a});
    }
  }
  return stretch;
}

/// The whole numbers from `first` to before `end` within `stretch`, less `by` at each side (more,
/// where negative).
std::pair<int, int> WholeWithin(Stretch stretch, int by, int first, int end) {
  if (!(stretch.low <= stretch.high)) return {first, first};
  const auto clamped = [&](double value) {
    return static_cast<int>(std::clamp(value, double(first), double(end)));
  };
  const int from = clamped(std::ceil(stretch.low) + by);
  return {from, std::max(from, clamped(std::floor(stretch.high) + 1 - by))};
}

/// Of the rows of a triangle of a rounded shape that `EdgeCoverage` gives, whose offsets the
/// planes give: along each, the pixels that the shape covers none of, all of, and those of the hole
/// that its border leaves, as `EdgeCoverage` would find them, with a margin for its rounding and a
/// pixel besides.
class RoundedRows final {
 public:
  RoundedRows(const Plane& offsetX, const Plane& offsetY, const Vec4& radii, const Vec4& shape,
              float widest)
      : offsetX(offsetX),
        offsetY(offsetY),
        step(offsetX.dx, offsetY.dx),
        half(shape.x, shape.y),
        largest(std::max({radii.x, radii.y, radii.z, radii.w})),
        least(std::min({radii.x, radii.y, radii.z, radii.w})),
        border(std::max<double>(shape.z, 0)) {
    // As the corners are chosen in `EdgeCoverage`, none larger than the box.
    usable = std::isfinite(step.x) && std::isfinite(step.y) && least >= 0 &&
             largest <= std::min(half.x, half.y) && std::isfinite(shape.z) &&
             std::isfinite(shape.w) && std::isfinite(widest);
    const double margin = 1e-3 * (1 + half.x + half.y + largest + widest + std::abs(shape.z));
    out = 0.5 * widest + margin;
    in = 0.5 * widest + 1e-3 + margin;
  }

  /// Of the row of pixel centres at `centreY`, from `first` to before `end`.
  RowRun Along(double centreY, int first, int end) const {
    const DVec2 at(offsetX.At(0.5, centreY), offsetY.At(0.5, centreY));
    if (!usable || !std::isfinite(at.x) || !std::isfinite(at.y))
      return {first, end, first, first, first, first, first, first};
    RowRun run{};
    // Beyond half a pixel's fade out of the shape, with its least rounded corners, nothing.
    std::tie(run.first, run.end) = WholeWithin(
        WhereInRounded(at, step, half + out, least + out, first, end - 1), -1, first, end);
    run.insideFirst = run.insideEnd = run.holeFirst = run.holeEnd = run.afterFirst = run.afterEnd =
        run.first;
    if (run.first >= run.end) return run;
    // Within half a pixel's fade inside it, with its most rounded corners, all; but where its
    // border's fade ends, nothing.
    const auto [insideFirst, insideEnd] = WholeWithin(
        WhereInRounded(at, step, half - in, largest - in, first, end - 1), 1, run.first, run.end);
    if (border == 0) {
      run.insideFirst = insideFirst;
      run.insideEnd = insideEnd;
      return run;
    }
    std::tie(run.holeFirst, run.holeEnd) = WholeWithin(
        WhereInRounded(at, step, half - in - border, largest - in - border, first, end - 1), 1,
        run.first, run.end);
    // The border covers all that lies inside, but beyond half a pixel's fade outside of where it
    // ends, with the least rounded corners: the shape as `EdgeCoverage` finds its hole, made
    // larger.
    const auto [holeFirst, holeEnd] = WholeWithin(
        WhereInRounded(at, step, half - border + out, least - border + out, first, end - 1), -1,
        run.first, run.end);
    run.insideEnd = std::max(insideFirst, std::min(insideEnd, holeFirst));
    run.insideFirst = insideFirst;
    run.afterFirst = std::max(holeEnd, insideFirst);
    run.afterEnd = std::max(run.afterFirst, insideEnd);
    return run;
  }

 private:
  const Plane& offsetX;
  const Plane& offsetY;
  DVec2 step;
  DVec2 half;
  double largest;
  double least;
  double border;
  bool usable = false;
  double out = 0;
  double in = 0;
};

/// As GL turns a colour into bytes: in single precision, to the nearest.
int ToByte(double value) {
  return static_cast<int>(std::clamp(static_cast<float>(value), 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// What a triangle of a shape without a picture gives each pixel that it covers, before blending:
/// the same in each frame that paints it, as the frames of a scene at rest paint the still shapes
/// around one that moves. Kept for triangles painted before, within a bound, and then blended from
/// what was kept rather than worked out again pixel by pixel.
class SourcedTriangles final {
 public:
  /// The still shapes about the changes of a screen at rest, as beside the activities window,
  /// whose panel and shadow are long, take more than 1 MB.
  static constexpr size_t kMostBytes = size_t{2} << 20;
  /// Of a triangle's box; larger ones are worked out each time.
  static constexpr int64_t kMostPixels = int64_t{1} << 15;

  /// Of a row of `Sourced::words`, a stretch of them: opaque ones, which are copied, or others,
  /// which are blended.
  struct Run {
    int x = 0;
    int count = 0;
    bool opaque = false;
  };

  struct Sourced {
    PixelRect box;
    /// Row after row of `box`, none where the triangle gives nothing.
    std::vector<uint32_t> words;
    /// Of each row, from left to right, the runs that hold all of its words that are not clear:
    /// those of row `y` from `firstRun[y]` up to `firstRun[y + 1]`, as `Keep` finds them.
    std::vector<Run> runs;
    std::vector<uint32_t> firstRun;
  };

  /// All that the words depend on, byte for byte, as `ListOnProcessor::KeyOf` writes it: the
  /// command's kind and paint, the size of what is painted, and of each corner its place and what
  /// the vertex gives it. With its hash, worked out once for all that is asked of it.
  struct Key {
    static constexpr size_t kBytes =
        sizeof(Command::kind) + sizeof(Paint::mode) + sizeof(Paint::additive) +
        sizeof(HeldPixels::width) + sizeof(HeldPixels::height) +
        3 * (sizeof(Corner) + sizeof(Vertex::color) + sizeof(Vertex::box) + sizeof(Vertex::radii) +
             sizeof(Vertex::edge));
    std::array<char, kBytes> bytes;
    size_t hash = 0;
  };

  const Sourced* Find(const Key& key) {
    const auto found = index.find(key);
    if (found == index.end()) return nullptr;
    used.splice(used.begin(), used, found->second);
    found->second->frame = frame;
    return &found->second->sourced;
  }

  /// Whether a triangle of this key was asked for in one of the few frames before this one, and is
  /// worth keeping. One that comes back only after longer, as those of a shape that pulses do after
  /// each round, would be let go of again before it did, and is worked out each time; as is one
  /// asked for only in this frame, if in several of its areas, as a ring that grows about a button
  /// is in those around its hole.
  bool SeenBefore(const Key& key) {
    constexpr size_t kMostSeen = 4096;
    constexpr uint64_t kMostFramesApart = 8;
    if (seen.size() >= kMostSeen) seen.clear();
    const auto [at, made] = seen.try_emplace(key.hash, frame);
    const uint64_t last = std::exchange(at->second, frame);
    return !made && last != frame && frame - last <= kMostFramesApart;
  }
  /// A frame begins.
  void NextFrame() { ++frame; }

  /// Whether the words of a triangle's box of this many pixels fit, once those that this frame
  /// has not asked for are let go of. Where all that the frames of a screen at rest ask for does
  /// not fit, as beside a window whose panel and shadow are long, the rest is worked out each time
  /// within what is painted, rather than each frame letting go of what the next asks for again and
  /// then working that out whole.
  bool HasRoomFor(int64_t pixels) const {
    size_t room = kMostBytes - std::min(bytes, kMostBytes);
    for (auto entry = used.rbegin(); entry != used.rend() && entry->frame != frame; ++entry)
      room += BytesOf(entry->sourced);
    return static_cast<size_t>(pixels) * sizeof(uint32_t) <= room;
  }

  const Sourced& Keep(const Key& key, Sourced sourced) {
    FindRuns(sourced);
    bytes += BytesOf(sourced);
    used.push_front({key, std::move(sourced), frame});
    index[key] = used.begin();
    while (bytes > kMostBytes && used.size() > 1 && used.back().frame != frame) {
      bytes -= BytesOf(used.back().sourced);
      index.erase(used.back().key);
      used.pop_back();
    }
    return used.front().sourced;
  }

  void Clear() {
    used.clear();
    index.clear();
    seen.clear();
    bytes = 0;
  }

 private:
  struct Entry {
    Key key;
    Sourced sourced;
    /// The last that asked for it.
    uint64_t frame = 0;
  };

  static size_t BytesOf(const Sourced& sourced) {
    return sourced.words.size() * sizeof(uint32_t) + sourced.runs.size() * sizeof(Run) +
           sourced.firstRun.size() * sizeof(uint32_t);
  }

  /// A stretch of clear words shorter than this is blended through, as is an opaque one: the
  /// stretches that a run is left or begun for cost more.
  static constexpr int kShortestClear = 4;
  static constexpr int kShortestOpaque = 8;

  static void FindRuns(Sourced& sourced) {
    const int width = sourced.box.width;
    sourced.runs.clear();
    sourced.firstRun.assign(1, 0);
    for (int y = 0; y < sourced.box.height; ++y) {
      const uint32_t* row = sourced.words.data() + static_cast<size_t>(y) * width;
      for (int x = 0;;) {
        while (x < width && row[x] == 0)
          ++x;
        if (x >= width) break;
        // Up to the next clear stretch that is long enough, or the row's end.
        int end = x + 1;
        int inked = end;
        while (end < width) {
          if (row[end] != 0) {
            inked = ++end;
            continue;
          }
          int clearEnd = end;
          while (clearEnd < width && row[clearEnd] == 0)
            ++clearEnd;
          if (clearEnd - end >= kShortestClear || clearEnd >= width) break;
          end = clearEnd;
        }
        AddRuns(row, x, inked, sourced.runs);
        x = inked;
      }
      sourced.firstRun.push_back(static_cast<uint32_t>(sourced.runs.size()));
    }
  }

  /// The words of `row` from `first` up to `end`, as runs: its opaque stretches that are long
  /// enough, and the rest between them.
  static void AddRuns(const uint32_t* row, int first, int end, std::vector<Run>& runs) {
    int blended = first;
    for (int x = first; x < end;) {
      if (row[x] >> 24 != 255) {
        ++x;
        continue;
      }
      int opaqueEnd = x;
      while (opaqueEnd < end && row[opaqueEnd] >> 24 == 255)
        ++opaqueEnd;
      if (opaqueEnd - x >= kShortestOpaque) {
        if (x > blended) runs.push_back({blended, x - blended, false});
        runs.push_back({x, opaqueEnd - x, true});
        blended = opaqueEnd;
      }
      x = opaqueEnd;
    }
    if (end > blended) runs.push_back({blended, end - blended, false});
  }

  std::list<Entry> used;
  struct ByHash {
    size_t operator()(const Key& key) const { return key.hash; }
  };
  struct SameBytes {
    bool operator()(const Key& one, const Key& other) const { return one.bytes == other.bytes; }
  };
  std::unordered_map<Key, std::list<Entry>::iterator, ByHash, SameBytes> index;
  /// The frame in which each key was last asked for.
  std::unordered_map<size_t, uint64_t> seen;
  uint64_t frame = 0;
  size_t bytes = 0;
};

SourcedTriangles& KeptSources() {
  static SourcedTriangles sources;
  return sources;
}

/// Of `sourced`, the part within `clip` over what `pixels` hold, as painting it blends each word.
void PaintSourced(const SourcedTriangles::Sourced& sourced, PixelRect clip,
                  const HeldPixels& pixels) {
  const PixelRect part = sourced.box.Intersection(clip).Intersection(pixels.Area());
  const int left = part.x - sourced.box.x;
  const int right = left + part.width;
  for (int y = part.y; y < part.y + part.height; ++y) {
    const int row = y - sourced.box.y;
    const uint32_t* words = sourced.words.data() + static_cast<size_t>(row) * sourced.box.width;
    auto* const into = reinterpret_cast<uint32_t*>(pixels.At(part.x, y));
    for (uint32_t index = sourced.firstRun[row]; index < sourced.firstRun[row + 1]; ++index) {
      const SourcedTriangles::Run& run = sourced.runs[index];
      const int first = std::max(run.x, left);
      const int end = std::min(run.x + run.count, right);
      if (first >= end) continue;
      const uint32_t* from = words + first;
      uint32_t* out = into + (first - left);
      const int count = end - first;
      if (run.opaque) {
        std::memcpy(out, from, static_cast<size_t>(count) * sizeof(uint32_t));
        continue;
      }
      int x = 0;
      for (; x + 2 <= count; x += 2) {
        const TwoWords pair = Loaded(from + x);
        if ((pair[0] | pair[1]) == 0) continue;
        Stored(Narrowed(Over(Widened(pair), Widened(Loaded(out + x)))), out + x);
      }
      if (x < count && from[x] != 0) out[x] = Over(from[x], out[x]);
    }
  }
}

/// Where software GL places a triangle's corners, in its steps of a pixel, and the pixels that it
/// may cover, with one around.
struct PlacedTriangle {
  std::array<Corner, 3> points;
  std::array<int64_t, 3> x;
  std::array<int64_t, 3> y;
  PixelRect box;
};

PlacedTriangle PlacedOf(const std::array<Corner, 3>& points) {
  PlacedTriangle placed;
  placed.points = points;
  for (int index = 0; index < 3; ++index) {
    placed.x[index] = Rounded(points[index].x * kSubpixel);
    placed.y[index] = Rounded(points[index].y * kSubpixel);
  }
  const int64_t left = std::min({placed.x[0], placed.x[1], placed.x[2]});
  const int64_t right = std::max({placed.x[0], placed.x[1], placed.x[2]});
  const int64_t low = std::min({placed.y[0], placed.y[1], placed.y[2]});
  const int64_t high = std::max({placed.y[0], placed.y[1], placed.y[2]});
  placed.box = {static_cast<int>(left / kSubpixel) - 1, static_cast<int>(low / kSubpixel) - 1,
                static_cast<int>((right - left) / kSubpixel) + 3,
                static_cast<int>((high - low) / kSubpixel) + 3};
  return placed;
}

}  // namespace

/// Of a list: where the corners of each triangle of its shapes fall on the screen, and the pixels
/// of each clip, the same for every area that a frame paints.
struct OverlayOnProcessor::List final {
  const DrawList* list = nullptr;
  std::vector<PlacedTriangle> triangles;
  /// Of each command, its first triangle, and after the last, the number of them.
  std::vector<size_t> firstTriangle;
  /// Of each command, the pixels that its triangles may cover, with one around.
  std::vector<PixelRect> reaches;
  std::vector<PixelRect> clips;
};

namespace {

/// Where GL puts a point of the list, in pixels of the screen.
Corner OnScreen(const View& view, const Vec3& position) {
  const Vec4 clip = view.worldToClip * Vec4(position, 1);
  const Vec2 flat = Vec2(clip) / clip.w;
  return {(flat.x * 0.5f + 0.5f) * view.viewport.width + view.viewport.x,
          (flat.y * 0.5f + 0.5f) * view.viewport.height + view.viewport.y};
}

/// Of a list of the overlay, as the last frame placed it, in its turn: the corners of each of its
/// triangles in the list's space, and where they fell.
struct PlacedBefore {
  std::vector<std::array<Vec3, 3>> corners;
  std::vector<PlacedTriangle> triangles;
};

/// The lists that the last frame placed, and the view that it placed them in.
struct OverlayPlacedBefore {
  Mat4 worldToClip{0};
  PixelRect viewport;
  std::vector<PlacedBefore> lists;
};

/// Whether two triangles' corners are the same bit for bit: word by word, in line, as each
/// triangle of every list is asked it in each frame.
bool SameCorners(const std::array<Vec3, 3>& one, const std::array<Vec3, 3>& other) {
  constexpr size_t kWords = sizeof one / sizeof(uint32_t);
  static_assert(kWords * sizeof(uint32_t) == sizeof one);
  std::array<uint32_t, kWords> first, second;
  std::memcpy(first.data(), &one, sizeof one);
  std::memcpy(second.data(), &other, sizeof other);
  uint32_t differing = 0;
  for (size_t word = 0; word < kWords; ++word)
    differing |= first[word] ^ second[word];
  return differing == 0;
}

/// Where a triangle of these corners falls: where it fell in the frame before if it had the same
/// corners there, as most of a still screen's have, and is then given them.
const PlacedTriangle& Placed(const View& view, const std::array<Vec3, 3>& corners,
                             PlacedBefore& before, size_t index, bool sameView) {
  if (sameView && index < before.corners.size() && SameCorners(before.corners[index], corners))
    return before.triangles[index];
  if (index >= before.corners.size()) {
    before.corners.resize(index + 1);
    before.triangles.resize(index + 1);
  }
  before.corners[index] = corners;
  before.triangles[index] = PlacedOf(
      {OnScreen(view, corners[0]), OnScreen(view, corners[1]), OnScreen(view, corners[2])});
  return before.triangles[index];
}

OverlayOnProcessor::List PlacedList(const View& view, const DrawList& list, PlacedBefore& before,
                                    bool sameView) {
  OverlayOnProcessor::List placed{&list};
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  // Room for all of them at once: a screen's lists hold many thousands of triangles.
  size_t triangles = 0;
  for (const Command& command : list.Commands()) {
    if (command.kind == Command::Kind::Plain || command.kind == Command::Kind::Rounded)
      triangles += static_cast<size_t>(std::max(command.indexCount, 0)) / 3;
  }
  placed.triangles.reserve(triangles);
  placed.firstTriangle.reserve(list.Commands().size() + 1);
  placed.reaches.reserve(list.Commands().size());
  for (const Command& command : list.Commands()) {
    placed.firstTriangle.push_back(placed.triangles.size());
    if (command.kind == Command::Kind::ClipRect) {
      std::vector<Vec3> points;
      for (int at = command.firstIndex; at < command.firstIndex + command.indexCount; ++at)
        points.push_back(vertices[indices[at]].position);
      placed.clips.push_back(Snapped(view.BoxAround(points)));
    }
    PixelRect reach;
    if (command.kind == Command::Kind::Plain || command.kind == Command::Kind::Rounded) {
      for (int at = command.firstIndex; at + 2 < command.firstIndex + command.indexCount; at += 3) {
        const std::array corners{vertices[indices[at]].position, vertices[indices[at + 1]].position,
                                 vertices[indices[at + 2]].position};
        placed.triangles.push_back(
            Placed(view, corners, before, placed.triangles.size(), sameView));
        reach = reach.Union(placed.triangles.back().box);
      }
    }
    placed.reaches.push_back(reach);
  }
  placed.firstTriangle.push_back(placed.triangles.size());
  before.corners.resize(placed.triangles.size());
  before.triangles.resize(placed.triangles.size());
  return placed;
}

/// An edge of a triangle, as it bounds the rows of pixels of a box: a pixel `x` from the box's
/// left of the row lies on its inner side where `at + x * stepX` reaches `least`, 0 or, where
/// the edge takes no ties, 1. Where `stepX` is not 0 that is on one side of the whole number
/// `floor((at - least) / |stepX|)`, which moves on from row to row by a whole number and a
/// remainder, with no division.
class RowEdge final {
 public:
  RowEdge() = default;
  RowEdge(int64_t stepX, int64_t stepY, int64_t at, bool takesTies)
      : side(stepX > 0   ? Side::Left
             : stepX < 0 ? Side::Right
                         : Side::Along),
        across(std::max<int64_t>(std::abs(stepX), 1)) {
    const int64_t above = at - (takesTies ? 0 : 1);
    whole = FloorDivided(above, across);
    rest = above - whole * across;
    wholeStep = FloorDivided(stepY, across);
    restStep = stepY - wholeStep * across;
  }

  /// Narrows the pixels of the row, from `first` to before `end`, to those on the inner side.
  void Bound(int left, int64_t& first, int64_t& end) const {
    switch (side) {
      case Side::Along:
        if (whole < 0) end = first;
        break;
      case Side::Left:
        first = std::max(first, left - whole);
        break;
      case Side::Right:
        end = std::min(end, left + whole + 1);
        break;
    }
  }

  /// On to the row above.
  void Next() {
    whole += wholeStep;
    rest += restStep;
    if (rest >= across) {
      rest -= across;
      ++whole;
    }
  }

 private:
  /// Where the pixels on its inner side lie along a row: from the whole number on, up to it, or
  /// all or none of them.
  enum class Side { Left, Right, Along };
  Side side = Side::Along;
  int64_t across = 1;
  int64_t whole = 0;
  int64_t rest = 0;
  int64_t wholeStep = 0;
  int64_t restStep = 0;
};

/// Of each byte, its share of 255.
constexpr std::array<double, 256> kShares = [] {
  std::array<double, 256> shares{};
  for (int value = 0; value < 256; ++value)
    shares[value] = value / 255.0;
  return shares;
}();

class ListOnProcessor final {
 public:
  ListOnProcessor(const OverlayOnProcessor::List& placed, PixelRect area, const HeldPixels& pixels,
                  ReadBack& back)
      : placed(placed), list(*placed.list), pixels(pixels), back(back), clips{area} {}

  void Paint() {
    size_t clip = 0;
    const auto& commands = list.Commands();
    for (size_t index = 0; index < commands.size(); ++index) {
      const Command& command = commands[index];
      switch (command.kind) {
        case Command::Kind::Plain:
        case Command::Kind::Rounded:
          Draw(command, index);
          break;
        case Command::Kind::ClipRect:
          clips.push_back(clips.back().Intersection(placed.clips[clip++]));
          break;
        case Command::Kind::PopClip:
          if (clips.size() > 1) clips.pop_back();
          break;
        case Command::Kind::BeginMask:
        case Command::Kind::EndMask:
          break;
      }
    }
  }

 private:
  void Draw(const Command& command, size_t index) {
    const PixelRect clip = clips.back();
    // Most commands of a list lie away from the area, with all of their triangles.
    if (clip.IsEmpty() || command.indexCount < 3 ||
        placed.reaches[index].Intersection(clip).IsEmpty())
      return;
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    size_t triangle = placed.firstTriangle[index];
    for (int at = command.firstIndex; at + 2 < command.firstIndex + command.indexCount; at += 3) {
      const PlacedTriangle& onScreen = placed.triangles[triangle++];
      // Most of a list lies away from the area.
      if (onScreen.box.Intersection(clip).IsEmpty()) continue;
      DrawTriangle(command,
                   {&vertices[indices[at]], &vertices[indices[at + 1]], &vertices[indices[at + 2]]},
                   onScreen, clip);
    }
  }

  void DrawTriangle(const Command& command, std::array<const Vertex*, 3> corners,
                    const PlacedTriangle& triangle, PixelRect clip) {
    const std::array<Corner, 3>& points = triangle.points;
    // A rounded shape works out each pixel at its edges, and each row's stretches: a still one is
    // kept from a frame before.
    const PixelRect whole = triangle.box.Intersection(pixels.Area());
    if (command.kind == Command::Kind::Rounded && !command.paint.texture &&
        !whole.Intersection(clip).IsEmpty() && AreaOf(whole) <= SourcedTriangles::kMostPixels) {
      SourcedTriangles& sources = KeptSources();
      const SourcedTriangles::Key key = KeyOf(command, corners, points);
      const SourcedTriangles::Sourced* sourced = sources.Find(key);
      if (!sourced && sources.SeenBefore(key) && sources.HasRoomFor(AreaOf(whole))) {
        SourcedTriangles::Sourced made{whole, std::vector<uint32_t>(AreaOf(whole))};
        // Painted over nothing, each pixel takes what the triangle gives it.
        const auto words = reinterpret_cast<uintptr_t>(made.words.data());
        const ptrdiff_t step = ptrdiff_t{whole.width} * 4;
        const HeldPixels into{
            reinterpret_cast<uint8_t*>(words - whole.y * step - ptrdiff_t{whole.x} * 4), step,
            pixels.width, pixels.height};
        PaintTriangle(command, corners, points, triangle, pixels.Area(), into);
        sourced = &sources.Keep(key, std::move(made));
      }
      if (sourced) {
        PaintSourced(*sourced, clip, pixels);
        return;
      }
    }
    PaintTriangle(command, corners, points, triangle, clip, pixels);
  }

  /// All that painting a triangle of a shape without a picture depends on.
  SourcedTriangles::Key KeyOf(const Command& command, std::array<const Vertex*, 3> corners,
                              const std::array<Corner, 3>& points) const {
    SourcedTriangles::Key key;
    size_t at = 0;
    const auto add = [&](const auto& value) {
      std::memcpy(key.bytes.data() + at, &value, sizeof value);
      at += sizeof value;
    };
    add(command.kind);
    add(command.paint.mode);
    add(command.paint.additive);
    add(pixels.width);
    add(pixels.height);
    for (int index = 0; index < 3; ++index) {
      add(points[index]);
      const Vertex& corner = *corners[index];
      add(corner.color);
      add(corner.box);
      add(corner.radii);
      add(corner.edge);
    }
    key.hash = std::hash<std::string_view>{}({key.bytes.data(), key.bytes.size()});
    return key;
  }

  void PaintTriangle(const Command& command, std::array<const Vertex*, 3> corners,
                     const std::array<Corner, 3>& points, const PlacedTriangle& placed,
                     PixelRect clip, const HeldPixels& pixels) {
    const std::array<int64_t, 3>& fixedX = placed.x;
    const std::array<int64_t, 3>& fixedY = placed.y;
    int64_t area = (fixedX[1] - fixedX[0]) * (fixedY[2] - fixedY[0]) -
                   (fixedX[2] - fixedX[0]) * (fixedY[1] - fixedY[0]);
    if (area == 0) return;
    std::array<int, 3> order{0, 1, 2};
    if (area < 0) std::swap(order[1], order[2]);
    const PixelRect box = placed.box.Intersection(clip).Intersection(pixels.Area());
    if (box.IsEmpty()) return;
    const int64_t startX = int64_t{box.x} * kSubpixel + kSubpixel / 2;
    const int64_t startY = int64_t{box.y} * kSubpixel + kSubpixel / 2;
    // Each edge from one corner to the next, anticlockwise: a pixel's centre is in when it lies on
    // the inner side of all three, or on an edge that is a left one or the bottom one.
    std::array<RowEdge, 3> edges;
    for (int index = 0; index < 3; ++index) {
      const int from = order[index];
      const int to = order[(index + 1) % 3];
      const int64_t dx = fixedX[to] - fixedX[from];
      const int64_t dy = fixedY[to] - fixedY[from];
      // On the inner side, to the left of the way from `from` to `to`.
      edges[index] = RowEdge(-dy * kSubpixel, dx * kSubpixel,
                             dx * (startY - fixedY[from]) - dy * (startX - fixedX[from]),
                             dy < 0 || (dy == 0 && dx > 0));
    }

    const std::array<double, 3> none{};
    const auto plane = [&](auto value) {
      std::array<double, 3> values;
      for (int index = 0; index < 3; ++index)
        values[index] = value(*corners[index]);
      return values == none ? Plane{} : PlaneThrough(points, values);
    };
    const Plane s = plane([](const Vertex& v) { return double(v.uv.x); });
    const Plane t = plane([](const Vertex& v) { return double(v.uv.y); });
    const Plane tintB = plane([](const Vertex& v) { return double(v.color.b * v.color.a); });
    const Plane tintG = plane([](const Vertex& v) { return double(v.color.g * v.color.a); });
    const Plane tintR = plane([](const Vertex& v) { return double(v.color.r * v.color.a); });
    const Plane tintA = plane([](const Vertex& v) { return double(v.color.a); });
    const bool rounded = command.kind == Command::Kind::Rounded;
    const Plane offsetX =
        rounded ? plane([](const Vertex& v) { return double(v.box.x); }) : Plane{};
    const Plane offsetY =
        rounded ? plane([](const Vertex& v) { return double(v.box.y); }) : Plane{};
    // Of the last corner, as GL takes flat values.
    const Vertex& last = *corners[2];
    const Vec4 shape(last.box.z, last.box.w, last.edge.x, last.edge.y);
    const float widest = std::max(
        shape.w, static_cast<float>(std::sqrt(offsetX.dx * offsetX.dx + offsetY.dx * offsetY.dx +
                                              offsetX.dy * offsetX.dy + offsetY.dy * offsetY.dy)));
    const EdgeCoverage coverageAt(last.radii, shape, offsetX, offsetY, widest);
    const RoundedRows rows(offsetX, offsetY, last.radii, shape, widest);

    const Texture* picture = command.paint.texture.Get();
    std::optional<Sampler> sampler;
    if (picture) sampler.emplace(*picture, s, t, box, back);
    const PaintMode mode = command.paint.mode;
    const bool additive = command.paint.additive;

    const bool constantTint = tintB.dx == 0 && tintB.dy == 0 && tintG.dx == 0 && tintG.dy == 0 &&
                              tintR.dx == 0 && tintR.dy == 0 && tintA.dx == 0 && tintA.dy == 0;
    const bool tintOfOne =
        constantTint && tintB.at == 1 && tintG.at == 1 && tintR.at == 1 && tintA.at == 1;
    // A picture as it is, as most are shown: its texels are the colours that GL blends.
    const bool pictureAsItIs = sampler && mode == PaintMode::Normal && !additive && tintOfOne;
    const bool asItIs = pictureAsItIs && !rounded;
    // Along a row in steps of 2^-16 of the grid, from `x`, which rounds as sampling each pixel
    // would.
    // A pixel's steps along a row are the same for all of them.
    const double across = 256.0 * 65536;
    const int64_t stepU = sampler ? Rounded(s.dx * sampler->Width() * across) : 0;
    const int64_t stepV = sampler ? Rounded(t.dx * sampler->Height() * across) : 0;
    const auto paintRow = [&](int x, double centreY, uint32_t* out, int count) {
      const double atS = s.At(x + 0.5, centreY);
      const double atT = t.At(x + 0.5, centreY);
      if (!sampler->Smooth() || !(std::abs(atS) < kFarthest) || !(std::abs(atT) < kFarthest))
        return false;
      const int64_t u = Rounded((atS * sampler->Width() * 256 - 128) * 65536);
      const int64_t v = Rounded((atT * sampler->Height() * 256 - 128) * 65536);
      sampler->PaintRow(u, v, stepU, stepV, out, count);
      return true;
    };
    // What a pixel is given of the shade that its texel gives, where the shape covers `coverage` of
    // it.
    const auto shaded = [&](double centreX, double centreY, Shade shade, double coverage)
                            __attribute__((always_inline)) -> uint32_t {
      if (mode == PaintMode::Grey) {
        const double grey = shade.r * 0.299 + shade.g * 0.587 + shade.b * 0.114;
        shade.r = shade.g = shade.b = grey;
      } else if (mode == PaintMode::Silhouette) {
        shade.r = shade.g = shade.b = shade.a;
      }
      // Times 1, or all of the coverage, each is as it was.
      if (!constantTint) {
        shade = {shade.b * tintB.At(centreX, centreY), shade.g * tintG.At(centreX, centreY),
                 shade.r * tintR.At(centreX, centreY), shade.a * tintA.At(centreX, centreY)};
      } else if (!tintOfOne) {
        shade = {shade.b * tintB.at, shade.g * tintG.at, shade.r * tintR.at, shade.a * tintA.at};
      }
      if (coverage != 1)
        shade = {shade.b * coverage, shade.g * coverage, shade.r * coverage, shade.a * coverage};
      return Word(ToByte(shade.b), ToByte(shade.g), ToByte(shade.r),
                  additive ? 0 : ToByte(shade.a));
    };
    // What the pixel at `x` of the row at `centreY` is given, or 0 where nothing; `inside` where a
    // rounded shape covers all of it. Where nothing comes of it, the rest is not worked out.
    const auto sourceAt = [&](int x, double centreY, double atS, double atT, bool inside)
                              __attribute__((always_inline)) -> uint32_t {
      Shade shade{1, 1, 1, 1};
      if (sampler) {
        const uint32_t texel = sampler->Sample(atS, atT);
        if (texel == 0 && !additive) return 0;
        shade = {kShares[texel & 0xff], kShares[texel >> 8 & 0xff], kShares[texel >> 16 & 0xff],
                 kShares[texel >> 24]};
      }
      const double centreX = x + 0.5;
      double coverage = 1;
      if (rounded && !inside) {
        coverage = coverageAt.At(offsetX.At(centreX, centreY), offsetY.At(centreX, centreY));
        if (coverage <= 0) return 0;
      }
      return shaded(centreX, centreY, shade, coverage);
    };
    // Without a picture, and in one colour, a shape gives all that it covers whole the same.
    const bool plain = !sampler && constantTint;
    std::optional<uint32_t> plainInside;
    const auto nextRow = [&] {
      for (RowEdge& edge : edges)
        edge.Next();
    };
    for (int y = box.y; y < box.y + box.height; ++y, nextRow()) {
      // The pixels of the row within all three edges.
      int64_t from = box.x;
      int64_t to = box.x + box.width;
      for (const RowEdge& edge : edges)
        edge.Bound(box.x, from, to);
      if (from >= to) continue;
      const int first = static_cast<int>(from);
      const int end = static_cast<int>(to);
      auto* out = reinterpret_cast<uint32_t*>(pixels.At(first, y));
      const double centreY = y + 0.5;
      double atS = s.At(first + 0.5, centreY);
      double atT = t.At(first + 0.5, centreY);
      if (asItIs && paintRow(first, centreY, out, end - first)) continue;
      if (asItIs) {
        for (int x = first; x < end; ++x, ++out, atS += s.dx, atT += t.dx) {
          const uint32_t texel = sampler->Sample(atS, atT);
          if (texel != 0) *out = Over(texel, *out);
        }
        continue;
      }
      // What is not rounded covers all of its pixels. A few pixels of a rounded shape, as a thin
      // edge's are, are each worked out in less time than where the shape covers them.
      constexpr int kFewPixels = 8;
      RowRun run{first, end, first, end, first, first, first, first};
      if (rounded && end - first <= kFewPixels) run.insideEnd = first;
      if (rounded && end - first > kFewPixels) run = rows.Along(centreY, first, end);
      for (int x = first; x < run.end;) {
        if (x < run.first || (x >= run.holeFirst && x < run.holeEnd)) {
          const int passed = (x < run.first ? run.first : run.holeEnd) - x;
          // Without a picture, nothing carried along the row depends on the pixels passed over.
          for (int step = 0; sampler && step < passed; ++step) {
            atS += s.dx;
            atT += t.dx;
          }
          x += passed;
          out += passed;
          continue;
        }
        const std::optional<int> insideUntil = run.InsideUntil(x);
        if (!insideUntil) {
          // At the edge, up to where a stretch that the row passes over or covers whole begins.
          int edgeEnd = run.end;
          for (const auto [from, to] :
               {std::pair(run.holeFirst, run.holeEnd), std::pair(run.insideFirst, run.insideEnd),
                std::pair(run.afterFirst, run.afterEnd)}) {
            if (from > x && from < to) edgeEnd = std::min(edgeEnd, from);
          }
          // The edges of a picture shown as a rounded shape mostly fall where it is clear, as
          // around a figure: there each pixel is given nothing, and is not worked out.
          if (sampler && !additive) {
            double lastS = atS;
            double lastT = atT;
            for (int step = x + 1; step < edgeEnd; ++step) {
              lastS += s.dx;
              lastT += t.dx;
            }
            if (sampler->ClearBetween(atS, atT, lastS, lastT)) {
              out += edgeEnd - x;
              x = edgeEnd;
              atS = lastS + s.dx;
              atT = lastT + t.dx;
              continue;
            }
          }
#if defined(__x86_64__)
          if (plain && WideRowsHere()) {
            // Of one colour, what decides a pixel at the edge is its coverage: eight at a time.
            alignas(32) std::array<float, 8> coverage;
            for (; x < edgeEnd; x += 8, out += 8) {
              coverageAt.AtEight(offsetX, offsetY, x, centreY, coverage.data());
              for (int at = 0; at < std::min(8, edgeEnd - x); ++at) {
                if (!(coverage[at] > 0)) continue;
                const uint32_t source =
                    shaded(x + at + 0.5, centreY, Shade{1, 1, 1, 1}, coverage[at]);
                if (source != 0) out[at] = Over(source, out[at]);
              }
            }
            out -= x - edgeEnd;
            x = edgeEnd;
            continue;
          }
#endif
          for (; x < edgeEnd; ++x, ++out, atS += s.dx, atT += t.dx) {
            const uint32_t source = sourceAt(x, centreY, atS, atT, false);
            if (source != 0) *out = Over(source, *out);
          }
          continue;
        }
        const int count = *insideUntil - x;
        if (plain) {
          // The same colour over all of the stretch of the row that it covers whole.
          if (!plainInside) plainInside = sourceAt(x, centreY, atS, atT, true);
          OverAll(*plainInside, out, count);
          x += count;
          out += count;
          continue;
        }
        // Where it covers all, a picture as it is shows its texels, as a row of one does.
        if (pictureAsItIs && paintRow(x, centreY, out, count)) {
          x += count;
          out += count;
          atS = s.At(x - 1 + 0.5, centreY) + s.dx;
          atT = t.At(x - 1 + 0.5, centreY) + t.dx;
          continue;
        }
        if (pictureAsItIs) {
          // Where its row cannot be painted from here, this pixel alone.
          const uint32_t source = sourceAt(x, centreY, atS, atT, true);
          if (source != 0) *out = Over(source, *out);
          ++x;
          ++out;
          atS += s.dx;
          atT += t.dx;
          continue;
        }
        // Up to the stretch's end, or the hole's beginning.
        int insideEnd = *insideUntil;
        if (run.holeFirst > x && run.holeFirst < run.holeEnd)
          insideEnd = std::min(insideEnd, run.holeFirst);
        for (; x < insideEnd; ++x, ++out, atS += s.dx, atT += t.dx) {
          const uint32_t source = sourceAt(x, centreY, atS, atT, true);
          if (source != 0) *out = Over(source, *out);
        }
      }
    }
  }

  const OverlayOnProcessor::List& placed;
  const DrawList& list;
  const HeldPixels& pixels;
  ReadBack& back;
  std::vector<PixelRect> clips;
};

}  // namespace

namespace {

/// Each kind of command that the processor paints as GL would, by what it is and by each field of
/// its paint: anything that these do not name, GL draws. A field that `Paint` gains is unknown
/// here until it is named, and `Paint` must then hold no more than these know of.
constexpr std::array kShapesOnProcessor{Command::Kind::Plain, Command::Kind::Rounded};
/// Upright clips with square corners, which cut the shapes between them.
constexpr std::array kClipsOnProcessor{Command::Kind::ClipRect, Command::Kind::PopClip};
constexpr std::array kModesOnProcessor{PaintMode::Normal, PaintMode::Grey, PaintMode::Silhouette};
/// Glyphs only where they have no levels: those of text in 3D are sampled between them.
constexpr std::array kPicturesOnProcessor{Texture::Format::Rgba, Texture::Format::Alpha,
                                          Texture::Format::RenderTarget};

struct PaintKnownOnProcessor {
  Asset<Texture> texture;
  PaintMode mode = PaintMode::Normal;
  bool additive = false;
  Asset<Material> effect;
};
static_assert(sizeof(Paint) == sizeof(PaintKnownOnProcessor),
              "Paint has a field that the processor does not know: name how it paints it");

template <class Name, size_t kCount>
constexpr bool Named(const std::array<Name, kCount>& names, Name name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

bool PaintsOnProcessor(const Command& command) {
  if (Named(kClipsOnProcessor, command.kind)) return true;
  if (!Named(kShapesOnProcessor, command.kind)) return false;
  const Paint& paint = command.paint;
  // A special effect is a program of GL's.
  if (paint.effect || !Named(kModesOnProcessor, paint.mode)) return false;
  const Texture* picture = paint.texture.Get();
  if (!picture) return true;
  if (!Named(kPicturesOnProcessor, picture->GetFormat())) return false;
  // Its pixels must be at hand: those of one that only the GPU holds, or that is still to be
  // decoded, would be decoded on the game's thread, in the frame.
  if (!picture->Ready()) return false;
  return picture->GetFormat() != Texture::Format::Alpha || !picture->mipmaps;
}

OverlayOnProcessor::OverlayOnProcessor(const View& view, const RenderQueue& overlay) {
  KeptSources().NextFrame();
  std::vector<const RenderQueue::ListItem*> turns;
  for (const auto& item : overlay.Lists())
    turns.push_back(&item);
  std::ranges::stable_sort(turns, {}, [](const RenderQueue::ListItem* item) {
    return std::pair(item->order.sortingOrder, item->order.queue);
  });
  static OverlayPlacedBefore before;
  const bool sameView = std::memcmp(&before.worldToClip, &view.worldToClip, sizeof(Mat4)) == 0 &&
                        before.viewport == view.viewport;
  before.worldToClip = view.worldToClip;
  before.viewport = view.viewport;
  before.lists.resize(turns.size());
  lists.reserve(turns.size());
  for (size_t turn = 0; turn < turns.size(); ++turn)
    lists.push_back(PlacedList(view, turns[turn]->list, before.lists[turn], sameView));
}

OverlayOnProcessor::~OverlayOnProcessor() = default;
OverlayOnProcessor::OverlayOnProcessor(OverlayOnProcessor&&) noexcept = default;

void OverlayOnProcessor::Paint(PixelRect area, const HeldPixels& pixels) const {
  // What GL draws is as it was throughout.
  ReadBack back;
  for (const List& list : lists)
    ListOnProcessor(list, area, pixels, back).Paint();
  back.Done();
}

void PaintOverlayOnProcessor(const View& view, const RenderQueue& overlay, PixelRect area,
                             const HeldPixels& pixels) {
  OverlayOnProcessor(view, overlay).Paint(area, pixels);
}

void FillOnProcessor(PixelRect area, Color color, const HeldPixels& pixels) {
  const std::array<uint8_t, 4> bytes{static_cast<uint8_t>(ToByte(color.b)),
                                     static_cast<uint8_t>(ToByte(color.g)),
                                     static_cast<uint8_t>(ToByte(color.r)), 255};
  for (int y = area.y; y < area.y + area.height; ++y) {
    uint8_t* out = pixels.At(area.x, y);
    for (int x = 0; x < area.width; ++x, out += 4)
      std::copy(bytes.begin(), bytes.end(), out);
  }
}

namespace {

#if defined(__x86_64__)
/// Of `PaintLayerOnProcessor`, a row of `count` words of the layer from `from` on over the pixels
/// from `out` on, eight at a time, where `WideRowsHere`: the clear ones leave the pixels as they
/// are, the opaque ones take their place.
__attribute__((target("avx2"))) void LayerRowWide(const uint32_t* from, uint32_t* out, int count) {
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const __m256i each = EightAt(from + x);
    if (_mm256_testz_si256(each, each)) continue;
    auto* at = reinterpret_cast<__m256i*>(out + x);
    _mm256_storeu_si256(
        at, _mm256_testc_si256(each, opaque) ? each : OverWide(each, _mm256_loadu_si256(at)));
  }
  for (; x < count; ++x) {
    if (from[x] != 0) out[x] = Over(from[x], out[x]);
  }
}

#endif

}  // namespace

void PaintLayerOnProcessor(const HeldPixels& layer, PixelRect area, const HeldPixels& pixels) {
  area = area.Intersection(layer.Area()).Intersection(pixels.Area());
  [[maybe_unused]] const bool wide = WideRowsHere();
  for (int y = area.y; y < area.y + area.height; ++y) {
    const auto* from = reinterpret_cast<const uint32_t*>(layer.At(area.x, y));
    auto* out = reinterpret_cast<uint32_t*>(pixels.At(area.x, y));
#if defined(__x86_64__)
    if (wide) {
      LayerRowWide(from, out, area.width);
      continue;
    }
#endif
    int x = 0;
    for (; x + 2 <= area.width; x += 2) {
      const TwoWords each = Loaded(from + x);
      if ((each[0] | each[1]) == 0) continue;
      Stored(Narrowed(Over(Widened(each), Widened(Loaded(out + x)))), out + x);
    }
    if (x < area.width && from[x] != 0) out[x] = Over(from[x], out[x]);
  }
}

bool PaintsBackdropFromItsPixels(const Texture& picture) {
  return picture.GetFormat() == Texture::Format::Rgba &&
         picture.filter == Texture::Filter::Smooth && !picture.mipmaps && !picture.onlyDrawn &&
         picture.Ready();
}

RowSteps BackdropRowSteps(const Texture& picture, PixelRect viewport, int x, int y) {
  // As `PaintBackground` has GL cover the viewport: in its floats, the part of the picture shown.
  const Vec2 ratio = Vec2(viewport.width, viewport.height) / picture.Size();
  const Vec2 shown = ratio / std::max(ratio.x, ratio.y);
  const Vec2 from = 0.5f - shown * 0.5f;
  const double width = picture.Width();
  const double height = picture.Height();
  const double perPixelS = static_cast<double>(shown.x) / viewport.width;
  const double perPixelT = static_cast<double>(shown.y) / viewport.height;
  const double atS = from.x + (x - viewport.x + 0.5) * perPixelS;
  const double atT = from.y + (y - viewport.y + 0.5) * perPixelT;
  return {.u = Rounded((atS * width * 256 - 128) * 65536),
          .v = Rounded((atT * height * 256 - 128) * 65536),
          .stepU = Rounded(perPixelS * width * 256 * 65536),
          .stepV = 0};
}

namespace {

/// A row of texels filtered across, as `SampleAt` does first, for each pixel of a row that
/// samples them: the texels at `lefts` and `rights` of each, made opaque, mixed by its weight of
/// the right one. GL's backdrop shows the colours as they are, with alpha made whole after sampling
/// them.
void MixedAcross(const uint32_t* texels, std::span<const int> lefts, std::span<const int> rights,
                 std::span<const uint16_t> weights, uint32_t* out) {
  constexpr uint32_t kOpaque = 0xff000000u;
  const size_t count = lefts.size();
  size_t x = 0;
  for (; x + 2 <= count; x += 2) {
    const TwoWords left = TwoWords{texels[lefts[x]], texels[lefts[x + 1]]} | kOpaque;
    const TwoWords right = TwoWords{texels[rights[x]], texels[rights[x + 1]]} | kOpaque;
    const TwoWords weight{weights[x], weights[x + 1]};
    Stored(Narrowed(Mixed(Widened(left), Widened(right), Spread(weight))), out + x);
  }
  for (; x < count; ++x) {
    const TwoWords left{texels[lefts[x]] | kOpaque, 0};
    const TwoWords right{texels[rights[x]] | kOpaque, 0};
    out[x] = Narrowed(Mixed(Widened(left), Widened(right), Spread(TwoWords{weights[x], 0})))[0];
  }
}

/// Eight pixels of channels in lanes of 16 bits.
using WideLanes = uint16_t __attribute__((ext_vector_type(32)));
using EightWords = uint32_t __attribute__((ext_vector_type(8)));
using ThirtyTwoBytes = uint8_t __attribute__((ext_vector_type(32)));

/// Two rows mixed across, filtered up with the weight `up` of the upper, into `out`, red and blue
/// changing places: the pixels, as `SampleAt` gives them. Eight at a time, in the compiler's vector
/// types, which the wide way lowers to instructions of 256 bits.
__attribute__((always_inline)) inline void MixedUpRow(const uint32_t* lower, const uint32_t* upper,
                                                      uint32_t up, uint32_t* out, int count) {
  const WideLanes weight(static_cast<uint16_t>(up));
  const WideLanes keep(static_cast<uint16_t>(256 - up));
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    ThirtyTwoBytes low, high;
    std::memcpy(&low, lower + x, sizeof low);
    std::memcpy(&high, upper + x, sizeof high);
    const WideLanes mixed = (__builtin_convertvector(low, WideLanes) * keep +
                             __builtin_convertvector(high, WideLanes) * weight + 128) >>
                            8;
    const ThirtyTwoBytes bytes = __builtin_convertvector(
        __builtin_shufflevector(mixed, mixed, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,
                                18, 17, 16, 19, 22, 21, 20, 23, 26, 25, 24, 27, 30, 29, 28, 31),
        ThirtyTwoBytes);
    std::memcpy(out + x, &bytes, sizeof bytes);
  }
  const Lanes two(static_cast<uint16_t>(up));
  for (; x < count; ++x) {
    const Lanes mixed = Mixed(Widened(TwoWords{lower[x], 0}), Widened(TwoWords{upper[x], 0}), two);
    out[x] = Narrowed(__builtin_shufflevector(mixed, mixed, 2, 1, 0, 3, 6, 5, 4, 7))[0];
  }
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void MixedUpWide(const uint32_t* lower, const uint32_t* upper,
                                                 uint32_t up, uint32_t* out, int count) {
  MixedUpRow(lower, upper, up, out, count);
}
#endif

void MixedUp(const uint32_t* lower, const uint32_t* upper, uint32_t up, uint32_t* out, int count) {
#if defined(__x86_64__)
  if (WideRowsHere()) return MixedUpWide(lower, upper, up, out, count);
#endif
  MixedUpRow(lower, upper, up, out, count);
}

}  // namespace

void PaintBackdropOnProcessor(const Texture& picture, PixelRect viewport, PixelRect area,
                              const HeldPixels& pixels) {
  area = area.Intersection(viewport);
  if (area.IsEmpty()) return;
  static_assert(sizeof(Pixel) == sizeof(uint32_t));
  const auto* words = reinterpret_cast<const uint32_t*>(picture.Pixels().data());
  const int width = picture.Width();
  const int height = picture.Height();
  // Upright, every row samples the same columns with the same weights: they are worked out once,
  // and each row of texels is filtered across once for all the rows of pixels that sample it,
  // which then only mix two such rows. The very bytes of sampling each pixel on its own.
  const RowSteps steps = BackdropRowSteps(picture, viewport, area.x, area.y);
  const auto point = [](int64_t at) { return static_cast<int>((at + 32768) >> 16); };
  thread_local std::vector<int> lefts;
  thread_local std::vector<int> rights;
  thread_local std::vector<uint16_t> weights;
  thread_local std::vector<uint32_t> across[2];
  lefts.resize(area.width);
  rights.resize(area.width);
  weights.resize(area.width);
  for (int x = 0; x < area.width; ++x) {
    const int at = point(steps.u + x * steps.stepU);
    // Beyond the picture's edges, its last texels stand for those beyond.
    lefts[x] = std::clamp(at >> 8, 0, width - 1);
    rights[x] = std::clamp((at >> 8) + 1, 0, width - 1);
    weights[x] = static_cast<uint16_t>(at & 0xff);
  }
  for (auto& row : across)
    row.resize(area.width);
  int heldRows[2] = {-1, -1};
  const auto acrossOf = [&](int row) -> const uint32_t* {
    row = std::clamp(row, 0, height - 1);
    for (int slot = 0; slot < 2; ++slot) {
      if (heldRows[slot] == row) return across[slot].data();
    }
    // The rows go up: the lower of the two held is the one no longer wanted.
    const int slot = heldRows[0] < heldRows[1] ? 0 : 1;
    MixedAcross(words + static_cast<size_t>(row) * width, lefts, rights, weights,
                across[slot].data());
    heldRows[slot] = row;
    return across[slot].data();
  };
  for (int y = area.y; y < area.y + area.height; ++y) {
    const int at = point(BackdropRowSteps(picture, viewport, area.x, y).v);
    const int row = at >> 8;
    const uint32_t* lower = acrossOf(row);
    const uint32_t* upper = acrossOf(row + 1);
    MixedUp(lower, upper, static_cast<uint32_t>(at & 0xff),
            reinterpret_cast<uint32_t*>(pixels.At(area.x, y)), area.width);
  }
}

bool PaintsWideRows() {
  return WideRowsHere();
}

void PaintSmoothRow(SmoothRows way, const Texture& texture, const uint32_t* words, PixelRect read,
                    bool redFirst, const RowSteps& steps, uint32_t* out, int count) {
  if (!WideRowsHere()) way = SmoothRows::Plain;
  const Sampler sampler(texture, words, read, redFirst);
  sampler.PaintRow(way, steps.u, steps.v, steps.stepU, steps.stepV, out, count);
}

void LetGoOfKeptOnProcessor() {
  KeptLevels().Clear();
  KeptSources().Clear();
}

}  // namespace brinko::gl

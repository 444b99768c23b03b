/*
 * Paints a background chosen by the seed and height, and returns an ink for the caller's own use.
 * DrawPattern fills the paper, scatters pale washes that may overlap, then packs dark shapes into
 * free spots. One Dice supplies the random choices, so the order and number of its draws are part
 * of the result: adding, dropping or moving one changes what follows for an existing seed.
 */
#include "tools/pack/targets/pattern.h"

#include <cairo.h>

#include <random>

namespace brinko::pack {
namespace {

constexpr uint32_t kPapers[] = {0xFFF3C4, 0xDFF5FF, 0xE3F9D9, 0xFFE5EC, 0xEFE6FF, 0xFFE8D1};
constexpr uint32_t kWashes[] = {0xFFD95A, 0x9BE0F7, 0xB4EB8F, 0xFFB8CB, 0xFFFFFF, 0xFFC58A};
/// All are dark to a camera that sees no colour.
constexpr uint32_t kInks[] = {0x24306E, 0xC81E45, 0x0B6E4F, 0x6A2C91, 0x1259B8, 0xB8400B, 0x085F73};

/// The standard's distributions differ between libraries, and a printed target must never change.
class Dice final {
 public:
  // The standard fixes the numbers that seed_seq and mt19937 give, which it does not do for
  // distributions.
  explicit Dice(std::string_view seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    engine.seed(sequence);
  }

  // The shift leaves 24 bits, which a float holds exactly, so the fraction runs from 0 to just
  // below 1.
  float Between(float low, float high) { return low + (high - low) * (engine() >> 8) / (1 << 24); }
  int Below(int top) { return engine() % top; }
  Color Of(std::span<const uint32_t> colors) { return Color::Hex(colors[Below(colors.size())]); }

 private:
  std::mt19937 engine;
};

void Paint(Color color, cairo_t* pen) {
  cairo_set_source_rgb(pen, color.r, color.g, color.b);
  // Filling also clears the path, so the next shape starts a new one.
  cairo_fill(pen);
}

// Each shape lies within the circle of radius 1.

void Star(Dice& dice, cairo_t* pen) {
  const int corners = 2 * (3 + dice.Below(3));
  for (int index = 0; index < corners; ++index) {
    const float angle = 2 * kPi * index / corners;
    const float radius = index % 2 ? dice.Between(0.4f, 0.55f) : dice.Between(0.9f, 1.15f);
    cairo_line_to(pen, radius * std::cos(angle), radius * std::sin(angle));
  }
}

void Shard(Dice& dice, cairo_t* pen) {
  const int corners = 3 + dice.Below(2);
  for (int index = 0; index < corners; ++index) {
    // The jitter is at most a fifth of a step, so neighbouring corners keep their order.
    const float angle = 2 * kPi * (index + dice.Between(-0.2f, 0.2f)) / corners;
    cairo_line_to(pen, std::cos(angle), std::sin(angle));
  }
}

void Slice(Dice& dice, cairo_t* pen) {
  cairo_move_to(pen, 0, 0);
  cairo_arc(pen, 0, 0, 0.9, 0, dice.Between(3, 5.2f));
}

void Arch(Dice& dice, cairo_t* pen) {
  const float sweep = dice.Between(2.8f, 5);
  cairo_arc(pen, 0, 0, 0.95, 0, sweep);
  cairo_arc_negative(pen, 0, 0, 0.42, sweep, 0);
}

void Blocks(Dice& dice, cairo_t* pen) {
  constexpr float kSide = 0.52f;
  // Bit 4 is the centre cell and bits 1, 3, 5 and 7 its side neighbours, so at least two joined
  // cells are filled: a 2 from the second roll sets bit 5, the cell beside the centre.
  const int taken = dice.Below(512) | 1 << 4 | 1 << (1 + 2 * dice.Below(4));
  for (int cell = 0; cell < 9; ++cell) {
    if (!(taken >> cell & 1)) continue;
    cairo_rectangle(pen, (cell % 3 - 1.5) * kSide, (cell / 3 - 1.5) * kSide, kSide, kSide);
  }
}

void Heart(Dice&, cairo_t* pen) {
  cairo_move_to(pen, 0, 0.9);
  cairo_curve_to(pen, -1.7, -0.3, -0.5, -1.3, 0, -0.35);
  cairo_curve_to(pen, 0.5, -1.3, 1.7, -0.3, 0, 0.9);
}

// Listing stars and shards twice gives them 2 chances in 8 each, and the others 1 in 8.
constexpr void (*kShapes[])(Dice&, cairo_t*) = {Star,  Star, Shard,  Shard,
                                                Slice, Arch, Blocks, Heart};

struct Spot {
  Vec2 centre;
  float radius;
};

void DrawShape(const Spot& spot, Color color, Dice& dice, cairo_t* pen) {
  cairo_save(pen);
  cairo_translate(pen, spot.centre.x, spot.centre.y);
  cairo_scale(pen, spot.radius, spot.radius);
  cairo_rotate(pen, dice.Between(0, 2 * kPi));
  kShapes[dice.Below(std::size(kShapes))](dice, pen);
  Paint(color, pen);
  cairo_restore(pen);
}

}  // namespace

Color DrawPattern(std::string_view seed, float height, cairo_t* pen) {
  Dice dice(seed);
  // Braces fix the order of the two draws, x before y; arguments in parentheses would not.
  const auto anywhere = [&] { return Vec2{dice.Between(0, 1), dice.Between(0, height)}; };
  cairo_rectangle(pen, 0, 0, 1, height);
  Paint(dice.Of(kPapers), pen);
  for (int wash = 0; wash < 14; ++wash) {
    const Spot spot{anywhere(), dice.Between(0.14f, 0.26f)};
    DrawShape(spot, dice.Of(kWashes), dice, pen);
  }

  // Large shapes first, and then ever smaller ones in the gaps.
  constexpr int kTries = 900;
  std::vector<Spot> spots;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const float shrinking = 1 - float(attempt) / kTries;
    // The eighth power shrinks quickly: 0.085 at the first try, about 0.030 at try 225 and nearly
    // 0.024 from the middle on.
    const Spot spot{anywhere(), Lerp(0.024f, 0.085f, std::pow(shrinking, 8.0f))};
    const auto touches = [&](const Spot& other) {
      return glm::distance(spot.centre, other.centre) < spot.radius + other.radius;
    };
    // A refused spot has still used two draws for its place, and its try is not repeated.
    if (std::ranges::any_of(spots, touches)) continue;
    spots.push_back(spot);
    DrawShape(spot, dice.Of(kInks), dice, pen);
  }
  return dice.Of(kInks);
}

}  // namespace brinko::pack

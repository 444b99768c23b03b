#include "platform/physics/near_pairs.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>

namespace brinko {
namespace {

/// Each one that looks compared with every other.
std::vector<std::pair<uint32_t, uint32_t>> EveryPair(std::span<const Reach> crowd) {
  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  for (uint32_t i = 0; i < crowd.size(); ++i) {
    if (!crowd[i].looks) continue;
    for (uint32_t j = 0; j < crowd.size(); ++j) {
      if (crowd[j].looks && j <= i) continue;
      if (ComesNear(crowd[j].bounds, crowd[i].bounds, crowd[i].gap)) pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

struct Crowd {
  const char* what;
  int count;
  /// The middles lie within this box around the origin.
  Vec3 spread;
  float largest;
  /// Boxes set side by side, face on face, to the last bit.
  bool stacked = false;
  bool unbounded = false;
};

std::vector<Reach> Gather(const Crowd& crowd, std::mt19937& random) {
  std::uniform_real_distribution<float> unit(-1, 1);
  std::vector<Reach> reaches;
  for (int i = 0; i < crowd.count; ++i) {
    const Vec3 middle = Vec3(unit(random), unit(random), unit(random)) * crowd.spread;
    const Vec3 half =
        (Vec3(unit(random), unit(random), unit(random)) + 1.1f) * crowd.largest / 4.0f;
    Reach reach{{middle - half, middle + half}, 0, unit(random) > -0.3f};
    if (crowd.stacked && i > 0) {
      // On the face of the one before, whose own box may have been grown by rounding.
      const Bounds& below = reaches.back().bounds;
      reach.bounds = below;
      reach.bounds.min.y = below.max.y;
      reach.bounds.max.y = below.max.y + 2 * half.y;
      reach.bounds.min.x += half.x * 1e-3f * static_cast<float>(i % 3);
    }
    reach.gap = 0.05f * glm::length(reach.bounds.Size());
    reaches.push_back(reach);
  }
  if (crowd.unbounded) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    const float nothing = std::numeric_limits<float>::quiet_NaN();
    reaches[1].bounds = {Vec3(-kEndless), Vec3(kEndless)};
    reaches[3].bounds.min.y = nothing;
    reaches[5].bounds = {Vec3(kEndless), Vec3(kEndless)};
    reaches[7].gap = nothing;
    reaches[8].bounds.max.z = kEndless;
    reaches[8].gap = kEndless;
  }
  return reaches;
}

TEST(NearPairs, FindWhatComparingEveryPairFindsInTheSameOrder) {
  const std::vector<Crowd> crowds = {
      {"a few", 12, Vec3(2), 1},
      {"a crowd in a ball", 600, Vec3(8), 1},
      {"a crowd of every size", 400, Vec3(20), 6},
      {"a flat sheet", 300, {30, 0, 30}, 1},
      {"a thin line, all overlapping along it", 200, {0.01f, 0.01f, 40}, 2},
      {"a tower, face on face", 150, Vec3(1), 1, true},
      {"far from the origin", 300, Vec3(2e4f), 3000},
      {"some endless or not a number", 200, Vec3(10), 2, false, true},
  };
  std::mt19937 random(7);
  for (const Crowd& crowd : crowds) {
    SCOPED_TRACE(crowd.what);
    const std::vector<Reach> reaches = Gather(crowd, random);
    const std::vector<std::pair<uint32_t, uint32_t>> expected = EveryPair(reaches);
    EXPECT_EQ(NearPairs(reaches), expected);
    EXPECT_FALSE(expected.empty());
  }
  EXPECT_TRUE(NearPairs({}).empty());
}

// Widening the one box by the gap rounds otherwise than narrowing the other by it; a pair that
// comes within the gap only by the narrowed box is still found.
TEST(NearPairs, FindAPairThatOnlyRoundingBringsNear) {
  const std::vector<Reach> pair = {
      {{{-1.5f, 0, 0}, {-0.663824081f, 1, 1}}, 0.498592407f, true},
      {{{-0.16523166f, 0, 0}, {1, 1, 1}}, 0, false},
  };
  ASSERT_TRUE(ComesNear(pair[1].bounds, pair[0].bounds, pair[0].gap));
  ASSERT_GT(pair[1].bounds.min.x, pair[0].bounds.max.x + pair[0].gap);
  EXPECT_THAT(NearPairs(pair), testing::ElementsAre(std::pair<uint32_t, uint32_t>(0, 1)));
}

}  // namespace
}  // namespace brinko

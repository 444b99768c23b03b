#include "platform/render/areas.h"

#include <gtest/gtest.h>

#include <random>

namespace brinko {

void PrintTo(const PixelRect& area, std::ostream* out) {
  *out << area.x << "," << area.y << " " << area.width << "x" << area.height;
}

namespace {

/// The join as it reads plainly: every pair asked again, from the first, after each join.
std::vector<PixelRect> AskingEveryPair(std::vector<PixelRect> areas, size_t most,
                                       int64_t partCost) {
  const auto added = [&](size_t one, size_t other) {
    return AreaOf(areas[one].Union(areas[other])) - AreaOf(areas[one]) - AreaOf(areas[other]);
  };
  const auto join = [&](size_t one, size_t other) {
    areas[one] = areas[one].Union(areas[other]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t one = 0; one < areas.size() && !joined; ++one) {
      for (size_t other = one + 1; other < areas.size() && !joined; ++other) {
        const bool cheap =
            added(one, other) * partCost <= AreaOf(areas[one]) + AreaOf(areas[other]);
        if (!cheap && areas[one].Intersection(areas[other]).IsEmpty()) continue;
        join(one, other);
        joined = true;
      }
    }
    if (joined || areas.size() <= most) continue;
    std::pair<size_t, size_t> cheapest{0, 1};
    for (size_t one = 0; one < areas.size(); ++one) {
      for (size_t other = one + 1; other < areas.size(); ++other) {
        if (added(one, other) < added(cheapest.first, cheapest.second)) cheapest = {one, other};
      }
    }
    join(cheapest.first, cheapest.second);
    joined = true;
  }
  return areas;
}

TEST(JoinedAreas, JoinsAsAskingEveryPairAgainWould) {
  // Scenes of a few figures far apart, and of many small ones that move all over the screen, as
  // a cover's stars and a crowd of balloons do, each in its old place and its new one.
  struct Scene {
    int areas;
    int largest;
  };
  std::mt19937 random(7);
  for (const Scene scene : {Scene{3, 300}, Scene{12, 200}, Scene{60, 90}, Scene{400, 60}}) {
    for (int round = 0; round < 40; ++round) {
      std::vector<PixelRect> areas;
      for (int index = 0; index < scene.areas; ++index) {
        std::uniform_int_distribution<int> side(1, scene.largest);
        const PixelRect area{std::uniform_int_distribution<int>(0, 800)(random),
                             std::uniform_int_distribution<int>(0, 1280)(random), side(random),
                             side(random)};
        areas.push_back(area);
        // Moved a little since the frame before.
        if (index % 2 == 0)
          areas.push_back({area.x + side(random) / 8, area.y + 1, area.width, area.height});
      }
      for (const auto [most, partCost] : {std::pair<size_t, int64_t>{2, 2}, {8, 16}}) {
        EXPECT_EQ(JoinedAreas(areas, most, partCost), AskingEveryPair(areas, most, partCost))
            << scene.areas << " areas, round " << round << ", at most " << most;
      }
    }
  }
}

TEST(JoinedAreas, KeepsAreasApartThatCostMoreJoined) {
  const PixelRect corner{0, 0, 10, 10};
  const PixelRect far{700, 1200, 10, 10};
  const PixelRect touching{5, 5, 10, 10};
  EXPECT_EQ(JoinedAreas({corner, far}, 2, 2), (std::vector<PixelRect>{corner, far}));
  EXPECT_EQ(JoinedAreas({corner, far, touching}, 2, 2),
            (std::vector<PixelRect>{{0, 0, 15, 15}, far}));
  EXPECT_EQ(JoinedAreas({corner, far, {400, 600, 10, 10}}, 1, 2),
            (std::vector<PixelRect>{{0, 0, 710, 1210}}));
  EXPECT_TRUE(JoinedAreas({}, 2, 2).empty());
}

TEST(JoinedAreas, AsksAgainTheAreasThatCameAfterOnesJoined) {
  // Each joins only what it overlaps: the third and fourth join, then the second takes them in,
  // then the first takes it; the last two, far off, were never asked against each other until
  // then.
  const std::vector<PixelRect> areas{{0, -20, 3, 16}, {11, -5, 3, 7},     {0, 0, 10, 10},
                                     {5, 5, 10, 10},  {500, 500, 10, 10}, {505, 505, 10, 10}};
  const std::vector<PixelRect> joined{{0, -20, 15, 35}, {500, 500, 15, 15}};
  EXPECT_EQ(AskingEveryPair(areas, 8, 1000), joined);
  EXPECT_EQ(JoinedAreas(areas, 8, 1000), joined);
}

}  // namespace
}  // namespace brinko

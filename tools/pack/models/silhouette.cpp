/*
 * Marks pixels, moves the edge of the marked area and turns that edge into smooth polygons. Grow
 * measures how far each pixel is from the other side of the edge, with one pass of LowerEnvelope
 * over the columns and one over the rows, and flips those that are near enough. Trace leaves the
 * pixels alone: it collects the directed sides between filled and empty ones, links them into
 * loops, then smooths and thins each loop.
 */
#include "tools/pack/models/silhouette.h"

#include <map>
#include <span>

#include "platform/base/errors.h"

namespace brinko::pack {
namespace {

// Stands for "no wanted pixel found yet". Squared distances have to stay below it to count, which
// allows for about 3162 pixels.
constexpr float kFar = 1e7f;
constexpr float kSmallestArea = 24;
constexpr int kSmoothingPasses = 6;

/// Replaces each value by the lowest of the parabolas that stand on all of them.
void LowerEnvelope(float* values, int count, int stride) {
  struct Parabola {
    int place;
    float height;
    float start;
  };
  std::vector<Parabola> hull;
  hull.reserve(count);
  for (int place = 0; place < count; ++place) {
    const float height = values[place * stride];
    if (height >= kFar) continue;
    float start = -kFar;
    for (; !hull.empty(); hull.pop_back()) {
      const Parabola& last = hull.back();
      // Where the new parabola starts to be the lower one. Two of height 0 at places 0 and 4 meet
      // at 16 / 8 = 2. If that is no later than the start of the last one, the last is lowest
      // nowhere and is dropped.
      start = (height - last.height + place * place - last.place * last.place) /
              (2 * (place - last.place));
      if (start > last.start) break;
    }
    hull.push_back({place, height, start});
  }
  // The hull holds copies of the heights, so the values can be overwritten in place. If nothing
  // was wanted on this line the hull is empty and the values stay at kFar.
  for (int place = 0, lowest = 0; place < count && !hull.empty(); ++place) {
    while (lowest + 1 < Count(hull) && hull[lowest + 1].start < place)
      ++lowest;
    const int offset = place - hull[lowest].place;
    values[place * stride] = hull[lowest].height + offset * offset;
  }
}

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

float Area(const Contour& contour) {
  float twice = 0;
  for (size_t index = 0; index < contour.size(); ++index) {
    twice += Cross(contour[index], contour[(index + 1) % contour.size()]);
  }
  // Holes run the other way round and give a negative sum, hence the absolute value.
  return std::abs(twice) / 2;
}

void Smooth(Contour& contour) {
  const size_t count = contour.size();
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    // Averages come from a copy, so that a point does not mix in neighbours already moved in the
    // same pass.
    const Contour rough = contour;
    for (size_t index = 0; index < count; ++index) {
      contour[index] =
          (rough[(index + count - 1) % count] + rough[index] + rough[(index + 1) % count]) / 3.0f;
    }
  }
}

/// Appends the points of `line` that matter, all but its last.
void Simplify(std::span<const Vec2> line, float tolerance, Contour& kept) {
  const Vec2 along = Normalized(line.back() - line.front());
  const auto stray = [&](Vec2 point) {
    const Vec2 offset = point - line.front();
    // Trace passes a closed line, whose ends coincide and give no direction. Distance from the
    // start is used then, which splits the loop at its far side.
    return along == Vec2(0) ? glm::length(offset) : std::abs(Cross(along, offset));
  };
  const size_t farthest = std::ranges::max_element(line, {}, stray) - line.begin();
  if (stray(line[farthest]) <= tolerance) {
    kept.push_back(line.front());
    return;
  }
  Simplify(line.first(farthest + 1), tolerance, kept);
  // The splitting point belongs to both halves but is kept once, as the first half leaves out its
  // last point.
  Simplify(line.subspan(farthest), tolerance, kept);
}

}  // namespace

std::vector<float> Silhouette::SquaredDistancesTo(bool wanted) const {
  std::vector<float> distances(inside.size());
  for (size_t index = 0; index < inside.size(); ++index) {
    distances[index] = inside[index] == wanted ? 0 : kFar;
  }
  // A wanted pixel 3 rows and 4 columns away gives 9 after the columns and 9 + 16 = 25 after the
  // rows.
  for (int x = 0; x < width; ++x)
    LowerEnvelope(&distances[x], height, width);
  for (int y = 0; y < height; ++y)
    LowerEnvelope(&distances[y * width], width, 1);
  return distances;
}

void Silhouette::Grow(float pixels) {
  const bool spreading = pixels > 0;
  const std::vector<float> distances = SquaredDistancesTo(spreading);
  for (size_t index = 0; index < inside.size(); ++index) {
    // For -2, inside pixels within 2 of an outside one are cleared. Only pixels of the grid are
    // measured, so a shape does not shrink away from the border it touches.
    if (distances[index] <= pixels * pixels) inside[index] = spreading;
  }
}

std::vector<Contour> Silhouette::Trace(float tolerance) const {
  using Corner = std::pair<int, int>;
  const auto filled = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && inside[x + y * width];
  };
  // A corner where two filled pixels touch diagonally has two edges leaving it, so one entry per
  // corner would lose an edge.
  std::multimap<Corner, Corner> edges;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!filled(x, y)) continue;
      if (!filled(x, y - 1)) edges.insert({{x, y}, {x + 1, y}});
      if (!filled(x + 1, y)) edges.insert({{x + 1, y}, {x + 1, y + 1}});
      if (!filled(x, y + 1)) edges.insert({{x + 1, y + 1}, {x, y + 1}});
      if (!filled(x - 1, y)) edges.insert({{x, y + 1}, {x, y}});
    }
  }

  std::vector<Contour> contours;
  while (!edges.empty()) {
    Contour steps;
    // As many edges enter a corner as leave it, so the walk runs out of edges only back where it
    // began.
    for (auto edge = edges.begin(); edge != edges.end();) {
      const Corner next = edge->second;
      steps.emplace_back(next.first, next.second);
      edges.erase(edge);
      edge = edges.find(next);
    }
    // Tested before smoothing, which shrinks a loop: 4 x 5 pixels are dropped, 5 x 5 are kept.
    if (Area(steps) < kSmallestArea) continue;
    Smooth(steps);
    // Repeats the first point so that the closing stretch is simplified too. Simplify leaves the
    // repeated point out again.
    steps.push_back(steps.front());
    Contour contour;
    Simplify(steps, tolerance, contour);
    if (contour.size() >= 3) contours.push_back(std::move(contour));
  }
  return contours;
}

}  // namespace brinko::pack

#include "tools/drive/tracking/colouring.h"

#include <random>

namespace brinko::drive {
namespace {

/// Pixels of the print, of its 360 a side, between one stroke and the next.
constexpr float kStrokePitch = 5;
/// A felt tip runs this far over a line, where it does.
constexpr int kOverrun = 5;

/// The white areas that the lines close, largest last but for the paper round the drawing, which
/// is left out; specks inside a line are too.
std::vector<std::vector<int>> ClosedAreas(std::span<const Pixel> pixels, int width, int height) {
  const auto white = [&](int at) {
    const Pixel pixel = pixels[at];
    return pixel.a > 200 && std::min({pixel.r, pixel.g, pixel.b}) > 200;
  };
  std::vector<int> area(pixels.size(), -1);
  std::vector<std::vector<int>> closed;
  for (int start = 0; start < std::ssize(pixels); ++start) {
    if (area[start] >= 0 || !white(start)) continue;
    std::vector<int> queue{start};
    area[start] = start;
    bool onTheEdge = false;
    for (size_t next = 0; next < queue.size(); ++next) {
      const int at = queue[next], x = at % width, y = at / width;
      onTheEdge = onTheEdge || x == 0 || y == 0 || x == width - 1 || y == height - 1;
      for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
        const int neighbour = nx + ny * width;
        if (area[neighbour] >= 0 || !white(neighbour)) continue;
        area[neighbour] = start;
        queue.push_back(neighbour);
      }
    }
    if (!onTheEdge && queue.size() >= 12) closed.push_back(std::move(queue));
  }
  // The largest closed area is the paper round the drawing, within the print's frame.
  if (!closed.empty()) closed.erase(std::ranges::max_element(closed, {}, &std::vector<int>::size));
  return closed;
}

Pixel Times(Pixel under, Color ink) {
  return Pixel::From(
      Color(under.r / 255.0f * ink.r, under.g / 255.0f * ink.g, under.b / 255.0f * ink.b, 1));
}

/// Wax in slanted strokes, with white between them and specks of paper.
void Crayon(std::span<Pixel> pixels, int width, const std::vector<int>& area, Color crayon,
            std::mt19937& engine) {
  const float slant = std::uniform_real_distribution(0.3f, 1.3f)(engine);
  const Vec2 across(std::cos(slant), std::sin(slant));
  std::uniform_real_distribution grain(0.0f, 1.0f);
  const Color wax = Lerp(crayon, kWhite, 0.3f);
  for (const int at : area) {
    const float along = glm::dot(Vec2(at % width, at / width), across) / kStrokePitch;
    // A stroke presses hardest in its middle and leaves a gap at its edge.
    const float pressure = 1 - std::abs(along - std::floor(along) - 0.5f) * 2;
    const float cover = pressure < 0.2f ? 0 : grain(engine) < 0.85f ? 1 : 0.3f;
    pixels[at] = Pixel::From(Lerp(kWhite, wax, cover));
  }
}

/// Ink over the area, and over the lines round it where a stroke ran on.
void FeltTip(std::span<Pixel> pixels, int width, int height, const std::vector<int>& area,
             Color crayon, std::mt19937& engine) {
  const Color ink = Lerp(crayon, kWhite, 0.15f);
  std::vector<int> reach(pixels.size(), -1);
  std::vector<int> queue = area;
  for (const int at : area)
    reach[at] = 0;
  for (size_t next = 0; next < queue.size(); ++next) {
    const int at = queue[next], x = at % width, y = at / width;
    if (reach[at] >= kOverrun) continue;
    for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
      const int neighbour = nx + ny * width;
      if (reach[neighbour] >= 0) continue;
      reach[neighbour] = reach[at] + 1;
      queue.push_back(neighbour);
    }
  }
  // Strokes run on over a stretch of the rim and not the next, by where they lie round it.
  const float phase = std::uniform_real_distribution(0.0f, 6.3f)(engine);
  for (const int at : queue) {
    const int x = at % width, y = at / width;
    const bool runsOn = std::sin(x * 0.21f + y * 0.17f + phase) > 0.3f;
    if (reach[at] == 0 || runsOn) pixels[at] = Times(pixels[at], ink);
  }
}

}  // namespace

std::span<const Color> CrayonBox() {
  static constexpr Color kCrayons[] = {
      Color::Hex(0xE63946), Color::Hex(0x2A9D8F), Color::Hex(0xFFB703), Color::Hex(0x3A86FF),
      Color::Hex(0xFB8500), Color::Hex(0x8AC926), Color::Hex(0x9B5DE5), Color::Hex(0xFF8FAB)};
  return kCrayons;
}

Asset<Texture> ColouredIn(const Texture& print, std::span<const Color> crayons, Strokes strokes,
                          uint32_t seed) {
  auto coloured = MakeAsset<Texture>(print.Width(), print.Height());
  coloured->SetPixels(print.Pixels());
  const std::span<Pixel> pixels = coloured->EditPixels();
  const int width = print.Width(), height = print.Height();
  std::mt19937 engine(seed);
  int crayon = 0;
  for (const std::vector<int>& area : ClosedAreas(pixels, width, height)) {
    const Color colour = crayons[crayon++ % crayons.size()];
    switch (strokes) {
      case Strokes::Even: {
        // Light, as crayons lie on paper: the tracker still knows the print by its lines.
        const Pixel light = Pixel::From(Lerp(colour, kWhite, 0.45f));
        for (const int at : area)
          pixels[at] = light;
        break;
      }
      case Strokes::Crayon:
        Crayon(pixels, width, area, colour, engine);
        break;
      case Strokes::FeltTip:
        FeltTip(pixels, width, height, area, colour, engine);
        break;
    }
  }
  return coloured;
}

}  // namespace brinko::drive

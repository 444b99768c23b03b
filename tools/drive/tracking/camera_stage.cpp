#include "tools/drive/tracking/camera_stage.h"

#include "platform/tracking/tracker.h"
#include "platform/video/camera_feed.h"
#include "tools/drive/tracking/staging.h"

namespace brinko::drive {
namespace {

constexpr Color kTable = Color::Hex(0xD9B68C);
constexpr float kTilt = 35;
/// A print that stands, as on a wall or a screen, seen from a little above: 20 degrees past
/// facing the camera, the other way from a table.
constexpr float kStandingTilt = -110;

struct Place {
  /// From the frame's centre. A phone shows only 220 pixels of the frame's width.
  Vec2 offset;
  float width;
};
const std::vector<Place> kLayouts[] = {
    {{{0, 40}, 150}},
    {{{0, 100}, 140}, {{0, -70}, 140}},
    {{{-70, 100}, 120}, {{70, -50}, 120}, {{70, 100}, 120}, {{-70, -50}, 120}},
};

struct Stage final : Service {
  Asset<Texture> backdrop;
  /// The target in each place of the layout; empty for a free place.
  std::vector<std::string> places;
  const std::vector<Place>* layout = kLayouts;
  /// Empty for prints as they come from the printer.
  std::vector<Color> crayons;

  void Arrange(const std::vector<std::string>& names) {
    for (std::string& place : places) {
      if (!std::ranges::count(names, place)) place.clear();
    }
    const bool someStay = std::ranges::count(places, "") < std::ssize(places);
    if (!someStay || names.size() > layout->size()) {
      const auto roomy = std::ranges::find_if(
          kLayouts, [&](const auto& each) { return each.size() >= names.size(); });
      if (roomy == std::end(kLayouts)) throw DriveError("the table has room for four targets");
      layout = roomy;
      places.resize(layout->size());
    }
    for (const std::string& name : names) {
      if (!std::ranges::count(places, name)) *std::ranges::find(places, "") = name;
    }
  }
};

void Present(Driver& driver, const Asset<Texture>& frame) {
  World::Get<CameraFeed>().SetPicture(frame);
  Tracker::Instance().lockstep = true;
  driver.Step();
  driver.Until([] { return Tracker::Instance().IsSettled(); }, "the tracker to settle");
}

/// A print coloured in is another picture: the prints laid before are taken away first.
void Lay(Driver& driver, const std::vector<std::string>& names, bool standing,
         std::span<const Color> crayons) {
  Stage& stage = World::Get<Stage>();
  if (!std::ranges::equal(stage.crayons, crayons)) stage.Arrange({});
  stage.crayons.assign(crayons.begin(), crayons.end());
  stage.Arrange(names);
  std::vector<Print> prints;
  for (size_t index = 0; index < stage.places.size(); ++index) {
    if (stage.places[index].empty()) continue;
    const Place& place = (*stage.layout)[index];
    const Asset<Texture> artwork = PackedArtwork(stage.places[index]);
    Print print = Print::Held(crayons.empty() ? artwork : ColouredIn(*artwork, crayons),
                              kFrameSize / 2.0f + place.offset, place.width);
    // All lie at one slant, as on a table, or all stand.
    print.rotation = AngleAxis(standing ? kStandingTilt : kTilt - 90, kRight);
    prints.push_back(std::move(print));
  }
  const Texture table(kFrameSize.x, kFrameSize.y, kTable);
  Present(driver, Photograph(stage.backdrop ? *stage.backdrop : table, prints));
}

}  // namespace

void SetCameraPicture(Driver& driver, const Asset<Texture>& picture) {
  Stage& stage = World::Get<Stage>();
  stage.backdrop = picture;
  stage.Arrange({});
  Present(driver, picture);
}

void ShowTargets(Driver& driver, const std::vector<std::string>& names, bool standing) {
  Lay(driver, names, standing, {});
}

std::span<const Color> CrayonBox() {
  static constexpr Color kCrayons[] = {
      Color::Hex(0xE63946), Color::Hex(0x2A9D8F), Color::Hex(0xFFB703), Color::Hex(0x3A86FF),
      Color::Hex(0xFB8500), Color::Hex(0x8AC926), Color::Hex(0x9B5DE5), Color::Hex(0xFF8FAB)};
  return kCrayons;
}

void ShowColouredTargets(Driver& driver, const std::vector<std::string>& names,
                         std::span<const Color> crayons) {
  Lay(driver, names, false, crayons);
}

Asset<Texture> ColouredIn(const Texture& print, std::span<const Color> crayons) {
  auto coloured = MakeAsset<Texture>(print.Width(), print.Height());
  coloured->SetPixels(print.Pixels());
  const std::span<Pixel> pixels = coloured->EditPixels();
  const int width = print.Width(), height = print.Height();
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
    // Specks inside a line stay as they are.
    if (!onTheEdge && queue.size() >= 30) closed.push_back(std::move(queue));
  }
  // The largest closed area is the paper round the drawing, within the print's frame.
  const auto paper = std::ranges::max_element(closed, {}, &std::vector<int>::size);
  int crayon = 0;
  for (auto each = closed.begin(); each != closed.end(); ++each) {
    if (each == paper) continue;
    // Light, as crayons lie on paper: the tracker still knows the print by its lines.
    const Pixel colour = Pixel::From(Lerp(crayons[crayon++ % crayons.size()], kWhite, 0.45f));
    for (const int at : *each)
      pixels[at] = colour;
  }
  return coloured;
}

}  // namespace brinko::drive

#include "tools/drive/tracking/camera_stage.h"

#include <future>

#include "platform/tracking/tracker.h"
#include "platform/video/camera_feed.h"
#include "tools/drive/tracking/staging.h"

namespace brinko::drive {
namespace {

constexpr Color kTable = Color::Hex(0xD9B68C);
/// Degrees by which the camera leans from straight over the table, as a child holds a phone.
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
  /// Absent for prints as they come from the printer.
  std::optional<PaperPhoto> photo;
  /// Degrees by which the prints are turned on the table, anticlockwise as seen from above.
  float turn = 0;
  /// Degrees by which the camera leans from straight over the prints that lie on the table.
  float tilt = kTilt;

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

/// Boards of a warm wood, their grain waving along them.
Asset<Texture> WoodenTable() {
  auto table = MakeAsset<Texture>(kFrameSize.x, kFrameSize.y, kTable);
  const std::span<Pixel> pixels = table->EditPixels();
  for (int y = 0; y < kFrameSize.y; ++y) {
    for (int x = 0; x < kFrameSize.x; ++x) {
      const float board = std::floor(y / 120.0f);
      const float grain = std::sin(y * 0.9f + 6 * std::sin(x * 0.013f + board * 2.1f) + board);
      const float seam = y % 120 < 2 ? 0.6f : 1.0f;
      pixels[x + y * kFrameSize.x] = Pixel::From(
          (Lerp(kTable, Color::Hex(0x9C6B3F), 0.25f + 0.2f * grain) * seam).WithAlpha(1));
    }
  }
  return table;
}

void Present(Driver& driver, const Asset<Texture>& frame) {
  World::Get<CameraFeed>().SetPicture(frame);
  Tracker::Instance().lockstep = true;
  driver.Step();
  driver.Until([] { return Tracker::Instance().IsSettled(); }, "the tracker to settle");
}

/// A print coloured in is another picture: the prints laid before are taken away first.
void Lay(Driver& driver, const std::vector<std::string>& names, bool standing,
         const std::optional<PaperPhoto>& photo) {
  Stage& stage = World::Get<Stage>();
  if (stage.photo != photo) stage.Arrange({});
  stage.photo = photo;
  stage.Arrange(names);
  // The picture is made as a camera makes its own, on a thread of its own: what it reads and
  // paints is none of the app's.
  const auto photograph = [&] {
    std::vector<Print> prints;
    for (size_t index = 0; index < stage.places.size(); ++index) {
      if (stage.places[index].empty()) continue;
      const Place& place = (*stage.layout)[index];
      const Asset<Texture> artwork = PackedArtwork(stage.places[index]);
      Print print = Print::Held(
          photo ? ColouredIn(*artwork, photo->crayons, photo->strokes, photo->flaws.seed) : artwork,
          kFrameSize / 2.0f + place.offset, place.width);
      // All lie at one slant, as on a table, or all stand.
      print.rotation = AngleAxis(standing ? kStandingTilt : stage.tilt - 90, kRight) *
                       AngleAxis(stage.turn, kUp);
      prints.push_back(std::move(print));
    }
    const Asset<Texture> table = photo && photo->wooden
                                     ? WoodenTable()
                                     : MakeAsset<Texture>(kFrameSize.x, kFrameSize.y, kTable);
    return Photograph(stage.backdrop ? *stage.backdrop : *table, prints,
                      photo ? photo->flaws : Flaws{});
  };
  Present(driver, std::async(std::launch::async, photograph).get());
}

}  // namespace

void SetCameraPicture(Driver& driver, const Asset<Texture>& picture) {
  Stage& stage = World::Get<Stage>();
  stage.backdrop = picture;
  stage.Arrange({});
  Present(driver, picture);
}

void ShowTargets(Driver& driver, const std::vector<std::string>& names, bool standing) {
  Lay(driver, names, standing, std::nullopt);
}

void TurnTargets(Driver& driver, float degrees) {
  Stage& stage = World::Get<Stage>();
  stage.turn = degrees;
  std::vector<std::string> names = stage.places;
  std::erase(names, "");
  Lay(driver, names, false, stage.photo);
}

void LookAtTargetsFrom(Driver& driver, float degrees) {
  if (degrees < 0 || degrees > 80) throw DriveError("the camera leans by 0 to 80 degrees");
  Stage& stage = World::Get<Stage>();
  stage.tilt = degrees;
  std::vector<std::string> names = stage.places;
  std::erase(names, "");
  Lay(driver, names, false, stage.photo);
}

void ShowColouredTargets(Driver& driver, const std::vector<std::string>& names,
                         const PaperPhoto& photo) {
  Lay(driver, names, false, photo);
}

}  // namespace brinko::drive

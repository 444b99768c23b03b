/*
 * Builds a fixed set of test frames in which the true place of each page is known. `PageSet::Make`
 * loads the pages and one backdrop, and `ChangePage` then works out a pose, warps the page over
 * the backdrop through the OpenCV module, and blurs, dims or compresses the result where the
 * change asks for it. The corners are computed before the warp and kept beside the frame, so that
 * a matcher's answer can be measured against them.
 */
#include "tools/drive/tracking/page_changes.h"

#include "platform/base/module.h"
#include "platform/render/image_codec.h"
#include "platform/storage/files.h"
#include "platform/tracking/vision/recognizer.h"
#include "tools/drive/driver/driver.h"
#include "tools/drive/tracking/opencv/page_changes_module.h"
#include "tools/drive/tracking/staging.h"

namespace brinko::drive {
namespace {

/// One page of each of eight books, with drawings, photographs and text among them.
constexpr std::string_view kPages[] = {
    "marker_zuq2_73_lion",    "marker_wyj11_clock_sand", "marker_wyj20_associate_image_actions",
    "marker_jqv1_bee",        "marker_vkt45_ant_red",    "marker_kvy3_116_count_tens",
    "marker_dxq1s_85_pencil", "marker_vora2023_1",
};
// `Pose` centres and projects for this size, so the backdrop given to the warp must have it too,
// or the pages would lie off its middle.
constexpr glm::ivec2 kFrame{800, 600};
/// The side of a square of the page's area, as it is seen before a change of scale.
constexpr float kSide = 320;

struct Change {
  std::string_view name;
  std::array<float, PageSet::kSteps> steps;
};
/// The side seen; the roll and the tilt from the line of sight, in degrees; the blur's deviation
/// in pixels; the share of the light; the JPEG quality.
constexpr Change kChanges[] = {
    {"scale", {480, 240, 170, 125}},       {"rotation", {30, 75, 120, 180}},
    {"viewpoint", {25, 40, 55, 65}},       {"blur", {1.5f, 3, 4.5f, 6}},
    {"light", {0.6f, 0.4f, 0.25f, 0.15f}}, {"jpeg", {40, 20, 10, 5}},
};

// Goes from the last row to the first, since a gray image counts its rows from the top and a
// texture from the bottom.
std::vector<Pixel> Colors(const GrayImage& image) {
  std::vector<Pixel> colors;
  for (int y = image.height - 1; y >= 0; --y) {
    for (const uint8_t gray : std::span(image.pixels).subspan(size_t(y) * image.width, image.width))
      colors.push_back({gray, gray, gray, 255});
  }
  return colors;
}

/// Rolled by `roll` degrees, and then turned about the upright by `tilt` degrees, before a lens
/// that shows it `side` pixels across when it faces it.
std::array<Vec2, 4> Pose(const GrayImage& page, float side, float roll, float tilt) {
  const float aspect = float(page.height) / page.width;
  // Keeps the area at `side` squared whatever the page's shape. With a side of 320 and an aspect
  // of 1.44, the page is 320 / 1.2 = 267 wide and 320 * 1.2 = 384 high.
  const Vec2 half = Vec2(side / std::sqrt(aspect), side * std::sqrt(aspect)) / 2.0f;
  const float focal = AssumedFocalLength(Vec2(kFrame));
  const Vec2 centre = Vec2(kFrame) / 2.0f;
  const float turn = roll * kDegToRad;
  const float lean = tilt * kDegToRad;
  std::array<Vec2, 4> corners;
  const Vec2 signs[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int index = 0; index < 4; ++index) {
    const Vec2 flat = signs[index] * half;
    // As y points down here, a positive roll turns the page clockwise on the screen.
    const Vec2 rolled(flat.x * std::cos(turn) - flat.y * std::sin(turn),
                      flat.x * std::sin(turn) + flat.y * std::cos(turn));
    // The page's middle stays one focal length away, where a unit of the page covers one pixel.
    // The tilt moves points on the right farther off and those on the left nearer, which gives the
    // perspective.
    const float depth = focal + rolled.x * std::sin(lean);
    corners[index] = centre + Vec2(rolled.x * std::cos(lean), rolled.y) * focal / depth;
  }
  return corners;
}

GrayImage Dimmed(GrayImage frame, float light) {
  for (uint8_t& pixel : frame.pixels)
    pixel = uint8_t(std::lround(pixel * light));
  return frame;
}

// Encodes and decodes for real, so that the losses are those of JPEG itself. A lower quality loses
// more.
GrayImage ThroughJpeg(const GrayImage& frame, int quality) {
  const auto decoded =
      ImageCodec::Decode(ImageCodec::EncodeJpeg(frame.width, frame.height, Colors(frame), quality));
  if (!decoded) throw DriveError("a changed page did not go through JPEG");
  return GrayImage::From(decoded->width, decoded->height, decoded->pixels);
}

// Steps count from 1, so the value is at `step - 1`. Blur, dimming and JPEG come after the warp
// and so affect the backdrop as well as the page.
ChangedPage ChangePage(const PageSet& set, int page, const Change& change, int step,
                       const GrayImage& backdrop) {
  const PageChangesModule& module = PageChanges();
  const GrayImage& picture = set.pages[page];
  const float value = change.steps[step - 1];
  const std::string_view name = change.name;
  ChangedPage changed{page, std::string(name), step};
  // Each change departs from the same plain view, 320 pixels across and neither rolled nor tilted,
  // in one respect only. For "blur", "light" and "jpeg" the pose is that plain view itself.
  changed.corners = Pose(picture, name == "scale" ? value : kSide, name == "rotation" ? value : 0,
                         name == "viewpoint" ? value : 0);
  changed.frame = module.warp(picture, changed.corners, backdrop);
  if (name == "blur") changed.frame = module.blur(changed.frame, value);
  if (name == "light") changed.frame = Dimmed(std::move(changed.frame), value);
  if (name == "jpeg") changed.frame = ThroughJpeg(changed.frame, int(value));
  return changed;
}

void SavePicture(const GrayImage& image, const std::filesystem::path& file) {
  const Texture picture(image.width, image.height, Colors(image));
  if (!WriteFile(file, picture.EncodePng())) throw DriveError("cannot write " + file.string());
}

}  // namespace

// The module is loaded on the first call and kept for the rest of the run. If loading throws, the
// static stays unset, and the next call tries again.
const PageChangesModule& PageChanges() {
  static const PageChangesModule* const module = [] {
    void* function = LoadModuleFunction("brinko-page-changes", "BrinkoPageChangesModule");
    if (!function) throw DriveError("the module of page changes is missing");
    return reinterpret_cast<decltype(&BrinkoPageChangesModule)>(function)();
  }();
  return *module;
}

// Gives 8 pages * 6 changes * 4 steps = 192 frames, ordered by page, then change, then step. Names
// and pages are filled side by side, so that one index serves both.
PageSet PageSet::Make() {
  PageSet set;
  for (const std::string_view name : kPages) {
    set.names.emplace_back(name);
    set.pages.push_back(GrayImage::From(*PackedArtwork(name)));
  }
  const GrayImage backdrop =
      GrayImage::From(*SamplePhotograph("building.jpg")->Resized(kFrame.x, kFrame.y));
  for (int page = 0; page < Count(set.pages); ++page) {
    for (const Change& change : kChanges) {
      for (int step = 1; step <= kSteps; ++step)
        set.frames.push_back(ChangePage(set, page, change, step, backdrop));
    }
  }
  return set;
}

// The frame must come from this set, as its page number indexes `names`. The second blur of the
// bee page is "marker_jqv1_bee_blur_2".
std::string PageSet::FrameName(const ChangedPage& frame) const {
  return fmt::format("{}_{}_{}", names[frame.page], frame.change, frame.step);
}

void PageSet::Save(const std::filesystem::path& folder) const {
  std::filesystem::create_directories(folder / "pages");
  std::filesystem::create_directories(folder / "frames");
  for (int page = 0; page < Count(pages); ++page)
    SavePicture(pages[page], folder / "pages" / (names[page] + ".png"));
  for (const ChangedPage& frame : frames)
    SavePicture(frame.frame, folder / "frames" / (FrameName(frame) + ".png"));
}

}  // namespace brinko::drive

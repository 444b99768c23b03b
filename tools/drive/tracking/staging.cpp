/*
 * Makes up camera photographs of prints whose exact pose is known, and reads the packed pictures
 * and targets that go into them. `Print::Held` turns a wish in pixels into a pose in space,
 * `Photograph` draws such prints over a backdrop and then spoils the whole frame, and
 * `Print::Corners` projects the same pose back to pixels as the truth to compare with. Drawing and
 * measuring share one assumed focal length and frame size, and their results agree only while that
 * holds.
 */
#include "tools/drive/tracking/staging.h"

#include <random>
#include <set>

#include "platform/assets/resources.h"
#include "platform/storage/files.h"
#include "platform/tracking/vision/recognizer.h"
#include "tools/drive/driver/driver.h"

namespace brinko::drive {
namespace {

// Whole numbers for the pixel loops, as `kFrameSize` holds floats.
constexpr int kWidth = kFrameSize.x;
constexpr int kHeight = kFrameSize.y;

/// Pixels count from the top left. The ray's z is 1.
Vec3 RayThrough(Vec2 pixel) {
  // The middle of the frame, (320, 240), gives (0, 0, 1). The sign of y flips because pixels count
  // downwards and the camera's y points up.
  const Vec2 offset = (pixel - kFrameSize / 2.0f) / AssumedFocalLength(kFrameSize);
  return {offset.x, -offset.y, 1};
}

// Works backwards from each pixel of the frame to the point of the print that it sees, so that no
// pixel within the print is left unfilled.
void DrawPrint(const Print& print, Texture& frame) {
  // Shrunk beforehand, as a lens would blend what falls on one pixel.
  const Vec2 size = print.picture->Size();
  const float seenWidth = AssumedFocalLength(kFrameSize) / print.position.z;
  // A print is one unit wide, so it is seen at focal length / depth pixels. A picture 1000 wide
  // that is seen at 200 is shrunk to 240; the cap of 1 keeps a small one from being enlarged.
  const Vec2 shrunk = size * std::min(1.0f, 1.2f * seenWidth / size.x);
  const Asset<Texture> picture = print.picture->Resized(shrunk.x, shrunk.y);

  // The columns are the print's width, its height and its position. The inverse splits a ray into
  // shares of these three, and dividing the first two by the third gives the place on the print,
  // from -0.5 to 0.5.
  const glm::mat3 toPicture = glm::inverse(glm::mat3(
      print.rotation * kRight, print.rotation * kForward * (size.y / size.x), print.position));
  const std::span<Pixel> pixels = frame.EditPixels();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Half a pixel more aims at the pixel's middle. The row is turned over, as the texture's row
      // 0 is the lowest.
      const Vec3 hit = toPicture * RayThrough({x + 0.5f, kHeight - y - 0.5f});
      // Comparing before the division also drops a print behind the camera: its `hit.z` is not
      // positive, and no absolute value is below that.
      if (std::max(std::abs(hit.x), std::abs(hit.y)) >= hit.z / 2) continue;
      pixels[y * kWidth + x] = Pixel::From(picture->Sample(Vec2(hit) / hit.z + 0.5f).WithAlpha(1));
    }
  }
}

/// Weighs each byte with those `stride` before and after it, as 1, 2, 1.
void Blur(std::span<uint8_t> bytes, size_t stride) {
  // Reads from a copy, or bytes already blurred would feed into the next ones. The first and last
  // `stride` bytes lack a neighbour and stay as they are. The added 2 rounds: 10, 20, 40 give 92 /
  // 4 = 23.
  const std::vector<uint8_t> sharp(bytes.begin(), bytes.end());
  for (size_t at = stride; at + stride < bytes.size(); ++at) {
    bytes[at] = (sharp[at - stride] + 2 * sharp[at] + sharp[at + stride] + 2) / 4;
  }
}

// Blur comes before the grain, which would otherwise be smoothed away, and JPEG comes last, as it
// compresses what the sensor saw.
void Spoil(Texture& frame, const Flaws& flaws) {
  const std::span<Pixel> pixels = frame.EditPixels();
  const std::span bytes(&pixels[0].r, pixels.size_bytes());
  for (int pass = 0; pass < flaws.blurPasses; ++pass) {
    // A stride of one pixel blends each channel with the same channel of its neighbours; a stride
    // of one row does so vertically.
    Blur(bytes, sizeof(Pixel));
    Blur(bytes, sizeof(Pixel) * kWidth);
  }
  // Seeded anew on each call, so that equal flaws give the same grain.
  std::mt19937 engine(flaws.seed);
  for (size_t index = 0; index < pixels.size(); ++index) {
    const Vec2 at(index % kWidth, index / kWidth);
    float light = Lerp(1.0f, flaws.shade, at.x / kWidth);
    // The shadow's edge runs aslant through the middle of the frame, blurred over 30 pixels.
    const float intoShadow = glm::dot(at - kFrameSize / 2.0f, Normalized(Vec2(1, 0.6f)));
    light *= 1 - flaws.shadow * glm::smoothstep(-15.0f, 15.0f, intoShadow);
    // The sum of four even bytes is nearly normal, about 510 and with a deviation of 148.
    const auto dice = std::bit_cast<std::array<uint8_t, 4>>(uint32_t(engine()));
    // One draw serves all three channels, so the grain is gray. With a noise of 5, a sum of 658
    // adds 148 * 5 / 148 = 5.
    const float grain = (dice[0] + dice[1] + dice[2] + dice[3] - 510) * flaws.noise / 148;
    int channel = 0;
    for (uint8_t* value : {&pixels[index].r, &pixels[index].g, &pixels[index].b}) {
      const float lit = *value * light * flaws.whiteBalance[channel++];
      *value = std::clamp(lit + grain + 0.5f, 0.0f, 255.0f);
    }
  }
  if (flaws.jpegQuality > 0) {
    const Asset<Texture> saved = Texture::Decode(frame.EncodeJpeg(flaws.jpegQuality), "photo.jpg");
    frame.SetPixels(saved->Pixels());
  }
}

/// The descriptions of the packed databases, by name.
std::set<std::filesystem::path> PackedDatabases() {
  // The set sorts the paths, so that the order does not depend on the file system. A folder that
  // cannot be opened gives an empty set instead of an exception.
  std::set<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(
           Resources::ContentFolder() / "server" / "Dataset", error)) {
    if (entry.path().extension() == ".xml") files.insert(entry.path());
  }
  return files;
}

}  // namespace

Print Print::Held(Asset<Texture> picture, Vec2 centre, float width, float tilt, float tiltAxis,
                  float roll) {
  const Vec3 ray = RayThrough(centre);
  // The print lies flat in its own x and z, so it is first stood up to face the camera, and then
  // rolled. Quaternion products apply from right to left.
  const Quat facing = AngleAxis(roll, kForward) * AngleAxis(-90, kRight);
  const Quat tilted = AngleAxis(tilt, AngleAxis(tiltAxis, kForward) * kRight) * facing;
  // At a depth of focal length / width, one unit covers `width` pixels. The last rotation turns
  // the print towards its own ray, so that the tilt counts from the line of sight even away from
  // the middle.
  return {std::move(picture), ray * AssumedFocalLength(kFrameSize) / width,
          FromToRotation(kForward, ray) * tilted};
}

std::array<Vec2, 4> Print::Corners() const {
  const float height = picture->Size().y / picture->Size().x;
  std::array<Vec2, 4> corners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
  for (Vec2& corner : corners) {
    const Vec3 point = position + rotation * Vec3(corner.x / 2, 0, corner.y * height / 2);
    corner = kFrameSize / 2.0f + Vec2(point.x, -point.y) * AssumedFocalLength(kFrameSize) / point.z;
  }
  return corners;
}

// Compares corner by corner, so the right outline with its corners in another order still gives a
// large error. One corner off by 4 pixels and three exact ones give 1.
float Print::CornerError(const std::array<Vec2, 4>& seen) const {
  const std::array<Vec2, 4> corners = Corners();
  float sum = 0;
  for (int index = 0; index < 4; ++index)
    sum += glm::distance(corners[index], seen[index]);
  return sum / 4;
}

Asset<Texture> Photograph(const Texture& backdrop, std::span<const Print> prints,
                          const Flaws& flaws) {
  // Either branch makes a new texture, so the caller's backdrop is not drawn on.
  Asset<Texture> frame = backdrop.Size() == kFrameSize ? backdrop.Crop(backdrop.Area())
                                                       : backdrop.Resized(kWidth, kHeight);
  for (const Print& print : prints)
    DrawPrint(print, *frame);
  Spoil(*frame, flaws);
  return frame;
}

Asset<Texture> ReadPicture(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  Asset<Texture> picture = bytes ? Texture::Decode(*bytes, file) : nullptr;
  if (!picture) throw DriveError("cannot read the picture " + file.string());
  return picture;
}

Asset<Texture> SamplePhotograph(std::string_view fileName) {
  return ReadPicture(std::filesystem::path("/usr/share/doc/opencv-doc/examples/data") / fileName);
}

Asset<Texture> PackedArtwork(std::string_view target) {
  for (std::filesystem::path database : PackedDatabases()) {
    // The artwork lies in a folder named as the description without its ".xml". The first database
    // in path order that has the file wins.
    const auto file = database.replace_extension() / fmt::format("{}.png", target);
    if (FileExists(file)) return ReadPicture(file);
  }
  throw DriveError(fmt::format("there is no target \"{}\"", target));
}

TargetDatabase PackedTargets() {
  TargetDatabase all;
  std::set<std::string> names;
  for (std::filesystem::path file : PackedDatabases()) {
    // Braces evaluate from left to right, so the ".xml" is read before `replace_extension` changes
    // the path to ".dat".
    TargetDatabase database = TargetDatabase::Decode(
        {ReadFile(file).value_or(""), ReadFile(file.replace_extension(".dat")).value_or("")});
    for (TargetModel& target : database.targets) {
      // A name that an earlier database already gave is skipped.
      if (names.insert(target.name).second) all.targets.push_back(std::move(target));
    }
  }
  return all;
}

}  // namespace brinko::drive

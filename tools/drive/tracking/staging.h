#pragma once

#include <array>
#include <filesystem>

#include "platform/render/texture.h"
#include "platform/tracking/vision/target_database.h"

/// Camera frames that are made up: prints held before a lens like the one that the tracker assumes.
namespace brinko::drive {

inline constexpr Vec2 kFrameSize{640, 480};

/// A picture in the pose of an `ImageTarget` one unit wide, in the camera's space.
struct Print {
  Asset<Texture> picture;
  Vec3 position{0, 0, 3};
  Quat rotation = kNoRotation;

  /// Its centre is in pixels from the frame's top left, and its width is as seen head on. It is
  /// turned by `roll`, and then tilted from the line of sight about an axis at `tiltAxis` degrees.
  static Print Held(Asset<Texture> picture, Vec2 centre, float width, float tilt = 0,
                    float tiltAxis = 0, float roll = 0);

  /// As in a `Sighting`.
  std::array<Vec2, 4> Corners() const;
  /// The mean distance of these from its own, in pixels.
  float CornerError(const std::array<Vec2, 4>& seen) const;
};

/// What a poor camera in a poor light does to a frame.
struct Flaws {
  /// The light falls from 1 on one side of the frame to this on the other.
  float shade = 1;
  /// The variance of the blur is half of this, in square pixels.
  int blurPasses = 0;
  /// The deviation, of 255.
  float noise = 0;
  uint32_t seed = 1;
  /// What the light and the camera make of each channel: a warm light and a cool one tint white.
  Vec3 whiteBalance{1};
  /// A soft shadow, as of a hand or the phone, falls over the frame's lower right and takes this
  /// share of the light there.
  float shadow = 0;
  /// Saved as a JPEG of this quality, as a phone saves a photo; 0 keeps it exact.
  int jpegQuality = 0;

  bool operator==(const Flaws&) const = default;
};

/// Of `kFrameSize`. Later prints cover earlier ones.
Asset<Texture> Photograph(const Texture& backdrop, std::span<const Print> prints,
                          const Flaws& flaws = {});

/// Throws a `DriveError` unless the file is a PNG or JPEG.
Asset<Texture> ReadPicture(const std::filesystem::path& file);
/// One of the photographs of the package opencv-doc.
Asset<Texture> SamplePhotograph(std::string_view fileName);

/// The packed artwork of one of our targets. Throws a `DriveError` for an unknown name.
Asset<Texture> PackedArtwork(std::string_view target);
/// All of our targets, each once.
TargetDatabase PackedTargets();

}  // namespace brinko::drive

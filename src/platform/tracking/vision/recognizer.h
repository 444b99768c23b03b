#pragma once

#include <memory>

#include "platform/tracking/vision/gray_image.h"
#include "platform/tracking/vision/target_database.h"

namespace brinko {

/// A camera does not tell its focal length, so this is a usual one: 60 degrees across the longer
/// side. In pixels.
inline float AssumedFocalLength(Vec2 frameSize) {
  return 0.866f * std::max(frameSize.x, frameSize.y);
}

/// A target in a frame.
struct Sighting {
  std::string name;
  /// In pixels from the frame's top left; clockwise from the picture's top left.
  std::array<Vec2, 4> corners;
  /// The pose of an `ImageTarget` one unit wide, in the camera's own space.
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

/// Finds and follows targets through a run of frames. For one thread at a time.
class Recognizer {
 public:
  /// A sighting survives this many frames in which the target cannot be made out.
  static constexpr int kGraceFrames = 4;

  /// The first one loads the vision module, and throws when that fails.
  static std::unique_ptr<Recognizer> Make();
  virtual ~Recognizer() = default;

  /// Of several targets with one name it takes the first. Sightings of those that stay go on.
  virtual void SetDatabases(std::vector<std::shared_ptr<const TargetDatabase>> databases) = 0;
  /// Ends every sighting.
  virtual void Forget() = 0;

  /// Follows the sightings into the next frame, and looks for further targets in one way.
  virtual std::vector<Sighting> Process(const GrayImage& frame) = 0;
  /// Looks at the last frame again in the next way, as though it had come once more.
  virtual std::vector<Sighting> LookAgain() = 0;
  /// Whether looking again can change nothing.
  virtual bool IsSettled() const = 0;
  /// The bytes held of the last frame, from one to the next: its pictures for following and
  /// searching.
  virtual size_t FrameBytes() const = 0;

  /// Large pictures that a frame let go of are kept, to be lent to the next frames.
  struct Keeping {
    size_t keptBytes = 0;
    /// Of the large pictures so far: those that took fresh memory, and those that were lent.
    int64_t made = 0;
    int64_t lent = 0;
  };
  virtual Keeping Kept() const = 0;
  /// Lets go of what is kept, as when nothing more is to be searched for a while.
  virtual void Rest() = 0;

  /// Gives a frame all the time that it needs.
  std::vector<Sighting> ProcessFully(const GrayImage& frame) {
    std::vector<Sighting> sightings = Process(frame);
    while (!IsSettled())
      sightings = LookAgain();
    return sightings;
  }
};

}  // namespace brinko

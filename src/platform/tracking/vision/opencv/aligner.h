#pragma once

#include "platform/tracking/vision/opencv/frame.h"

namespace brinko::vision {

/// Refines a rough placement against the target's own picture, so that following never drifts. It
/// straightens that part of the frame, and looks there for patches from all over the picture.
class Aligner final {
 public:
  struct Fit {
    Placement placement;
    /// The share of the patches within the frame that were found where they belong.
    float agreement = 0;
    /// How far the corners moved from the guess, in pixels.
    float correction = 0;
  };

  explicit Aligner(const GrayImage& thumbnail);

  std::optional<Fit> Align(const Frame& frame, const Placement& guess) const;

 private:
  /// The picture at one size.
  struct Level {
    cv::Mat picture;
    std::vector<cv::Mat> pyramid;
    std::vector<cv::Point2f> patches;
  };

  /// Largest first.
  std::vector<Level> levels;
};

}  // namespace brinko::vision

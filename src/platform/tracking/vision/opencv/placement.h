#pragma once

#include <opencv2/core.hpp>

#include "platform/tracking/vision/recognizer.h"

namespace brinko::vision {

/// Where a target lies in a frame. Here, as in OpenCV, a pixel's centre has whole coordinates.
struct Placement {
  /// From picture widths, counted from the picture's top left, to pixels.
  cv::Matx33d homography;
  float height = 1;

  cv::Point2f ToFrame(cv::Point2f inPicture) const;
  std::array<cv::Point2f, 4> Corners() const;
  /// Pixels to a picture width, on average.
  float Scale() const;
  /// Whether a print, seen from the front and large enough to follow, can look like this.
  bool IsPlausible() const;
  bool Covers(cv::Point2f pixel) const;
};

cv::Point2f Transformed(const cv::Matx33d& homography, cv::Point2f point);

/// The pose of a target whose corners are seen there.
Sighting SightingAt(const TargetModel& target, const std::array<cv::Point2f, 4>& corners,
                    cv::Size frame);

}  // namespace brinko::vision

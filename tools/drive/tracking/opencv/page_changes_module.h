#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/tracking/vision/gray_image.h"

namespace brinko::drive {

/// Where a matcher saw one of its pictures in a frame.
struct PlainFind {
  int picture = 0;
  /// In pixels from the frame's top left; clockwise from the picture's top left.
  std::array<Vec2, 4> corners;
};

/// The library's own corner features, matched the usual way: each seen one to its two nearest of a
/// picture, kept where the nearest is clearly nearer, and a perspective fitted to those.
class PlainMatcher {
 public:
  virtual ~PlainMatcher() = default;
  virtual std::vector<PlainFind> Find(const GrayImage& frame) const = 0;
};

/// What the driver needs of OpenCV to change our pages as a camera would, and to measure the
/// tracker beside a plain matcher. A module, so that the driver starts without OpenCV.
struct PageChangesModule {
  /// The picture with its corners at these points of the backdrop (clockwise from its top left),
  /// over the backdrop, which gives the frame's size.
  GrayImage (*warp)(const GrayImage& picture, const std::array<Vec2, 4>& corners,
                    const GrayImage& backdrop);
  /// A Gaussian blur of that deviation, in pixels.
  GrayImage (*blur)(const GrayImage& picture, float deviation);
  /// With `libraryCount`, at the library's own default count of features, for a frame and for a
  /// picture alike; otherwise at the counts that a frame of a few targets needs.
  std::unique_ptr<PlainMatcher> (*makePlainMatcher)(std::span<const GrayImage> pictures,
                                                    bool libraryCount);
};

}  // namespace brinko::drive

extern "C" const brinko::drive::PageChangesModule* BrinkoPageChangesModule();

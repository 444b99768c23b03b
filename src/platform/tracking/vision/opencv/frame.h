#pragma once

#include <optional>

#include "platform/tracking/vision/opencv/placement.h"

namespace brinko::vision {

/// Shares the image's pixels.
inline cv::Mat AsMat(const GrayImage& image) {
  return cv::Mat(image.pixels).reshape(1, image.height);
}

/// A camera frame at its own size and at each half of it.
class Frame final {
 public:
  explicit Frame(const GrayImage& image);

  cv::Size Size() const { return pyramid[0].size(); }
  int LevelCount() const { return int(pyramid.size()); }
  const cv::Mat& Level(int halvings) const { return pyramid[halvings]; }
  /// The bytes that its pictures hold, borders included.
  size_t Bytes() const;
  bool Contains(cv::Point2f pixel) const {
    return cv::Rect2f({}, cv::Size2f(Size())).contains(pixel);
  }

  /// Where optical flow takes a target from this frame into the next; nothing when it is unclear.
  std::optional<Placement> Flow(const Placement& here, const Frame& next) const;

  /// The frame at that share of its size, its contrast evened out where it is dim, as features
  /// are searched for in it. Made once for each size, as each view of a search starts from it.
  const cv::Mat& Evened(double shrink) const;
  /// Whether the views of it searched so far had corners enough of a strong contrast, so that the
  /// next is likely to have them too.
  mutable bool strongCornersSuffice = true;

 private:
  struct EvenedLevel {
    double shrink;
    cv::Mat picture;
  };
  /// The levels, each followed by its gradients, as the flows from this frame into the next read
  /// them: made for the first of them.
  const std::vector<cv::Mat>& WithGradients() const;

  mutable std::vector<EvenedLevel> evened;
  /// Without their gradients, which take four times the memory of the levels and which only flows
  /// from this frame read: a frame is held until the next comes, and flows only then.
  std::vector<cv::Mat> pyramid;
  mutable std::vector<cv::Mat> withGradients;
};

}  // namespace brinko::vision

#include "platform/tracking/vision/opencv/frame.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace brinko::vision {
namespace {

const cv::Size kWindow(15, 15);
constexpr int kHalvings = 4;
constexpr int kGrid = 5;
constexpr int kLeastPoints = 6;

}  // namespace

Frame::Frame(const GrayImage& image) {
  cv::buildOpticalFlowPyramid(AsMat(image), pyramid, kWindow, kHalvings, false);
}

size_t Frame::Bytes() const {
  size_t bytes = 0;
  const auto add = [&](const cv::Mat& picture) {
    cv::Size whole;
    cv::Point offset;
    picture.locateROI(whole, offset);
    bytes += whole.area() * picture.elemSize();
  };
  for (const cv::Mat& level : pyramid)
    add(level);
  // Its levels there are those above.
  for (size_t gradients = 1; gradients < withGradients.size(); gradients += 2)
    add(withGradients[gradients]);
  for (const EvenedLevel& level : evened)
    add(level.picture);
  return bytes;
}

const std::vector<cv::Mat>& Frame::WithGradients() const {
  if (!withGradients.empty()) return withGradients;
  // Each level has room for the window round it, and is taken as it is: only its gradients are new.
  for (const cv::Mat& level : pyramid) {
    std::vector<cv::Mat> one;
    cv::buildOpticalFlowPyramid(level, one, kWindow, 0, true);
    withGradients.insert(withGradients.end(), one.begin(), one.end());
  }
  return withGradients;
}

const cv::Mat& Frame::Evened(double shrink) const {
  const auto made = std::ranges::find(evened, shrink, &EvenedLevel::shrink);
  if (made != evened.end()) return made->picture;
  cv::Mat picture;
  cv::resize(Level(0), picture, {}, shrink, shrink, cv::INTER_AREA);
  // Corners are ranked by contrast, which would leave none for a target in the shade.
  cv::createCLAHE(3, {6, 6})->apply(picture, picture);
  return evened.emplace_back(shrink, std::move(picture)).picture;
}

std::optional<Placement> Frame::Flow(const Placement& here, const Frame& next) const {
  std::vector<cv::Point2f> from;
  for (int index = 0; index < kGrid * kGrid; ++index) {
    const cv::Point2f cell(index % kGrid + 1, (index / kGrid + 1) * here.height);
    const cv::Point2f pixel = here.ToFrame(cell / (kGrid + 1));
    if (Contains(pixel)) from.push_back(pixel);
  }
  if (from.size() < kLeastPoints || next.Size() != Size()) return {};

  std::vector<cv::Point2f> to;
  std::vector<uint8_t> flowed;
  cv::calcOpticalFlowPyrLK(WithGradients(), next.pyramid, from, to, flowed, cv::noArray(), kWindow,
                           kHalvings, {cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 12, 0.05});
  // Between two frames the change is close to affine, and that is hard to fit wrongly.
  std::vector<uint8_t> agrees;
  cv::Mat motion = cv::estimateAffine2D(from, to, agrees, cv::RANSAC, 3, 100);
  if (motion.empty() || cv::countNonZero(agrees) < kLeastPoints) return {};
  motion.push_back(cv::Mat(cv::Matx13d(0, 0, 1)));
  return Placement{cv::Matx33d(motion) * here.homography, here.height};
}

}  // namespace brinko::vision

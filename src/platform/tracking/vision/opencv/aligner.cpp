/*
 * Refines a rough placement of a known picture in a camera frame. The constructor prepares the
 * thumbnail at several sizes, each with its patches and a pyramid for optical flow. `Align` picks
 * the size that suits the guess, warps the frame straight by that guess and follows the patches
 * into it. The shift that remains, as a homography, corrects the guess. Too few patches at a
 * stage, or an implausible placement, gives nothing.
 */
#include "platform/tracking/vision/opencv/aligner.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace brinko::vision {
namespace {

const cv::Size kPatch(13, 13);
constexpr int kHalvings = 2;
constexpr int kGrid = 8;
constexpr int kSmallestArea = 56 * 56;
constexpr int kLeastPatches = 10;
constexpr double kLeastLikeness = 0.65;

/// Takes out brightness and contrast, which differ with the light from place to place.
cv::Mat Evened(const cv::Mat& picture) {
  const cv::Size around(15, 15);
  cv::Mat detail;
  cv::Mat mean;
  cv::Mat contrast;
  picture.convertTo(detail, CV_32F);
  cv::GaussianBlur(detail, detail, {5, 5}, 1);
  cv::blur(detail, mean, around);
  detail -= mean;
  cv::blur(cv::abs(detail), contrast, around);
  // The added 1.5 keeps nearly flat areas from being divided by almost nothing, which would blow
  // up their noise.
  cv::divide(detail, contrast + 1.5, detail);
  cv::Mat evened;
  // The local mean becomes 128 and a quotient of 1 becomes 168; what would leave 0 to 255 is
  // clipped.
  detail.convertTo(evened, CV_8U, 40, 128);
  return evened;
}

/// The best corner of each cell of a grid, where the cell is not blank.
std::vector<cv::Point2f> ChoosePatches(const cv::Mat& picture) {
  cv::Mat strength;
  cv::cornerMinEigenVal(picture, strength, 7);
  double strongest = 0;
  cv::minMaxLoc(strength, nullptr, &strongest);
  const cv::Point margin(kPatch.width / 2, kPatch.height / 2);
  const cv::Size inner = picture.size() - cv::Size(2 * margin);
  const auto crossing = [&](int column, int row) {
    // Multiplying before dividing lets neighbouring cells meet without gaps: 50 pixels give
    // crossings at 0, 6, 12, 18, 25, 31, 37, 43 and 50.
    return margin + cv::Point(inner.width * column / kGrid, inner.height * row / kGrid);
  };

  std::vector<cv::Point2f> patches;
  // With fewer pixels than cells along a side, some cells would be empty.
  if (std::min(inner.width, inner.height) < kGrid) return patches;
  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      const cv::Rect cell(crossing(column, row), crossing(column + 1, row + 1));
      double best = 0;
      cv::Point at;
      cv::minMaxLoc(strength(cell), nullptr, &best, nullptr, &at);
      if (best > 0.01 * strongest) patches.push_back(cell.tl() + at);
    }
  }
  return patches;
}

/// The normalised correlation of two patches.
double Likeness(const cv::Mat& picture, cv::Point2f at, const cv::Mat& other, cv::Point2f otherAt) {
  cv::Matx<float, 13, 13> a;
  cv::Matx<float, 13, 13> b;
  cv::getRectSubPix(picture, kPatch, at, a, CV_32F);
  cv::getRectSubPix(other, kPatch, otherAt, b, CV_32F);
  const auto centred = [](const auto& patch) {
    return patch - patch.all(patch.ddot(patch.ones()) / kPatch.area());
  };
  a = centred(a);
  b = centred(b);
  // The 1 keeps two blank patches from dividing zero by zero; they score 0.
  return a.ddot(b) / std::sqrt(a.ddot(a) * b.ddot(b) + 1);
}

}  // namespace

Aligner::Aligner(const GrayImage& thumbnail) {
  cv::Size2d size(thumbnail.width, thumbnail.height);
  // Each level has half the area of the one before. A thumbnail under 3136 pixels gets none, and
  // `Align` then gives nothing.
  for (; size.area() >= kSmallestArea; size = size / std::sqrt(2.0)) {
    cv::Mat scaled;
    cv::resize(AsMat(thumbnail), scaled, size, 0, 0, cv::INTER_AREA);
    Level& level = levels.emplace_back(Evened(scaled));
    cv::buildOpticalFlowPyramid(level.picture, level.pyramid, kPatch, kHalvings);
    level.patches = ChoosePatches(scaled);
  }
}

std::optional<Aligner::Fit> Aligner::Align(const Frame& frame, const Placement& guess) const {
  if (levels.empty() || !guess.IsPlausible()) return {};
  const float scale = guess.Scale();
  // The largest level no wider than the guess, or else the smallest: of widths 200, 141 and 100, a
  // scale of 150 takes 141.
  const Level& level = *std::find_if(levels.begin(), levels.end() - 1,
                                     [&](const Level& each) { return each.picture.cols <= scale; });
  const cv::Size size = level.picture.size();
  const cv::Point2d step(1.0 / size.width, double(guess.height) / size.height);
  // The half steps aim at pixel centres: column 0 of 100 lies at 0.005 of the width.
  const cv::Matx33d toPicture(step.x, 0, step.x / 2, 0, step.y, step.y / 2, 0, 0, 1);
  const cv::Matx33d toFrame = guess.homography * toPicture;

  // Starts from a frame level near the picture's size, so the warp skips few pixels: a scale of
  // 400 over 100 columns takes two halvings, a quarter of the size.
  const int halvings = std::clamp(int(std::log2(scale / size.width)), 0, frame.LevelCount() - 1);
  const double shrink = 1.0 / (1 << halvings);
  cv::Mat straight;
  cv::warpPerspective(frame.Level(halvings), straight,
                      cv::Matx33d::diag({shrink, shrink, 1}) * toFrame, size,
                      cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
  straight = Evened(straight);

  std::vector<cv::Point2f> visible;
  std::ranges::copy_if(level.patches, std::back_inserter(visible), [&](cv::Point2f patch) {
    // Patches outside the frame would only match its repeated border.
    return frame.Contains(Transformed(toFrame, patch));
  });
  if (visible.size() < kLeastPatches) return {};
  std::vector<cv::Point2f> moved;
  std::vector<uint8_t> flowed;
  cv::calcOpticalFlowPyrLK(level.pyramid, straight, visible, moved, flowed, cv::noArray(), kPatch,
                           kHalvings, {cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 10, 0.03});

  std::vector<cv::Point2f> from;
  std::vector<cv::Point2f> to;
  for (size_t index = 0; index < visible.size(); ++index) {
    if (!flowed[index]) continue;
    // Flow may settle on a wrong spot and still report success, so the patches themselves are
    // compared.
    if (Likeness(level.picture, visible[index], straight, moved[index]) < kLeastLikeness) continue;
    from.push_back(visible[index]);
    to.push_back(moved[index]);
  }
  if (from.size() < kLeastPatches) return {};
  std::vector<uint8_t> agrees;
  const cv::Mat correction = cv::findHomography(from, to, cv::RANSAC, 1.2, agrees, 200);
  if (correction.empty() || cv::countNonZero(agrees) < kLeastPatches) return {};

  // Applied from right to left: from the target to level pixels, through the correction, and out
  // to the frame.
  const Placement placement{toFrame * cv::Matx33d(correction) * toPicture.inv(), guess.height};
  if (!placement.IsPlausible()) return {};
  // The share is of all visible patches, including those lost on the way: 30 agreeing of 40
  // visible give 0.75.
  return Fit{placement, float(cv::countNonZero(agrees)) / visible.size(),
             float(cv::norm(placement.Corners(), guess.Corners(), cv::NORM_INF))};
}

}  // namespace brinko::vision

/*
 * Places grey pictures in perspective, blurs them and finds known pictures in a frame with OpenCV,
 * offered as a table of three functions whose signatures name no OpenCV type. Images are viewed in
 * place on the way in and copied on the way out. A matcher learns its pictures' features once,
 * when it is built; each search then matches a frame's features against them and keeps a picture
 * only if enough matches agree on one perspective.
 */
#include "tools/drive/tracking/opencv/page_changes_module.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

namespace brinko::drive {
namespace {

/// The library's defaults but for the count, which is what a frame of a few targets needs.
constexpr int kPictureFeatures = 1500;
constexpr int kFrameFeatures = 2000;
// A match counts only if clearly nearer than the runner-up: distances 30 and 50 pass, as 30 <
// 37.5, but 40 and 50 do not.
constexpr float kNearerShare = 0.75f;
// Asked twice: of the matches before a fit is tried, and of those that agree with it.
constexpr double kLeastInliers = 12;
// In pixels of the frame, since the fit maps the picture onto the frame.
constexpr double kInlierReach = 5;

constexpr double kLeastArea = 400;

/// Positive where the points run clockwise on the screen.
double Area(const std::vector<cv::Point2f>& points) {
  // The shoelace sum, with y growing downwards: (0,0), (10,0), (10,10), (0,10) gives 200, halved
  // to 100.
  double twice = 0;
  for (size_t index = 0; index < points.size(); ++index) {
    const cv::Point2f& next = points[(index + 1) % points.size()];
    twice += points[index].x * next.y - next.x * points[index].y;
  }
  return twice / 2;
}

// Shares the image's memory: the image must outlive the result, and nothing may write through it
// despite the cast.
cv::Mat AsMat(const GrayImage& image) {
  return cv::Mat(image.height, image.width, CV_8U, const_cast<uint8_t*>(image.pixels.data()));
}

GrayImage FromMat(const cv::Mat& mat) {
  // Rows with gaps between them are packed first, as the bytes are then copied in one run.
  const cv::Mat whole = mat.isContinuous() ? mat : mat.clone();
  return {whole.cols, whole.rows, {whole.datastart, whole.dataend}};
}

GrayImage Warp(const GrayImage& picture, const std::array<Vec2, 4>& corners,
               const GrayImage& backdrop) {
  const float width = picture.width;
  const float height = picture.height;
  // The given corners must follow this order: top left, top right, bottom right, bottom left of
  // the picture.
  const std::array<cv::Point2f, 4> from{
      cv::Point2f(0, 0), {width, 0}, {width, height}, {0, height}};
  std::array<cv::Point2f, 4> to;
  for (int index = 0; index < 4; ++index)
    to[index] = {corners[index].x, corners[index].y};
  // Pixel centres lie half a pixel in, so the corners are those of the outer edges.
  const cv::Matx33d shift(1, 0, -0.5, 0, 1, -0.5, 0, 0, 1);
  const cv::Matx33d toFrame =
      shift * cv::Matx33d(cv::getPerspectiveTransform(from.data(), to.data())) * shift.inv();
  // A copy, because the warp draws into it and leaves the backdrop wherever the print does not
  // fall.
  cv::Mat frame = AsMat(backdrop).clone();
  // A lens blends what falls on one pixel, so a print seen small is first made small.
  const double shrink = std::min(1.0, std::sqrt(cv::contourArea(std::vector(to.begin(), to.end())) /
                                                (double(width) * height)));
  cv::Mat source = AsMat(picture);
  cv::Matx33d fromSource = toFrame;
  // A 400-pixel square seen 100 wide has a shrink of 0.25 and is first reduced to 140. From about
  // 0.71 up, the factor of 1.4 would enlarge it instead.
  if (shrink < 0.7) {
    cv::resize(source, source, {}, 1.4 * shrink, 1.4 * shrink, cv::INTER_AREA);
    // Leads the reduced pixels back to the original's: at 400 / 140, the centre of pixel 0 lies at
    // about 0.93.
    const double grown = double(picture.width) / source.cols;
    fromSource =
        toFrame * cv::Matx33d(grown, 0, (grown - 1) / 2, 0, grown, (grown - 1) / 2, 0, 0, 1);
  }
  cv::warpPerspective(source, frame, fromSource, frame.size(), cv::INTER_LINEAR,
                      cv::BORDER_TRANSPARENT);
  return FromMat(frame);
}

GrayImage Blur(const GrayImage& picture, float deviation) {
  cv::Mat blurred;
  cv::GaussianBlur(AsMat(picture), blurred, {}, deviation);
  return FromMat(blurred);
}

class OrbMatcher final : public PlainMatcher {
 public:
  OrbMatcher(std::span<const GrayImage> given, bool libraryCount)
      : orb(libraryCount ? cv::ORB::create() : cv::ORB::create(kFrameFeatures)) {
    const cv::Ptr<cv::ORB> learner =
        libraryCount ? cv::ORB::create() : cv::ORB::create(kPictureFeatures);
    for (const GrayImage& picture : given) {
      // Added even when no features are found, so that indices keep to the order given.
      Picture& learnt = pictures.emplace_back();
      learnt.size = {picture.width, picture.height};
      learner->detectAndCompute(AsMat(picture), {}, learnt.points, learnt.descriptors);
    }
  }

  std::vector<PlainFind> Find(const GrayImage& frame) const override {
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
    orb->detectAndCompute(AsMat(frame), {}, points, descriptors);
    std::vector<PlainFind> finds;
    if (descriptors.empty()) return finds;
    const cv::BFMatcher matcher(cv::NORM_HAMMING);
    for (int index = 0; index < int(pictures.size()); ++index) {
      const Picture& picture = pictures[index];
      // The comparison with a runner-up needs two descriptors.
      if (picture.descriptors.rows < 2) continue;
      std::vector<std::vector<cv::DMatch>> pairs;
      // The frame is the query and the picture the training set, which decides which index belongs
      // to which points below.
      matcher.knnMatch(descriptors, picture.descriptors, pairs, 2);
      std::vector<cv::Point2f> printed;
      std::vector<cv::Point2f> seen;
      for (const auto& pair : pairs) {
        if (pair.size() < 2 || pair[0].distance >= kNearerShare * pair[1].distance) continue;
        printed.push_back(picture.points[pair[0].trainIdx].pt);
        seen.push_back(points[pair[0].queryIdx].pt);
      }
      if (printed.size() < kLeastInliers) continue;
      std::vector<uint8_t> inliers;
      const cv::Mat fit = cv::findHomography(printed, seen, cv::RANSAC, kInlierReach, inliers);
      if (fit.empty() || cv::countNonZero(inliers) < kLeastInliers) continue;
      const cv::Size2f size = picture.size;
      // Outer edges in coordinates of pixel centres; the half pixel is added back when the find is
      // filled in.
      std::vector<cv::Point2f> corners{{-0.5f, -0.5f},
                                       {size.width - 0.5f, -0.5f},
                                       {size.width - 0.5f, size.height - 0.5f},
                                       {-0.5f, size.height - 0.5f}};
      cv::perspectiveTransform(corners, corners, fit);
      // A fit that turns the picture over, folds it or shrinks it to nothing is no sighting.
      if (!cv::isContourConvex(corners) || Area(corners) < kLeastArea) continue;
      PlainFind find{index, {}};
      for (int corner = 0; corner < 4; ++corner)
        find.corners[corner] = {corners[corner].x + 0.5f, corners[corner].y + 0.5f};
      finds.push_back(find);
    }
    return finds;
  }

 private:
  // Row n of the descriptors belongs to point n.
  struct Picture {
    cv::Size size;
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
  };

  cv::Ptr<cv::ORB> orb;
  std::vector<Picture> pictures;
};

std::unique_ptr<PlainMatcher> MakePlainMatcher(std::span<const GrayImage> pictures,
                                               bool libraryCount) {
  return std::make_unique<OrbMatcher>(pictures, libraryCount);
}

}  // namespace
}  // namespace brinko::drive

// The table is static, so the caller frees nothing. The thread setting holds for OpenCV in the
// whole process.
const brinko::drive::PageChangesModule* BrinkoPageChangesModule() {
  using namespace brinko::drive;
  // Measured on one thread, as the app's tracker runs.
  cv::setNumThreads(0);
  static constexpr PageChangesModule kModule{Warp, Blur, MakePlainMatcher};
  return &kModule;
}

/*
 * Maps a picture into a frame through a homography, judges whether the outline is believable, and
 * turns four seen corners into a pose in space. The outline tests all build on `Corners`, whose
 * order, clockwise from the top left, `SightingAt` also relies on. The pose is the candidate that
 * projects closest to the seen corners.
 */
#include "platform/tracking/vision/opencv/placement.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace brinko::vision {
namespace {

constexpr float kShortestSide = 16;
constexpr float kLongestSide = 20000;

}  // namespace

cv::Point2f Transformed(const cv::Matx33d& homography, cv::Point2f point) {
  const cv::Vec3d moved = homography * cv::Vec3d(point.x, point.y, 1);
  return cv::Point2d(moved[0] / moved[2], moved[1] / moved[2]);
}

cv::Point2f Placement::ToFrame(cv::Point2f inPicture) const {
  return Transformed(homography, inPicture);
}

std::array<cv::Point2f, 4> Placement::Corners() const {
  return {ToFrame({0, 0}), ToFrame({1, 0}), ToFrame({1, height}), ToFrame({0, height})};
}

float Placement::Scale() const {
  // An outline of 200 by 100 pixels with a height of 0.5 gives the root of 20000 / 0.5, which is
  // 200.
  return std::sqrt(cv::contourArea(Corners()) / height);
}

bool Placement::IsPlausible() const {
  const auto corners = Corners();
  for (int index = 0; index < 4; ++index) {
    const cv::Point2f side = corners[(index + 1) % 4] - corners[index];
    const cv::Point2f next = corners[(index + 2) % 4] - corners[(index + 1) % 4];
    const double length = cv::norm(side);
    // The cross product over both lengths is the sine of the turn, so each corner must turn by
    // more than about 11.5 degrees. With y down, a positive one is clockwise, so mirrored and
    // dented outlines fail.
    const bool turnsRight = side.cross(next) > 0.2 * length * cv::norm(next);
    // Asked this way round, a side that is not a number fails too.
    if (!(length > kShortestSide && length < kLongestSide && turnsRight)) return false;
  }
  return true;
}

bool Placement::Covers(cv::Point2f pixel) const {
  return cv::pointPolygonTest(Corners(), pixel, false) > 0;
}

Sighting SightingAt(const TargetModel& target, const std::array<cv::Point2f, 4>& corners,
                    cv::Size frame) {
  Sighting sighting{target.name};
  std::vector<cv::Point2d> seen;
  for (int index = 0; index < 4; ++index) {
    // From whole coordinates at pixel centres to those counted from the frame's edge: the first
    // pixel's centre becomes 0.5.
    sighting.corners[index] = Vec2(corners[index].x, corners[index].y) + 0.5f;
    seen.emplace_back(corners[index].x + 0.5, corners[index].y + 0.5);
  }
  const double half = target.height / 2;
  const std::vector<cv::Point3d> printed{
      {-0.5, -half, 0}, {0.5, -half, 0}, {0.5, half, 0}, {-0.5, half, 0}};
  const double focal = AssumedFocalLength(Vec2(frame.width, frame.height));
  const cv::Matx33d lens(focal, 0, frame.width / 2.0, 0, focal, frame.height / 2.0, 0, 0, 1);

  // A flat picture has two poses that look much alike, and the first fit can rank them wrongly.
  std::vector<cv::Mat> turns;
  std::vector<cv::Mat> shifts;
  cv::solvePnPGeneric(printed, seen, lens, {}, turns, shifts, false, cv::SOLVEPNP_IPPE);
  // A third start, in case the solver's own fail: facing the camera, turned like the top edge.
  // With a focal length of 866, an edge of 100 pixels puts it 8.66 widths away.
  turns.push_back(
      cv::Mat(cv::Vec3d(0, 0, std::atan2(seen[1].y - seen[0].y, seen[1].x - seen[0].x))));
  shifts.push_back(cv::Mat(cv::Vec3d(0, 0, focal / cv::norm(seen[1] - seen[0]))));
  double leastError = INFINITY;
  for (size_t index = 0; index < turns.size(); ++index) {
    if (!cv::checkRange(turns[index]) || !cv::checkRange(shifts[index])) continue;
    cv::solvePnPRefineLM(printed, seen, lens, {}, turns[index], shifts[index]);
    std::vector<cv::Point2d> projected;
    cv::projectPoints(printed, turns[index], shifts[index], lens, {}, projected);
    const double error = cv::norm(projected, seen);
    const cv::Vec3d shift = shifts[index];
    // Poses behind the camera are passed over. If none is left, the sighting keeps its default
    // pose.
    if (!(error < leastError) || shift[2] <= 0) continue;
    leastError = error;

    // OpenCV's y points down, in the camera and in the picture, and its z into the paper.
    cv::Matx33d turn;
    cv::Rodrigues(turns[index], turn);
    const auto axis = [&](int column) {
      return Vec3(turn(0, column), -turn(1, column), turn(2, column));
    };
    sighting.position = Vec3(shift[0], -shift[1], shift[2]);
    // The target's y points out of the paper and its z up the picture. Flipping the camera's y
    // mirrors the axes and swapping two columns mirrors them back, so this is a true rotation.
    sighting.rotation = glm::quat_cast(glm::mat3(axis(0), -axis(2), -axis(1)));
  }
  return sighting;
}

}  // namespace brinko::vision

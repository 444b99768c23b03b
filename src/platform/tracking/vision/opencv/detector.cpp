#include "platform/tracking/vision/opencv/detector.h"

#include <cstring>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

namespace brinko::vision {
namespace {

using Match = FeatureIndex::Match;

constexpr int kFrameFeatures = 2000;
constexpr int kFrameLevels = 7;
/// The stretched views reach over about the same sizes as the frame in fewer, coarser steps: they
/// are larger, and a target is still matched across a step of that size.
constexpr int kStretchedLevels = 6;
constexpr float kStretchedStep = 1.25f;
/// A larger frame is searched at this many pixels.
constexpr double kLargestArea = 800 * 600;
constexpr double kStretch = 1.6;
constexpr double kStretchAngles[Detector::kViews - 2] = {90, 0, 45, 135};
/// Targets are learnt at no more than a few hundred pixels across, and the frame's own sizes reach
/// down only to a third of it, so a target held close enough to overflow the frame is searched for
/// in a frame of half the size.
constexpr double kNearShrink = 0.5;

constexpr size_t kSeeds = 40;
constexpr size_t kLeastMatches = 5;
constexpr size_t kLeastForPerspective = 16;
constexpr size_t kMostGuesses = 8;

/// A frame as it is searched.
struct View {
  cv::Mat picture;
  cv::Matx33d fromFrame;
};

View MakeView(const Frame& frame, int number) {
  const bool near = number == Detector::kViews - 1;
  double shrink = std::min(1.0, std::sqrt(kLargestArea / frame.Size().area()));
  // A frame too small to halve has no target in it anyway.
  if (near && std::min(frame.Size().width, frame.Size().height) * shrink * kNearShrink >= 2)
    shrink *= kNearShrink;
  const cv::Mat& picture = frame.Evened(shrink);
  const cv::Matx33d shrinking = cv::Matx33d::diag({shrink, shrink, 1});
  if (number == 0 || near) return {picture, shrinking};

  const double angle = kStretchAngles[number - 1] * kDegToRad;
  const cv::Vec2d along(std::cos(angle), std::sin(angle));
  cv::Matx22d m = cv::Matx22d::eye() + (kStretch - 1) * along * along.t();
  // Stretched along a slant, the frame fills only part of its box, and the rest would be searched
  // as well: such a view is made smaller, to be no larger than one stretched upright.
  const double box = (m(0, 0) * picture.cols + std::abs(m(0, 1)) * picture.rows) *
                     (m(1, 1) * picture.rows + std::abs(m(1, 0)) * picture.cols);
  const double excess = box / (kStretch * picture.total());
  if (excess > 1.01) m *= 1 / std::sqrt(excess);
  if (std::abs(m(0, 1)) < 1e-9) {
    // Stretched upright or across, it is only resized, which costs a fraction of a warp. Resizing
    // takes pixels by their centres, and the view says so.
    const cv::Size size(m(0, 0) * picture.cols, m(1, 1) * picture.rows);
    const double across = double(size.width) / picture.cols;
    const double upright = double(size.height) / picture.rows;
    View view{{},
              cv::Matx33d(across, 0, (across - 1) / 2, 0, upright, (upright - 1) / 2, 0, 0, 1) *
                  shrinking};
    cv::resize(picture, view.picture, size, 0, 0, cv::INTER_LINEAR);
    return view;
  }
  const cv::Vec2d shear(m(0, 1) * picture.rows, m(1, 0) * picture.cols);
  const cv::Matx33d stretch(m(0, 0), m(0, 1), std::max(0.0, -shear[0]),  //
                            m(1, 0), m(1, 1), std::max(0.0, -shear[1]),  //
                            0, 0, 1);
  const cv::Size size(m(0, 0) * picture.cols + std::abs(shear[0]),
                      m(1, 1) * picture.rows + std::abs(shear[1]));
  View view{{}, stretch * shrinking};
  cv::warpAffine(picture, view.picture, stretch.get_minor<2, 3>(0, 0), size, cv::INTER_LINEAR,
                 cv::BORDER_CONSTANT, 128);
  return view;
}

cv::Mat MaskOut(std::span<const Placement> known, const View& view) {
  if (known.empty()) return {};
  cv::Mat mask(view.picture.size(), CV_8U, 255);
  for (const Placement& placement : known) {
    const auto corners =
        Placement{view.fromFrame * placement.homography, placement.height}.Corners();
    cv::fillConvexPoly(mask, std::vector<cv::Point>(corners.begin(), corners.end()), 0);
  }
  return mask;
}

/// What is masked out has no features, so the rest of the view has as many as it would have in
/// a search of the whole: more would only be weaker corners, at a cost.
int FeatureCount(const cv::Mat& mask, const View& view, cv::Size frame) {
  if (mask.empty()) return kFrameFeatures;
  const double masked = double(mask.total()) - cv::countNonZero(mask);
  const double inView = std::abs(cv::determinant(view.fromFrame)) * frame.area();
  const double open = std::clamp(1 - masked / inView, 0.0, 1.0);
  return std::max(1, int(std::lround(kFrameFeatures * open)));
}

/// One match already tells a target's place, turn and size. These are the matches that agree.
std::vector<Match> Agreeing(const Match& seed, const std::vector<Match>& matches) {
  const float turn = seed.seen->angle - seed.printed->angle;
  const float scale = seed.seen->size / seed.printed->size;
  const Vec2 axis = Vec2(std::cos(turn * kDegToRad), std::sin(turn * kDegToRad)) * scale;
  const glm::mat2 toView(axis, Vec2(-axis.y, axis.x));

  std::vector<Match> agreeing;
  for (const Match& match : matches) {
    const Vec2 reach = toView * (match.printed->position - seed.printed->position);
    const Vec2 miss = seed.seen->position + reach - match.seen->position;
    if (glm::dot(miss, miss) > 0.15f * glm::dot(reach, reach) + 25) continue;
    const float growth = match.seen->size / match.printed->size / scale;
    const float twist = std::remainder(match.seen->angle - match.printed->angle - turn, 360.0f);
    if (growth > 0.65f && growth < 1.55f && std::abs(twist) < 30) agreeing.push_back(match);
  }
  return agreeing;
}

/// One corner is found at several sizes, and counts once.
void KeepDistinct(std::vector<Match>& matches) {
  std::vector<Match> distinct;
  for (const Match& match : matches) {
    const auto isSame = [&](const Match& other) {
      const Vec2 apart = other.seen->position - match.seen->position;
      return glm::dot(apart, apart) < 16;
    };
    if (std::ranges::none_of(distinct, isSame)) distinct.push_back(match);
  }
  matches = std::move(distinct);
}

std::vector<Match> LargestAgreement(std::vector<Match> matches) {
  std::ranges::sort(matches, {}, &Match::distance);
  std::vector<Match> largest;
  for (const Match& seed : std::span(matches).first(std::min(kSeeds, matches.size()))) {
    std::vector<Match> agreeing = Agreeing(seed, matches);
    if (agreeing.size() <= largest.size()) continue;
    KeepDistinct(agreeing);
    if (agreeing.size() > largest.size()) largest = std::move(agreeing);
  }
  return largest;
}

/// Few matches cannot tell the perspective, but an affine fit is near enough to align from.
std::optional<Placement> Fit(const std::vector<Match>& matches, float height) {
  std::vector<cv::Point2f> printed;
  std::vector<cv::Point2f> seen;
  for (const Match& match : matches) {
    printed.emplace_back(match.printed->position.x, match.printed->position.y);
    seen.emplace_back(match.seen->position.x, match.seen->position.y);
  }
  std::vector<uint8_t> agrees;
  if (matches.size() >= kLeastForPerspective) {
    const cv::Mat fit = cv::findHomography(printed, seen, cv::RANSAC, 4, agrees, 300);
    if (!fit.empty() && size_t(cv::countNonZero(agrees)) >= kLeastForPerspective) {
      const Placement placement{fit, height};
      if (placement.IsPlausible()) return placement;
    }
  }
  cv::Mat fit = cv::estimateAffine2D(printed, seen, agrees, cv::RANSAC, 5, 100);
  if (fit.empty() || size_t(cv::countNonZero(agrees)) < kLeastMatches) return {};
  fit.push_back(cv::Mat(cv::Matx13d(0, 0, 1)));
  return Placement{fit, height};
}

/// The least contrast of a corner's ring, and one that most frames have corners enough above.
constexpr int kLeastContrast = 16;
constexpr int kStrongContrast = 40;

/// Whether every size holds as many corners as ORB gives it of the count: each has a share a
/// `step` smaller than the one before, and the last the rest.
bool EachSizeHasItsShare(const std::vector<cv::KeyPoint>& points, int count, int levels,
                         float step) {
  std::vector<int> found(levels);
  for (const cv::KeyPoint& point : points)
    ++found[std::clamp(point.octave, 0, levels - 1)];
  const float factor = 1 / step;
  float share = count * (1 - factor) / (1 - float(std::pow(double(factor), double(levels))));
  int given = 0;
  for (int level = 0; level < levels; ++level) {
    const int quota = level < levels - 1 ? cvRound(share) : std::max(count - given, 0);
    if (found[level] < quota) return false;
    given += quota;
    share *= factor;
  }
  return true;
}

}  // namespace

std::vector<Feature> FindFeatures(const cv::Mat& picture, const cv::Mat& mask, int count,
                                  int levels, Ranking ranking, float step, bool* strongEnough) {
  constexpr int kMargin = 12;
  if (std::min(picture.cols, picture.rows) <= 2 * kMargin) return {};
  std::vector<cv::KeyPoint> points;
  cv::Mat descriptors;
  const auto find = [&](int contrast) {
    cv::ORB::create(count, step, levels, kMargin, 0, 2,
                    ranking == Ranking::Fast ? cv::ORB::FAST_SCORE : cv::ORB::HARRIS_SCORE, 31,
                    contrast)
        ->detectAndCompute(picture, mask, points, descriptors);
  };
  // Ranked by contrast, the strongest corners are the same whatever the least contrast, so long
  // as each size has its share of corners above it. Most of the time goes to scoring the weak
  // candidates, so they are looked at only where a size has too few strong ones.
  const bool strong = strongEnough && *strongEnough;
  if (strong) find(kStrongContrast);
  if (!strong || !EachSizeHasItsShare(points, count, levels, step)) {
    if (strongEnough) *strongEnough = false;
    find(kLeastContrast);
  }

  std::vector<Feature> features;
  for (const cv::KeyPoint& point : points) {
    Feature feature{{point.pt.x, point.pt.y}, point.angle, point.size};
    std::memcpy(feature.descriptor.data(), descriptors.ptr(features.size()), sizeof(Descriptor));
    features.push_back(feature);
  }
  return features;
}

Detector::Detector(std::vector<const TargetModel*> all) : targets(std::move(all)), index(targets) {}

std::vector<Detector::Guess> Detector::Detect(const Frame& frame, int number,
                                              std::span<const Placement> known) const {
  const View view = MakeView(frame, number);
  const cv::Mat mask = MaskOut(known, view);
  const bool stretched = number > 0 && number < kViews - 1;
  const std::vector<Feature> features =
      FindFeatures(view.picture, mask, FeatureCount(mask, view, frame.Size()),
                   stretched ? kStretchedLevels : kFrameLevels, Ranking::Fast,
                   stretched ? kStretchedStep : kLevelStep, &frame.strongCornersSuffice);

  std::vector<std::pair<int, std::vector<Match>>> agreements;
  for (std::vector<Match>& matches : index.Find(features)) {
    agreements.emplace_back(agreements.size(), LargestAgreement(std::move(matches)));
  }
  std::ranges::sort(agreements, std::greater(),
                    [](const auto& agreement) { return agreement.second.size(); });

  std::vector<Guess> guesses;
  for (const auto& [target, matches] : agreements) {
    if (matches.size() < kLeastMatches || guesses.size() == kMostGuesses) break;
    if (const auto inView = Fit(matches, targets[target]->height)) {
      guesses.push_back({target, {view.fromFrame.inv() * inView->homography, inView->height}});
    }
  }
  return guesses;
}

}  // namespace brinko::vision

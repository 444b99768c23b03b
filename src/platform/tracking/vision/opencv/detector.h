#pragma once

#include "platform/tracking/vision/opencv/feature_index.h"
#include "platform/tracking/vision/opencv/frame.h"

namespace brinko::vision {

/// How the strongest corners are chosen.
enum class Ranking {
  /// By how sharply they turn, as targets are learnt.
  Harris,
  /// By the contrast of the ring that finds them: as good in a frame, where it costs a sixth less.
  Fast,
};

/// Each size a sixth smaller than the last, as targets are learnt.
constexpr float kLevelStep = 1.2f;

/// ORB features from `levels` sizes, each `step` times smaller than the last. The mask may be
/// empty. Where `strongEnough` is given and true, it first looks at corners of a strong contrast
/// alone, which give the same features in most frames at a fraction of the cost; it turns false
/// where they fall short, and then it looks at them all, as it does where it is not given.
std::vector<Feature> FindFeatures(const cv::Mat& picture, const cv::Mat& mask, int count,
                                  int levels, Ranking ranking = Ranking::Harris,
                                  float step = kLevelStep, bool* strongEnough = nullptr);

/// Guesses where targets lie in a frame, from their features alone. It guesses generously: the
/// `Aligner` has the last word.
class Detector final {
 public:
  /// Features bear only a slight tilt. So after the plain frame come views of it that are stretched
  /// in four directions, each of which undoes a steep tilt and enlarges small targets as well (the
  /// slanting ones less, to be no larger than the others), and last a view of half its size, for a
  /// target that is held very close.
  static constexpr int kViews = 6;

  struct Guess {
    int target;
    Placement placement;
  };

  Detector() = default;
  /// The targets must outlive it.
  explicit Detector(std::vector<const TargetModel*> targets);

  /// The likeliest first. It does not look where `known` targets lie.
  std::vector<Guess> Detect(const Frame& frame, int view, std::span<const Placement> known) const;

 private:
  std::vector<const TargetModel*> targets;
  FeatureIndex index;
};

}  // namespace brinko::vision

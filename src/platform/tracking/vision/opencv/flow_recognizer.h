#pragma once

#include <map>

#include "platform/tracking/vision/opencv/aligner.h"
#include "platform/tracking/vision/opencv/detector.h"
#include "platform/tracking/vision/opencv/picture_store.h"
#include "platform/tracking/vision/opencv/vision_module.h"

namespace brinko::vision {

/// Detects targets by their features, and then follows them by optical flow and alignment.
class FlowRecognizer final : public Recognizer {
 public:
  explicit FlowRecognizer(ThumbnailDecoder decode) : decode(decode) {}

  void SetDatabases(std::vector<std::shared_ptr<const TargetDatabase>> given) override;
  void Forget() override;
  std::vector<Sighting> Process(const GrayImage& image) override;
  std::vector<Sighting> LookAgain() override;
  bool IsSettled() const override;
  size_t FrameBytes() const override { return frame ? frame->Bytes() : 0; }
  Keeping Kept() const override { return store.Kept(); }
  void Rest() override { store.Rest(); }

 private:
  struct Track {
    const TargetModel* target;
    Placement placement;
    /// Smoothed.
    std::array<cv::Point2f, 4> corners;
    /// Frames since the target was last made out.
    int misses = 0;

    void MoveTo(const Placement& found);
  };

  void Follow(Track& track, const Frame& next);
  void Search();
  std::optional<Placement> Confirm(const TargetModel& target, const Frame& in, Placement guess,
                                   float leastAgreement);
  std::vector<Sighting> Report();

  /// First, to outlast every picture that it lends.
  PictureStore store;
  ThumbnailDecoder decode;
  std::vector<std::shared_ptr<const TargetDatabase>> databases;
  std::vector<const TargetModel*> targets;
  Detector detector;
  /// Made when a target is first guessed at.
  std::map<const TargetModel*, Aligner> aligners;

  std::optional<Frame> frame;
  std::vector<Track> tracks;
  int nextView = 0;
  /// The views that are still to be tried on this frame.
  int viewsLeft = 0;
  /// Since a target was last found or missed.
  int quietFrames = 0;
};

}  // namespace brinko::vision

#include "platform/tracking/vision/opencv/flow_recognizer.h"

namespace brinko::vision {
namespace {

/// Targets may share their subject, so more than that must agree; a finger may hide the rest.
constexpr float kAgreementToFind = 0.55f;
constexpr float kAgreementToFollow = 0.42f;
constexpr int kMostAlignments = 5;
/// In pixels. After a larger correction, aligning again gains more.
constexpr float kSmallCorrection = 2;
/// In pixels. A smaller movement is mostly noise, and is smoothed; a larger one is taken at once.
constexpr float kRealMovement = 2;
/// While targets are followed and nothing happens, only one frame in this many is searched.
constexpr int kQuietSearchPeriod = 3;

}  // namespace

void FlowRecognizer::Track::MoveTo(const Placement& found) {
  placement = found;
  misses = 0;
  const auto measured = found.Corners();
  const float movement = cv::norm(measured, corners) / 2;
  const float share = std::clamp(movement / kRealMovement, 0.15f, 1.0f);
  for (int index = 0; index < 4; ++index)
    corners[index] += (measured[index] - corners[index]) * share;
}

void FlowRecognizer::SetDatabases(std::vector<std::shared_ptr<const TargetDatabase>> given) {
  std::map<std::string_view, const TargetModel*> byName;
  targets.clear();
  for (const auto& database : given) {
    for (const TargetModel& target : database->targets) {
      if (byName.emplace(target.name, &target).second) targets.push_back(&target);
    }
  }
  for (Track& track : tracks)
    track.target = byName[track.target->name];
  std::erase_if(tracks, [](const Track& track) { return !track.target; });
  aligners.clear();
  detector = Detector(targets);
  databases = std::move(given);
  viewsLeft = frame ? Detector::kViews : 0;
}

void FlowRecognizer::Forget() {
  tracks.clear();
  frame.reset();
  nextView = 0;
  viewsLeft = 0;
}

std::vector<Sighting> FlowRecognizer::Process(const GrayImage& image) {
  const PictureStore::Use use(store);
  Frame next(image);
  for (Track& track : tracks)
    Follow(track, next);
  frame = std::move(next);
  viewsLeft = Detector::kViews;
  ++quietFrames;
  const bool quiet = !tracks.empty() && quietFrames > Detector::kViews;
  if (!quiet || quietFrames % kQuietSearchPeriod == 0) Search();
  return Report();
}

std::vector<Sighting> FlowRecognizer::LookAgain() {
  const PictureStore::Use use(store);
  for (Track& track : tracks) {
    if (track.misses > 0) ++track.misses;
  }
  if (viewsLeft > 0) Search();
  return Report();
}

bool FlowRecognizer::IsSettled() const {
  return viewsLeft == 0 && std::ranges::none_of(tracks, &Track::misses);
}

void FlowRecognizer::Follow(Track& track, const Frame& next) {
  std::optional<Placement> found;
  if (const auto flowed = frame->Flow(track.placement, next)) {
    found = Confirm(*track.target, next, *flowed, kAgreementToFollow);
  }
  // A passing hand, or a change of light, leads the flow astray.
  if (!found) found = Confirm(*track.target, next, track.placement, kAgreementToFollow);
  if (found) return track.MoveTo(*found);
  ++track.misses;
  quietFrames = 0;
}

void FlowRecognizer::Search() {
  std::vector<Placement> known;
  for (const Track& track : tracks) {
    if (track.misses == 0) known.push_back(track.placement);
  }
  const int view = std::exchange(nextView, (nextView + 1) % Detector::kViews);
  --viewsLeft;
  if (known.size() == targets.size()) return;

  for (const auto& [index, guess] : detector.Detect(*frame, view, known)) {
    const TargetModel* target = targets[index];
    const auto track = std::ranges::find(tracks, target, &Track::target);
    const cv::Point2f centre = guess.ToFrame({0.5f, guess.height / 2});
    const auto isThere = [&](const Placement& other) { return other.Covers(centre); };
    if ((track != tracks.end() && track->misses == 0) || std::ranges::any_of(known, isThere))
      continue;

    const auto found = Confirm(*target, *frame, guess, kAgreementToFind);
    if (!found) continue;
    if (track == tracks.end()) {
      tracks.push_back({target, *found, found->Corners()});
    } else {
      track->MoveTo(*found);
    }
    // A page that was turned needs no grace: another lies in its place.
    std::erase_if(tracks, [&](const Track& other) {
      return other.misses > 0 && other.placement.Covers(centre);
    });
    known.push_back(*found);
    // Masking it frees features for others that each view has missed so far.
    viewsLeft = Detector::kViews;
    quietFrames = 0;
  }
}

std::optional<Placement> FlowRecognizer::Confirm(const TargetModel& target, const Frame& in,
                                                 Placement guess, float leastAgreement) {
  auto aligner = aligners.find(&target);
  if (aligner == aligners.end())
    aligner = aligners.emplace(&target, decode(target.thumbnail)).first;
  std::optional<Aligner::Fit> fit;
  for (int round = 0; round < kMostAlignments; ++round) {
    fit = aligner->second.Align(in, guess);
    if (!fit || fit->correction < kSmallCorrection) break;
    guess = fit->placement;
  }
  if (!fit || fit->agreement < leastAgreement) return {};
  return fit->placement;
}

std::vector<Sighting> FlowRecognizer::Report() {
  std::erase_if(tracks, [](const Track& track) { return track.misses > kGraceFrames; });
  std::vector<Sighting> sightings;
  for (const Track& track : tracks) {
    sightings.push_back(SightingAt(*track.target, track.corners, frame->Size()));
  }
  return sightings;
}

}  // namespace brinko::vision

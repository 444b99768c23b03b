/*
 * Times the recognizer on made-up camera frames, and counts the packed targets that a survey
 * misses or mistakes. `Film` paints the frames, and `Knowing` gives each measurement a recognizer
 * of its own, so that none inherits what another has found. Following carries on from the frame
 * before, while detection forgets it first. A timed frame without the expected number of sightings
 * throws, rather than giving a time for work not done.
 */
#include "platform/tracking/vision/recognizer.h"
#include "tools/drive/bench/bench.h"
#include "tools/drive/driver/driver.h"
#include "tools/drive/tracking/staging.h"
#include "tools/drive/tracking/survey.h"

namespace brinko::drive {
namespace {

constexpr int kFrames = 40;

// `database` is a copy, so that cutting it to its first `count` targets leaves the caller's whole.
// It must hold that many, or `resize` would pad it with blank ones.
std::unique_ptr<Recognizer> Knowing(TargetDatabase database, int count) {
  database.targets.resize(count);
  auto recognizer = Recognizer::Make();
  recognizer->SetDatabases({std::make_shared<TargetDatabase>(std::move(database))});
  return recognizer;
}

/// Frames of the first targets, which swing about by `sway` pixels and degrees.
std::vector<GrayImage> Film(const TargetDatabase& database, int count, float sway) {
  const Asset<Texture> backdrop =
      SamplePhotograph("building.jpg")->Resized(kFrameSize.x, kFrameSize.y);
  std::vector<GrayImage> frames;
  for (uint32_t frame = 0; frame < kFrames; ++frame) {
    // One whole turn of the sine over the film, so that it can be played round without a jump:
    // with a sway of 20, frame 10 stands at 20, frame 30 at -20, and frame 39 about 3 short of
    // frame 0.
    const float swing = sway * std::sin(2 * kPi * frame / kFrames);
    std::vector<Print> prints;
    for (int index = 0; index < count; ++index) {
      const Vec2 centre = Vec2(190 + 260 * (index % 2), 130 + 220 * (index / 2)) + swing;
      prints.push_back(Print::Held(PackedArtwork(database.targets[index].name), centre, 180, 25,
                                   70 * index, swing));
    }
    frames.push_back(GrayImage::From(*Photograph(
        *backdrop, prints, {.shade = 0.6f, .blurPasses = 1, .noise = 5, .seed = frame})));
  }
  return frames;
}

void Expect(const std::vector<Sighting>& sightings, int count) {
  if (Count(sightings) != count) throw DriveError("the benchmark's targets were not all tracked");
}

double FollowingTime(const TargetDatabase& database, int count) {
  const std::vector<GrayImage> frames = Film(database, count, 20);
  const auto recognizer = Knowing(database, count);
  recognizer->ProcessFully(frames[0]);
  int next = 0;
  const auto follow = [&] { Expect(recognizer->Process(frames[++next % kFrames]), count); };
  return MedianMilliseconds(2 * kFrames, follow) / count;
}

double DetectionTime(const TargetDatabase& database, int count, const GrayImage& frame) {
  const auto recognizer = Knowing(database, count);
  return MedianMilliseconds(20, [&] {
    // Otherwise the runs after the first would follow the target already found.
    recognizer->Forget();
    Expect(recognizer->Process(frame), 1);
  });
}

/// The root mean square of how far a corner moves from one frame to the next.
double Jitter(const TargetDatabase& database, const std::vector<GrayImage>& frames) {
  const auto recognizer = Knowing(database, 1);
  std::vector<Sighting> last = recognizer->ProcessFully(frames[0]);
  Expect(last, 1);
  double squares = 0;
  // Frame 0 is processed a second time here, which makes as many steps as frames: 40 of them, with
  // 4 corners each, give the 160 distances averaged below.
  for (const GrayImage& frame : frames) {
    const std::vector<Sighting> now = recognizer->Process(frame);
    Expect(now, 1);
    for (int corner = 0; corner < 4; ++corner) {
      squares += std::pow(glm::distance(now[0].corners[corner], last[0].corners[corner]), 2);
    }
    last = now;
  }
  return std::sqrt(squares / (4 * frames.size()));
}

}  // namespace

Figures BenchTargets(const BenchOptions&) {
  const Survey survey = SurveyOurTargets(1);
  return {{"targets_missed", 100.0 * survey.missed.size() / survey.shown, "%", 2},
          {"targets_mistaken", double(survey.mistaken.size()), "targets", 0}};
}

Figures BenchTracking(const BenchOptions&) {
  const TargetDatabase database = PackedTargets();
  if (Count(database.targets) < kLiveTargets) throw DriveError("too few targets are packed");
  // Without sway only the noise differs between frames, so that any movement of the corners is the
  // recognizer's own.
  const std::vector<GrayImage> still = Film(database, 1, 0);
  const double amongOne = DetectionTime(database, 1, still[0]);
  return {
      {"tracking_follow_one", FollowingTime(database, 1), "ms", 4},
      {"tracking_follow_each_of_four", FollowingTime(database, 4), "ms", 4},
      {"tracking_detect_among_one", amongOne, "ms", 66},
      {"tracking_detect_82_to_one", DetectionTime(database, kLiveTargets, still[0]) / amongOne,
       "ratio", 2},
      {"tracking_jitter", Jitter(database, still), "px", 0.3},
  };
}

}  // namespace brinko::drive

/*
 * Measures how reliably the tracker finds our targets in poor photographs. `SurveyOurTargets`
 * walks through the targets and keeps a window of live ones loaded, while `Show` holds each one up
 * in a random pose and files a failure as missed or mistaken. Random choices follow one fixed
 * seed, so a change of stride or in the order of draws changes every later pose.
 */
#include "tools/drive/tracking/survey.h"

#include "platform/base/random.h"
#include "platform/tracking/vision/recognizer.h"
#include "tools/drive/tracking/staging.h"

namespace brinko::drive {
namespace {

constexpr int kPatience = 5;
constexpr std::string_view kBackdrops[] = {"building.jpg", "baboon.jpg",  "board.jpg",
                                           "fruits.jpg",   "leuvenA.jpg", "starry_night.jpg",
                                           "graf1.png"};

/// Half are at the least width, and half at the greatest tilt.
Print HoldAnyhow(const std::string& target) {
  // Of the range of 360, the 180 below 120 are raised to it, which is half.
  const float width = std::max(120.0f, Random::Range(-60.0f, 300.0f));
  const float tilt = std::min(50.0f, Random::Range(0.0f, 100.0f));
  // Wider prints stay closer to the middle: a width of 120 may stray 154 pixels, and one of 300
  // only 10.
  const Vec2 centre = kFrameSize / 2.0f + Random::InsideUnitCircle() * (250 - 0.8f * width);
  const float tiltAxis = Random::Range(0.0f, 360.0f);
  return Print::Held(PackedArtwork(target), centre, width, tilt, tiltAxis,
                     Random::Range(0.0f, 360.0f));
}

// Pose and flaws stay the same over the frames, and only the grain's seed moves on. A wrong or an
// extra sighting ends the try at once as mistaken, while none, or one 3 pixels off or more, leaves
// the later frames to do better. A target thus enters at most one list.
void Show(const std::string& target, const Texture& backdrop, Recognizer& recognizer,
          Survey& survey) {
  const Print print = HoldAnyhow(target);
  Flaws flaws{Random::Range(0.35f, 0.8f), Random::Range(1, 4), Random::Range(3.0f, 8.0f)};
  recognizer.Forget();
  ++survey.shown;
  for (int frame = 0; frame < kPatience; ++frame, ++flaws.seed) {
    const auto sightings =
        recognizer.Process(GrayImage::From(*Photograph(backdrop, {&print, 1}, flaws)));
    if (sightings.empty()) continue;
    if (sightings.size() > 1 || sightings[0].name != target)
      return survey.mistaken.push_back(target);
    if (print.CornerError(sightings[0].corners) < 3) return;
  }
  survey.missed.push_back(target);
}

}  // namespace

// The stride must be positive, or the loop would not advance.
Survey SurveyOurTargets(int stride) {
  std::vector<Asset<Texture>> backdrops;
  for (const std::string_view name : kBackdrops) {
    backdrops.push_back(SamplePhotograph(name)->Resized(kFrameSize.x, kFrameSize.y));
  }
  const std::vector<TargetModel> all = PackedTargets().targets;
  const auto recognizer = Recognizer::Make();
  Random::Seed(1);
  Survey survey;
  int liveEnd = 0;
  for (int index = 0; index < Count(all); index += stride) {
    if (index >= liveEnd) {
      // With 200 targets and a stride of 10, the windows are 0 to 81, 90 to 171 and 118 to 199.
      // The last one reaches back, so that the tracker still has 82 to choose among.
      liveEnd = std::min(index + kLiveTargets, Count(all));
      const TargetDatabase live{
          .targets = {all.begin() + std::max(0, liveEnd - kLiveTargets), all.begin() + liveEnd}};
      recognizer->SetDatabases({std::make_shared<TargetDatabase>(live)});
    }
    Show(all[index].name, *Random::Pick(backdrops), *recognizer, survey);
  }
  return survey;
}

}  // namespace brinko::drive

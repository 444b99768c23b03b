/*
 * Runs a matcher over frames and writes one line of JSON for each, with its time and what was
 * found. `Track` learns targets from picture files and reads frames from disk; with `pages` set it
 * hands over to `TrackPages`, which makes its own frames, compares each sighting with the known
 * corners, and ends with a summary line. Both time only the matching itself, through `Timed`, and
 * leave out loading and resetting.
 */
#include "tools/drive/tracking/track.h"

#include <chrono>
#include <map>
#include <ostream>

#include "platform/storage/json.h"
#include "platform/tracking/vision/recognizer.h"
#include "tools/drive/tracking/opencv/page_changes_module.h"
#include "tools/drive/tracking/page_changes.h"
#include "tools/drive/tracking/staging.h"

namespace brinko::drive {
namespace {

/// A sighting whose corners lie this far from the truth on average, in pixels, is a false one.
constexpr float kCloseEnough = 10;

// Keeps the output short: 12.3456 becomes 12.35.
double InHundredths(double value) {
  return std::round(value * 100) / 100;
}

Json CornersJson(const std::array<Vec2, 4>& corners) {
  std::vector<Json> points;
  for (const Vec2& corner : corners)
    points.push_back(Json::Array({InHundredths(corner.x), InHundredths(corner.y)}));
  return Json::Array(points);
}

Json ToJson(const std::vector<Sighting>& sightings) {
  std::vector<Json> found;
  for (const Sighting& sighting : sightings) {
    found.push_back(
        Json::Object({{"name", sighting.name}, {"corners", CornersJson(sighting.corners)}}));
  }
  return Json::Array(found);
}

// The result is held in a variable so that the clock is read again only after the call has ended.
// The steady clock does not jump when the system's time is set.
template <typename Call>
auto Timed(double& milliseconds, Call call) {
  const auto start = std::chrono::steady_clock::now();
  auto result = call();
  milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return result;
}

// The mean over the four corners, paired by index, so a page reported upside down counts as far
// off even where its outline fits.
float CornerError(const std::array<Vec2, 4>& seen, const std::array<Vec2, 4>& truth) {
  float error = 0;
  for (int index = 0; index < 4; ++index)
    error += glm::distance(seen[index], truth[index]) / 4;
  return error;
}

/// How often a method found the page where it lies, and saw what was not there.
struct Tally {
  // `found` grows by at most one for a frame, but `falseFinds` by one for each wrong sighting, so
  // it can exceed `frames`.
  int frames = 0;
  int found = 0;
  int falseFinds = 0;
  std::vector<double> milliseconds;

  Json ToJson() const {
    // Sorts a copy, as the times stay in the order of the frames. For an even count the median is
    // the upper of the middle two: the third of four.
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    double total = 0;
    for (const double each : sorted)
      total += each;
    // Without frames both times are 0, which avoids an index and a division that have no meaning
    // there.
    return Json::Object(
        {{"frames", frames},
         {"found", found},
         {"false", falseFinds},
         {"ms_median", sorted.empty() ? 0 : InHundredths(sorted[sorted.size() / 2])},
         {"ms_mean", sorted.empty() ? 0 : InHundredths(total / sorted.size())}});
  }
};

void TrackPages(const TrackOptions& options, std::ostream& output) {
  const PageSet set = PageSet::Make();
  if (!options.save.empty()) set.Save(options.save);

  // Just one of these is set, and the loop below tells the method by whether `plain` is null.
  std::unique_ptr<PlainMatcher> plain;
  std::unique_ptr<Recognizer> recognizer;
  if (options.plain) {
    plain = PageChanges().makePlainMatcher(set.pages, options.libraryCount);
  } else {
    TargetDatabase database;
    // The targets are learned in the order of the set and under its names, which the check of each
    // sighting relies on.
    for (size_t page = 0; page < set.pages.size(); ++page) {
      database.targets.push_back(
          TargetModel::Learn(set.names[page], set.pages[page], TargetModel::Detail::Full));
    }
    recognizer = Recognizer::Make();
    recognizer->SetDatabases(
        {std::make_shared<TargetDatabase>(TargetDatabase::Decode(database.Encode()))});
  }

  Tally all;
  std::map<std::string, Tally> byChange;
  for (const ChangedPage& frame : set.frames) {
    double ms = 0;
    std::vector<Sighting> sightings;
    if (plain) {
      // The matcher knows its pictures only by their index in `set.pages`, which is also their
      // index in `set.names`.
      for (const PlainFind& find : Timed(ms, [&] { return plain->Find(frame.frame); }))
        sightings.push_back({set.names[find.picture], find.corners});
    } else {
      // Each frame is judged on its own, without help from the one before, as the plain matcher's
      // are. This happens outside the timed call.
      recognizer->Forget();
      sightings = Timed(ms, [&] { return recognizer->ProcessFully(frame.frame); });
    }
    bool found = false;
    int falseFinds = 0;
    for (const Sighting& sighting : sightings) {
      // Needs both the right name and the right place. The right page at a mean of 12 pixels from
      // the truth counts as false, and the frame as not found.
      const bool right = sighting.name == set.names[frame.page] &&
                         CornerError(sighting.corners, frame.corners) <= kCloseEnough;
      found |= right;
      falseFinds += !right;
    }
    // The map makes an empty tally when a change first comes up. Each frame counts once in the
    // total and once under its change.
    for (Tally* tally : {&all, &byChange[frame.change]}) {
      ++tally->frames;
      tally->found += found;
      tally->falseFinds += falseFinds;
      tally->milliseconds.push_back(ms);
    }
    // `std::endl` flushes, so that a reader sees each frame as it is done, and a run cut short
    // keeps its lines.
    output << Json::Object({{"frame", set.FrameName(frame)},
                            {"ms", InHundredths(ms)},
                            {"right", found},
                            {"false", falseFinds},
                            {"found", ToJson(sightings)}})
                  .Dump()
           << std::endl;
  }
  Json changes = Json::Object();
  for (const auto& [change, tally] : byChange)
    changes.Set(change, tally.ToJson());
  // The summary is the total's own JSON with the method, the number of targets and the tallies by
  // change added to it.
  Json summary = all.ToJson();
  summary.Set("method", !options.plain         ? "ours"
                        : options.libraryCount ? "plain at the library's count"
                                               : "plain");
  summary.Set("targets", Count(set.pages));
  summary.Set("by_change", std::move(changes));
  output << summary.Dump() << std::endl;
}

}  // namespace

void Track(const TrackOptions& options, std::ostream& output) {
  // The page set brings its own targets and frames, so `targets` and `frames` are not read in this
  // mode.
  if (options.pages) return TrackPages(options, output);
  TargetDatabase database;
  for (const std::filesystem::path& file : options.targets) {
    // A target is named for its file without folder and extension, and this is the name that its
    // sightings carry.
    database.targets.push_back(TargetModel::Learn(file.stem(), GrayImage::From(*ReadPicture(file)),
                                                  TargetModel::Detail::Full));
  }
  const auto recognizer = Recognizer::Make();
  // Through the stored form, so that it is what the app would load.
  recognizer->SetDatabases(
      {std::make_shared<TargetDatabase>(TargetDatabase::Decode(database.Encode()))});

  for (const std::filesystem::path& file : options.frames) {
    const GrayImage frame = GrayImage::From(*ReadPicture(file));
    // With `still`, the frames are unrelated pictures, each searched afresh and in full. Otherwise
    // they form a sequence, and their order matters, as the recognizer is not told to forget
    // between them.
    if (options.still) recognizer->Forget();
    double ms = 0;
    const auto sightings = Timed(ms, [&] {
      return options.still ? recognizer->ProcessFully(frame) : recognizer->Process(frame);
    });
    output << Json::Object({{"frame", file.string()},
                            {"ms", InHundredths(ms)},
                            {"found", ToJson(sightings)}})
                  .Dump()
           << std::endl;
  }
}

}  // namespace brinko::drive

#include "tools/drive/tracking/track.h"

#include <chrono>
#include <ostream>

#include "platform/storage/json.h"
#include "platform/tracking/vision/recognizer.h"
#include "tools/drive/tracking/staging.h"

namespace brinko::drive {
namespace {

double InHundredths(double value) {
  return std::round(value * 100) / 100;
}

Json ToJson(const std::vector<Sighting>& sightings) {
  std::vector<Json> found;
  for (const Sighting& sighting : sightings) {
    std::vector<Json> corners;
    for (const Vec2& corner : sighting.corners) {
      corners.push_back(Json::Array({InHundredths(corner.x), InHundredths(corner.y)}));
    }
    found.push_back(Json::Object({{"name", sighting.name}, {"corners", Json::Array(corners)}}));
  }
  return Json::Array(found);
}

}  // namespace

void Track(const TrackOptions& options, std::ostream& output) {
  TargetDatabase database;
  for (const std::filesystem::path& file : options.targets) {
    database.targets.push_back(TargetModel::Learn(file.stem(), GrayImage::From(*ReadPicture(file)),
                                                  TargetModel::Detail::Full));
  }
  const auto recognizer = Recognizer::Make();
  // Through the stored form, so that it is what the app would load.
  recognizer->SetDatabases(
      {std::make_shared<TargetDatabase>(TargetDatabase::Decode(database.Encode()))});

  for (const std::filesystem::path& file : options.frames) {
    const GrayImage frame = GrayImage::From(*ReadPicture(file));
    if (options.still) recognizer->Forget();
    const auto start = std::chrono::steady_clock::now();
    const auto sightings =
        options.still ? recognizer->ProcessFully(frame) : recognizer->Process(frame);
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    output << Json::Object({{"frame", file.string()},
                            {"ms", InHundredths(time.count())},
                            {"found", ToJson(sightings)}})
                  .Dump()
           << std::endl;
  }
}

}  // namespace brinko::drive

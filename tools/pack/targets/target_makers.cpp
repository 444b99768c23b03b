/*
 * Turns the artwork of tracking targets into single images, albums, databases of learnt targets
 * and a JSON index of databases. Each maker limits the job's keys, and those that draw ask
 * `Artwork` for pixels at some width and encode them. The album and the database walk the same
 * `TargetList`, whose outer keys are databases and whose inner keys are targets. `AddTargetMakers`
 * registers these makers together with those for print.
 */
#include "tools/pack/targets/target_makers.h"

#include "platform/storage/json.h"
#include "platform/tracking/vision/gray_image.h"
#include "platform/tracking/vision/target_database.h"
#include "tools/pack/targets/artwork.h"
#include "tools/pack/targets/printables.h"
#include "tools/pack/videos/video_maker.h"

namespace brinko::pack {
namespace {

/// Raise it also when the tracker learns targets differently. New artwork outdates every print.
constexpr int kVersion = 1;
// The width of a single target unless the job gives a size, and the fixed width from which
// databases learn.
constexpr int kPictureWidth = 360;

// Hands the rows over from the bottom up, as `EncodeJpeg` does. Both pixel types must have the
// same size, or the cast does not compile.
GrayImage InGray(const Raster& raster) {
  std::vector<brinko::Pixel> colors;
  for (int y = raster.height - 1; y >= 0; --y) {
    for (int x = 0; x < raster.width; ++x)
      colors.push_back(std::bit_cast<brinko::Pixel>(raster.At(x, y)));
  }
  return GrayImage::From(raster.width, raster.height, colors);
}

Outputs MakeTarget(Job& job) {
  job.source.AllowKeys({"target", "list", "size", "jpeg"});
  const int width = job.source["size"].Integer(kPictureWidth);
  if (width < 16 || width > 3072) job.source["size"].Fail("a width runs from 16 to 3072 pixels");
  const Raster picture = Artwork(job, job.source["target"]).Pixels(width);
  if (job.source["jpeg"].Flag()) return {{".jpg", EncodeJpeg(picture)}};
  return {{".png", EncodePng(picture)}};
}

Outputs MakeAlbum(Job& job) {
  job.source.AllowKeys({"target_album", "list"});
  const int width = job.source["target_album"].Integer();
  const Source list = TargetList(job);
  // A target may stand in several databases. The first entry with a name is drawn and later ones
  // are skipped, so no two outputs share a file name.
  std::set<std::string> drawn;
  Outputs outputs;
  for (const auto& [database, targets] : list.Fields()) {
    for (const auto& [name, entry] : targets.Fields()) {
      if (!drawn.insert(name).second) continue;
      outputs.push_back(
          {"/" + name + ".jpg", EncodeJpeg(Artwork(job, entry.MakeText(name)).Pixels(width))});
    }
  }
  return outputs;
}

Outputs MakeDatabase(Job& job) {
  job.source.AllowKeys({"target_database", "list"});
  TargetDatabase database{job.source["target_database"].Text()};
  // Looked up by the name that the job gave, which the database already carries.
  const Source targets = TargetList(job)[database.name];
  if (!targets) job.source.Fail("the list has no database \"" + database.name + "\"");

  Outputs outputs;
  for (const auto& [name, entry] : targets.Fields()) {
    // The tracker learns from the very raster that is written as PNG, so the model and the picture
    // cannot drift apart.
    const Raster picture = Artwork(job, entry.MakeText(name)).Pixels(kPictureWidth);
    database.targets.push_back(
        TargetModel::Learn(name, InGray(picture), TargetModel::Detail::Compact));
    outputs.push_back({"/" + name + ".png", EncodePng(picture)});
  }
  // Encoded only after the loop, when all targets have been learnt.
  TargetDatabase::Files files = database.Encode();
  outputs.push_back({".xml", std::move(files.description)});
  outputs.push_back({".dat", std::move(files.data)});
  return outputs;
}

Outputs MakeIndex(Job& job) {
  job.source.AllowKeys({"target_index", "version"});
  const Source list = job.ReadYaml(job.source["target_index"].Text());
  std::vector<Json> rows;
  for (const auto& [id, targets] : list.Fields()) {
    // One version from the job goes to each database in the list; what the databases contain is
    // not read here.
    rows.push_back(Json::Object({{"id", id}, {"version", job.source["version"].Integer()}}));
  }
  return {{".json", Json::Object({{"datasets", Json::Array(std::move(rows))}}).Dump()}};
}

}  // namespace

void AddTargetMakers(Makers& makers) {
  makers["target"] = {MakeTarget, kVersion};
  makers["target_database"] = {MakeDatabase, kVersion};
  makers["target_album"] = {MakeAlbum, kVersion};
  makers["target_index"] = {MakeIndex, kVersion};
  makers["cube_net"] = {MakeCubeNet, kVersion};
  makers["target_pages"] = {MakeTargetPages, kVersion};
  // Draws pictures instead of targets, so it has its own version and a raised `kVersion` does not
  // outdate it.
  makers["picture_pages"] = {MakePicturePages, 1};
}

}  // namespace brinko::pack

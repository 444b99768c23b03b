#include "tools/pack/pictures/picture_makers.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "tools/pack/pictures/colouring.h"
#include "tools/pack/pictures/picture.h"

namespace brinko::pack {
namespace {

std::pair<int, int> ReadSize(const Source& size, int fallback) {
  if (!size) return {fallback, fallback};
  const std::vector<Source> sides = size.OneOrMany();
  if (sides.empty() || sides.size() > 2) size.Fail("expected a size, or [width, height]");
  for (const Source& side : sides) {
    if (side.Integer() < 1 || side.Integer() > 4096) side.Fail("a size runs from 1 to 4096 pixels");
  }
  return {sides.front().Integer(), sides.back().Integer()};
}

Outputs MakePicture(Job& job) {
  const auto [width, height] = ReadSize(job.source["size"], 320);
  return {{".png", EncodePng(DrawPicture(job, job.source.Without("size"), width, height))}};
}

Outputs MakeColouring(Job& job) {
  job.source.AllowKeys({"colouring", "size", "regions", "outline", "region", "paint"});
  const auto [width, height] = ReadSize(job.source["size"], 512);
  const Source picture = job.source["colouring"];
  const ColouringPage page = MakeColouringPage(DrawPicture(job, picture, 2 * width, 2 * height),
                                               job.source["regions"].Integer(8));

  // A game that names its own two pictures gets only those: the lines and one region, the largest
  // unless `paint` gives another by its rank (from 1), where the largest is not the part to paint.
  if (const Source outline = job.source["outline"]) {
    const Source paint = job.source["paint"];
    const int rank = paint ? paint.Integer() : 1;
    if (rank < 1 || rank > Count(page.regions)) {
      (paint ? paint : picture)
          .Fail(fmt::format("the picture has {} regions to colour", Count(page.regions)));
    }
    return {{outline.Text() + ".png", EncodePng(page.lines)},
            {job.source["region"].Text("_fill") + ".png", EncodePng(page.regions[rank - 1])}};
  }
  Outputs outputs{{".png", EncodePng(DrawPicture(job, picture, width, height))},
                  {"_line.png", EncodePng(page.lines)},
                  {"_mask.png", EncodePng(page.mask)}};
  int number = 0;
  for (const Raster& region : page.regions)
    outputs.push_back({fmt::format("_mask_{}.png", ++number), EncodePng(region)});
  return outputs;
}

}  // namespace

void AddPictureMakers(Makers& makers) {
  makers["picture"] = {MakePicture, 3};
  makers["colouring"] = {MakeColouring, 1};
}

}  // namespace brinko::pack

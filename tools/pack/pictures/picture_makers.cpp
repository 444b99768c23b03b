#include "tools/pack/pictures/picture_makers.h"

#include <fmt/format.h>

#include <algorithm>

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
  // unless `paint` gives another by its rank (from 1), where the largest is not the part to paint,
  // or a list of ranks, where the thing is in several colours that are all to be painted.
  if (const Source outline = job.source["outline"]) {
    const Source paint = job.source["paint"];
    Raster painted(page.mask.width, page.mask.height);
    for (const Source& each : paint ? paint.OneOrMany() : std::vector<Source>{}) {
      const int rank = each.Integer();
      if (rank < 1 || rank > Count(page.regions)) {
        each.Fail(fmt::format("the picture has {} regions to colour", Count(page.regions)));
      }
      // The regions share their soft edges out between them: together they add up to the mask.
      const Raster& region = page.regions[rank - 1];
      for (size_t i = 0; i < painted.pixels.size(); ++i) {
        Pixel& pixel = painted.pixels[i];
        const int alpha = std::min(255, pixel.a + region.pixels[i].a);
        if (region.pixels[i].a > 0) pixel = region.pixels[i];
        pixel.a = static_cast<uint8_t>(alpha);
      }
    }
    if (!paint) {
      if (page.regions.empty()) picture.Fail("the picture has no region to colour");
      painted = page.regions.front();
    }
    return {{outline.Text() + ".png", EncodePng(page.lines)},
            {job.source["region"].Text("_fill") + ".png", EncodePng(painted)}};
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

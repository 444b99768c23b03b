/*
 * Renders the layers of a picture as an AVI of JPEG frames, or as one JPEG. For each frame
 * `LayersAt` works out which layers have started and `Between` blends those still arriving; the
 * result is an ordinary picture for `DrawPicture`. `EncodeJpeg` flattens a raster on white and
 * serves the target makers too.
 */
#include "tools/pack/videos/video_maker.h"

#include <fmt/format.h>

#include "platform/render/image_codec.h"
#include "platform/scene/easing.h"
#include "platform/video/video_clip.h"
#include "tools/pack/frame/job.h"
#include "tools/pack/pictures/picture.h"

namespace brinko::pack {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kQuality = 85;
constexpr float kArrivalSeconds = 0.5f;

// Blends a number, or a list number by number, nested lists included. From 0 to 10 with a share of
// 0.25 gives "2.5000". The easing overshoots, so `share` may pass 1, and `std::lerp` then goes
// beyond the goal.
Source Between(const Source& from, const Source& to, float share) {
  if (!to.IsList())
    return to.MakeText(fmt::format("{:.4f}", std::lerp(from.Number(), to.Number(), share)));
  if (from.Items().size() != to.Items().size())
    from.Fail("expected as many numbers as in the layer");
  std::vector<Source> items;
  for (size_t index = 0; index < to.Items().size(); ++index)
    items.push_back(Between(from.Items()[index], to.Items()[index], share));
  return to.MakeList(std::move(items));
}

// A layer with start 2 is missing before second 2, arrives until 2.5, and then rests, as its share
// is held at 1.
Source LayersAt(const Source& layers, float time) {
  std::vector<Source> shown;
  for (const Source& layer : layers.Items()) {
    const float elapsed = time - layer["start"].Number(0);
    if (elapsed < 0) continue;
    const float share = Eased(Ease::OutBack, std::min(elapsed / kArrivalSeconds, 1.0f));
    std::vector<Source::Field> fields;
    for (const auto& [key, value] : layer.Fields()) {
      // Both keys are used up here; the drawn layer has only its values for this moment.
      if (key == "start" || key == "from") continue;
      // A field without a counterpart in "from" keeps its value from the first frame on.
      const Source from = layer["from"][key];
      fields.emplace_back(key, from ? Between(from, value, share) : value);
    }
    shown.push_back(layer.MakeMap(std::move(fields)));
  }
  return layers.MakeList(std::move(shown));
}

Outputs MakeVideo(Job& job) {
  job.source.AllowKeys({"video", "width", "height", "seconds"});
  const int width = job.source["width"].Integer();
  const int height = job.source["height"].Integer();
  // 2.5 seconds give 75 frames, the last of them at 74/30 seconds.
  const int count = RoundToInt(job.source["seconds"].Number() * kFramesPerSecond);

  std::vector<std::string> frames;
  std::string last;
  for (int frame = 0; frame < count; ++frame) {
    const Source layers = LayersAt(job.source["video"], float(frame) / kFramesPerSecond);
    // `std::exchange` stores the new text and gives back the old one. Equal texts mean an
    // unchanged frame, which is passed on as an empty string and costs neither drawing nor
    // encoding.
    const bool still = std::exchange(last, layers.Canonical()) == layers.Canonical();
    frames.push_back(still ? "" : EncodeJpeg(DrawPicture(job, layers, width, height)));
  }
  return {{".avi", VideoClip::Encode(width, height, kFramesPerSecond, frames)}};
}

Outputs MakeJpeg(Job& job) {
  job.source.AllowKeys({"jpeg", "width", "height"});
  return {{".jpg", EncodeJpeg(DrawPicture(job, job.source["jpeg"], job.source["width"].Integer(),
                                          job.source["height"].Integer()))}};
}

}  // namespace

std::string EncodeJpeg(const Raster& raster) {
  std::vector<brinko::Pixel> pixels;
  pixels.reserve(raster.pixels.size());
  for (int y = raster.height - 1; y >= 0; --y) {
    for (int x = 0; x < raster.width; ++x) {
      const Pixel& pixel = raster.At(x, y);
      // Black at alpha 128 gives 255 - 128 = 127, and alpha 0 gives white whatever the colour. The
      // colour must not be multiplied by alpha beforehand.
      const auto onWhite = [&](int value) { return uint8_t(255 - (255 - value) * pixel.a / 255); };
      pixels.push_back({onWhite(pixel.r), onWhite(pixel.g), onWhite(pixel.b), 255});
    }
  }
  return ImageCodec::EncodeJpeg(raster.width, raster.height, pixels, kQuality);
}

void AddVideoMaker(Makers& makers) {
  makers["jpeg"] = {MakeJpeg, 1};
  makers["video"] = {MakeVideo, 1};
}

}  // namespace brinko::pack

/*
 * Learns targets from pictures and makes recognizers, both through the vision module, which is
 * loaded when first needed. Learning scales the picture once for its features and once for its
 * thumbnail, and turns the features' pixels into picture widths.
 */
#include "platform/base/module.h"
#include "platform/render/image_codec.h"
#include "platform/tracking/vision/opencv/vision_module.h"

namespace brinko {
namespace {

/// Sides are those of a square of the same area.
struct DetailLevel {
  float featureSide;
  int featureCount;
  float thumbnailSide;
  int thumbnailQuality;
};
constexpr DetailLevel kCompact{220, 450, 176, 70};
constexpr DetailLevel kFull{440, 1800, 300, 85};

const VisionModule& Module() {
  // Loaded once. When loading throws, the static stays unset, so the next call tries again.
  static const VisionModule* const module = [] {
    void* function = LoadModuleFunction("brinko-vision", "BrinkoVisionModule");
    if (!function) throw std::runtime_error("The vision module is missing");
    // The function is named only for its type, which does not link this code to the module.
    return reinterpret_cast<decltype(&BrinkoVisionModule)>(function)();
  }();
  return *module;
}

GrayImage WithSide(const GrayImage& picture, float side) {
  const Vec2 size(picture.width, picture.height);
  // Keeps the shape and sets the area: 800 by 200 with a side of 220 becomes 440 by 110. Small
  // pictures are enlarged, and a very thin one keeps at least one pixel.
  const Vec2 scaled = glm::max(size * side / std::sqrt(size.x * size.y), Vec2(1));
  return Module().resize(picture, RoundToInt(scaled.x), RoundToInt(scaled.y));
}

std::string EncodeThumbnail(const GrayImage& picture, int quality) {
  std::vector<Pixel> colors;
  for (int y = picture.height - 1; y >= 0; --y) {
    for (const uint8_t gray : std::span(picture.pixels).subspan(y * picture.width, picture.width)) {
      colors.push_back({gray, gray, gray, 255});
    }
  }
  return ImageCodec::EncodeJpeg(picture.width, picture.height, colors, quality);
}

GrayImage DecodeThumbnail(std::string_view bytes) {
  const auto picture = ImageCodec::Decode(bytes);
  return picture ? GrayImage::From(picture->width, picture->height, picture->pixels) : GrayImage();
}

}  // namespace

TargetModel TargetModel::Learn(std::string name, const GrayImage& picture, Detail detail) {
  const DetailLevel& level = detail == Detail::Compact ? kCompact : kFull;
  const GrayImage scaled = WithSide(picture, level.featureSide);
  std::vector<Feature> features = Module().findFeatures(scaled, level.featureCount);
  for (Feature& feature : features) {
    // Half a pixel leads from the pixel's centre to the picture's edge. Both axes are divided by
    // the width, so that a unit is equally long in each.
    feature.position = (feature.position + 0.5f) / float(scaled.width);
    feature.size /= scaled.width;
  }
  // The shape comes from the picture itself, as the scaled one has rounded sides.
  return {std::move(name), float(picture.height) / picture.width, std::move(features),
          EncodeThumbnail(WithSide(picture, level.thumbnailSide), level.thumbnailQuality)};
}

std::unique_ptr<Recognizer> Recognizer::Make() {
  return Module().makeRecognizer(DecodeThumbnail);
}

}  // namespace brinko

#pragma once

#include "platform/tracking/vision/recognizer.h"

namespace brinko {

/// Gives an empty image for a damaged thumbnail.
using ThumbnailDecoder = GrayImage (*)(std::string_view bytes);

/// All that needs OpenCV. It is a module, so that a run without a camera never loads it.
struct VisionModule {
  GrayImage (*resize)(const GrayImage& picture, int width, int height);
  /// Lengths are in pixels. The picture is searched at its own size and at smaller ones.
  std::vector<Feature> (*findFeatures)(const GrayImage& picture, int count);
  std::unique_ptr<Recognizer> (*makeRecognizer)(ThumbnailDecoder decode);
};

}  // namespace brinko

extern "C" const brinko::VisionModule* BrinkoVisionModule();

#include "platform/tracking/vision/opencv/vision_module.h"

#include <opencv2/imgproc.hpp>

#include "platform/tracking/vision/opencv/flow_recognizer.h"

namespace brinko::vision {
namespace {

/// Features are learnt down to the size of a square with this side.
constexpr double kSmallestSide = 80;

GrayImage Resize(const GrayImage& picture, int width, int height) {
  cv::Mat resized;
  cv::resize(AsMat(picture), resized, {width, height}, 0, 0,
             width < picture.width ? cv::INTER_AREA : cv::INTER_CUBIC);
  return {width, height, {resized.datastart, resized.dataend}};
}

std::vector<Feature> LearnFeatures(const GrayImage& picture, int count) {
  const double side = std::sqrt(picture.pixels.size());
  const int levels = 1 + std::max(0.0, std::log(side / kSmallestSide) / std::log(kLevelStep));
  cv::Mat evened;
  cv::createCLAHE(2, {3, 3})->apply(AsMat(picture), evened);
  return FindFeatures(evened, {}, count, levels);
}

std::unique_ptr<Recognizer> MakeRecognizer(ThumbnailDecoder decode) {
  return std::make_unique<FlowRecognizer>(decode);
}

}  // namespace
}  // namespace brinko::vision

const brinko::VisionModule* BrinkoVisionModule() {
  using namespace brinko::vision;
  // The tracker keeps to its one thread, and leaves the other cores to the drawing.
  cv::setNumThreads(0);
  static constexpr brinko::VisionModule kModule{Resize, LearnFeatures, MakeRecognizer};
  return &kModule;
}

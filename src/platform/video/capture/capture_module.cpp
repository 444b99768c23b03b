/*
 * Reads a camera or a video file through OpenCV and hands out upright-stored RGBA frames, bottom
 * row first. Files are paced and looped here, while a device sets its own pace.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>
#include <thread>

#include "platform/video/capture/capture.h"

namespace brinko {
namespace {

using Clock = std::chrono::steady_clock;

class OpenCvCapture final : public Capture {
 public:
  bool Open(int device, const char* file) {
    if (device >= 0) {
      if (!source.open(device, cv::CAP_V4L2)) return false;
      // These are requests whose results are not checked; `Read` takes the size from the frame
      // that arrives.
      source.set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
      source.set(cv::CAP_PROP_FRAME_WIDTH, 1280);
      source.set(cv::CAP_PROP_FRAME_HEIGHT, 720);
      // Prints are held close. A camera that refuses keeps the focus that it has.
      source.set(cv::CAP_PROP_AUTOFOCUS, 1);
      return true;
    }
    if (!source.open(file, cv::CAP_FFMPEG)) return false;
    const double rate = source.get(cv::CAP_PROP_FPS);
    // A file at 25 frames a second gets 40000 microseconds; one that reports less than 1 is played
    // at 30.
    filePeriod = std::chrono::microseconds(static_cast<int>(1e6 / (rate >= 1 ? rate : 30)));
    return true;
  }

  bool Read(Image& image) override {
    std::this_thread::sleep_until(due);
    // Counted from now, so a late read is not followed by a burst.
    due = Clock::now() + filePeriod;
    try {
      // At the end of a file it rewinds and tries once more; a device fails at once.
      if (!source.read(frame) && !(Rewind() && source.read(frame))) return false;
      cv::cvtColor(frame, rgba, cv::COLOR_BGR2RGBA);
      // OpenCV keeps the top row first.
      cv::flip(rgba, rgba, 0);
    } catch (const cv::Exception&) {
      return false;
    }
    image = {rgba.cols, rgba.rows, rgba.data};
    return true;
  }

 private:
  bool Rewind() { return filePeriod.count() > 0 && source.set(cv::CAP_PROP_POS_FRAMES, 0); }

  cv::VideoCapture source;
  cv::Mat frame;
  cv::Mat rgba;
  /// Zero for a device, which keeps its own pace.
  Clock::duration filePeriod{0};
  Clock::time_point due;
};

}  // namespace

Capture* BrinkoOpenCapture(int device, const char* file) {
  cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
  auto capture = std::make_unique<OpenCvCapture>();
  try {
    // Ownership passes to the caller only on success; otherwise the capture is destroyed here.
    return capture->Open(device, file) ? capture.release() : nullptr;
  } catch (const cv::Exception&) {
    return nullptr;
  }
}

}  // namespace brinko

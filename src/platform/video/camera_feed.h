#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace brinko {

/// One picture from the camera. It never changes while anything but the feed holds it, so any
/// thread may keep it.
struct CameraFrame {
  int width = 0;
  int height = 0;
  /// Row 0 is at the bottom.
  std::vector<Pixel> pixels;
  /// Rises with each new frame; a still picture keeps its number.
  int64_t number = 0;
};

/// What the device's camera sees: `World::Get<CameraFeed>()`. It has no source at first.
class CameraFeed final : public Service {
 public:
  /// Takes "none", a device ("0" or "/dev/video0"), a PNG or JPEG picture, or a video file. False,
  /// leaving no source, when there is no such device or file or the picture is damaged.
  bool SetSource(const std::string& source);
  /// Makes this picture the source, as it is now; absent leaves none.
  void SetPicture(const Asset<Texture>& picture);
  bool HasSource() const { return still || !stream.empty(); }

  /// A device is on, and frames come, only between these two. Opening one holds up no frame.
  void Start();
  void Stop();

  /// The newest frame; null when stopped, with no source, or before the first. Any thread.
  std::shared_ptr<const CameraFrame> Latest() const;
  /// That frame for `Camera::background`, or absent. Ask again in each frame.
  Asset<Texture> Picture();
  /// Lets go of the picture that `Picture` gave, and of the GPU's copy of it, while nothing is to
  /// draw it; the next call makes it anew.
  void LetGoOfPicture();

 private:
  void Change(std::shared_ptr<const CameraFrame> newStill, std::filesystem::path newStream);
  void Publish(std::shared_ptr<const CameraFrame> frame);
  void ReadStream(const std::stop_token& stop);

  bool started = false;
  std::shared_ptr<const CameraFrame> still;
  std::filesystem::path stream;
  std::atomic<int64_t> lastNumber = 0;

  Asset<Texture> texture;
  int64_t textureNumber = 0;

  mutable std::mutex mutex;
  std::shared_ptr<const CameraFrame> latest;
  /// Last, so that it has ended before what it uses is destroyed.
  std::jthread reader;
};

}  // namespace brinko

#include "platform/video/camera_feed.h"

#include <charconv>

#include "platform/assets/asset_path.h"
#include "platform/base/log.h"
#include "platform/base/module.h"
#include "platform/storage/files.h"
#include "platform/video/capture/capture.h"

namespace brinko {
namespace {

constexpr std::string_view kDevicePrefix = "/dev/video";

/// -1 unless the whole text is a number.
int NumberIn(std::string_view text) {
  int number = -1;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end ? number : -1;
}

std::unique_ptr<Capture> OpenCapture(const std::string& path) {
  void* function = LoadModuleFunction("brinko-capture", "BrinkoOpenCapture");
  if (!function) return nullptr;
  const int device =
      path.starts_with(kDevicePrefix) ? NumberIn(path.substr(kDevicePrefix.size())) : -1;
  return std::unique_ptr<Capture>(
      reinterpret_cast<decltype(&BrinkoOpenCapture)>(function)(device, path.c_str()));
}

}  // namespace

bool CameraFeed::SetSource(const std::string& source) {
  Change(nullptr, {});
  if (source == "none") return true;
  const std::string name = NumberIn(source) >= 0 ? std::string(kDevicePrefix) + source : source;
  std::error_code error;
  const auto path = std::filesystem::canonical(name, error);
  if (error) return false;
  if (KindOfPath(name) == AssetKind::Picture) {
    SetPicture(Texture::Decode(ReadFile(path).value_or(""), name));
  } else {
    Change(nullptr, path);
  }
  return HasSource();
}

void CameraFeed::SetPicture(const Asset<Texture>& picture) {
  if (!picture) return Change(nullptr, {});
  const auto pixels = picture->Pixels();
  Change(std::make_shared<CameraFrame>(picture->Width(), picture->Height(),
                                       std::vector(pixels.begin(), pixels.end()), ++lastNumber),
         {});
}

void CameraFeed::Change(std::shared_ptr<const CameraFrame> newStill,
                        std::filesystem::path newStream) {
  reader = {};
  still = std::move(newStill);
  stream = std::move(newStream);
  if (std::exchange(started, false)) Start();
}

void CameraFeed::Start() {
  if (std::exchange(started, true)) return;
  Publish(still);
  if (!stream.empty())
    reader = std::jthread([this](const std::stop_token& stop) { ReadStream(stop); });
}

void CameraFeed::Stop() {
  started = false;
  reader = {};
  Publish(nullptr);
}

std::shared_ptr<const CameraFrame> CameraFeed::Latest() const {
  const std::lock_guard lock(mutex);
  return latest;
}

Asset<Texture> CameraFeed::Picture() {
  const auto frame = Latest();
  if (!frame) return nullptr;
  if (std::exchange(textureNumber, frame->number) != frame->number) {
    if (!texture || texture->Size() != Vec2(frame->width, frame->height)) {
      texture = MakeAsset<Texture>(frame->width, frame->height);
      texture->name = "camera";
    }
    // The frame stays as it is while the texture holds it: it is drawn from without a copy.
    texture->ShowPixelsOf(frame, frame->pixels);
  }
  return texture;
}

void CameraFeed::LetGoOfPicture() {
  texture = nullptr;
  textureNumber = 0;
}

void CameraFeed::Publish(std::shared_ptr<const CameraFrame> frame) {
  const std::lock_guard lock(mutex);
  latest = std::move(frame);
}

void CameraFeed::ReadStream(const std::stop_token& stop) {
  const auto capture = OpenCapture(stream);
  // A frame of a megabyte or so, made anew 30 times a second, had the system give the process
  // fresh pages for each: the frames go round instead, each written again once nothing holds it,
  // as the tracker and the picture shown let go of it within a frame or two. The picture shown
  // holds the one before the newest until the next frame takes the newest.
  constexpr size_t kFramesRound = 4;
  std::vector<std::shared_ptr<CameraFrame>> round;
  for (Capture::Image image; !stop.stop_requested();) {
    if (!capture || !capture->Read(image) ||
        std::max(image.width, image.height) > Texture::kMaxSide) {
      LogFailure("The camera {} gives no picture", stream.string());
      return Publish(nullptr);
    }
    // Held here alone, no other thread can take it again.
    auto free = std::ranges::find_if(
        round, [](const std::shared_ptr<CameraFrame>& frame) { return frame.use_count() == 1; });
    std::shared_ptr<CameraFrame> frame;
    if (free != round.end()) {
      // After all that the last holder did with it.
      std::atomic_thread_fence(std::memory_order_acquire);
      frame = *free;
    } else {
      frame = std::make_shared<CameraFrame>();
      if (round.size() < kFramesRound) round.push_back(frame);
    }
    const auto* first = reinterpret_cast<const Pixel*>(image.pixels);
    frame->width = image.width;
    frame->height = image.height;
    frame->pixels.assign(first, first + static_cast<ptrdiff_t>(image.width) * image.height);
    frame->number = ++lastNumber;
    Publish(std::move(frame));
  }
}

}  // namespace brinko

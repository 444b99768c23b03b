#pragma once

#include <optional>
#include <string_view>

#include "platform/net/http_message.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

class AudioSource;
class Image;
class VideoPlayer;

/// Compares dotted versions number by number. False when either is not such a version.
bool IsOlderVersion(std::string_view installed, std::string_view published);

/// Plays the intro video, offers an update when there is one, and moves on. The version file is
/// asked for as the video starts, so that its answer is in when the video ends; a touch ends the
/// video at once.
class UIIntroApp final : public Component, public PointerDownHandler {
 public:
  Ref<VideoPlayer> videoPlayer;
  Ref<Image> rawImage;
  Ref<AudioSource> jingle;

  /// To the synchronisation, by way of the country window when none is stored.
  static void Continue();

  void DoPlayVideo() { Run(PlayVideo()); }
  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  Task PlayVideo();
  Task FetchVersionFile();
  Task CheckAppVersion();
  static void ShowUpdateWindow(const std::string& published);

  /// The version file's answer, once it has come.
  std::optional<HttpResponse> versionFile;
};

}  // namespace brinko

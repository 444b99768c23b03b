#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace brinko {

class AudioSource;
class Image;
class VideoPlayer;

/// Compares dotted versions number by number. False when either is not such a version.
bool IsOlderVersion(std::string_view installed, std::string_view published);

/// Plays the intro video, offers an update when there is one, and moves on.
class UIIntroApp final : public Component {
 public:
  Ref<VideoPlayer> videoPlayer;
  Ref<Image> rawImage;
  Ref<AudioSource> jingle;

  /// To the synchronisation, by way of the country window when none is stored.
  static void Continue();

  void DoPlayVideo() { Run(PlayVideo()); }
  void Start() override;

 private:
  Task PlayVideo();
  static Task CheckAppVersion();
  static void ShowUpdateWindow(const std::string& published);
};

}  // namespace brinko

/*
 * Runs the intro up to the next scene. Start sets off two tasks that overlap: one fetches the
 * version file, while the other plays the video and then waits for the answer to compare versions.
 * They meet in versionFile, which stays empty until the request has ended. The way on is Continue,
 * reached directly or, when the update window is up, through the upgradePostponed signal.
 */
#include "screens/intro/ui_intro_app.h"

#include "core/app_version.h"
#include "core/brinko_info.h"
#include "core/country.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/setting_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/net/http.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/storage/json_record.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"
#include "shell/brinko_analytics.h"
#include "shell/shared_windows.h"

namespace brinko {
namespace {

// A version is offered while its stored count is 0 or 1, and no longer once it is 2.
constexpr int kMostUpdateOffers = 2;

struct AppPlatforms {
  std::string android;
  std::string ios;

  void Fields(JsonFields& field) {
    field("android", android);
    field("ios", ios);
  }
};

/// Without the zeros at its end, so that "1.2" and "1.2.0" are the same.
std::optional<std::vector<int>> ParseVersion(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(version, '.')) {
    const std::optional<int> number = ParseInt(piece);
    // One piece that is not a number spoils the whole version, as in "1.x.0".
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  while (!numbers.empty() && numbers.back() == 0)
    numbers.pop_back();
  return numbers;
}

std::string VersionFileUrl() {
  // The file comes from the same side as the server: an address with "api" in it counts as
  // production.
  const bool production = Contains(Hosts::Server(), "api");
  return (production ? Hosts::Content() : Hosts::DevelopmentContent()) +
         "Assets/Resources/appversion_brinko.json";
}

}  // namespace

bool IsOlderVersion(std::string_view installed, std::string_view published) {
  const auto ours = ParseVersion(installed);
  const auto theirs = ParseVersion(published);
  // Vectors compare number by number, so 1.9 is older than 1.10, which a comparison of text would
  // get wrong. When one is the start of the other the shorter is older: 1.2 comes before 1.2.1.
  return ours && theirs && *ours < *theirs;
}

void UIIntroApp::Start() {
  const float height = object->Rect().Height();
  // Full height, and three quarters of it in width: a height of 800 gives 600.
  rawImage->object->Rect().SetSize({height / 16 * 12, height});
  // Connected before the tasks start, as the window that sends this signal is opened at the end of
  // one of them.
  WindowEvents::Instance().upgradePostponed.Connect(*this, Continue);
  DataController::CheckDatasets();
  Run(FetchVersionFile());
  DoPlayVideo();
}

void UIIntroApp::OnPointerDown(const PointerEvent&) {
  // Stopping the video ends the wait in PlayVideo, which then checks the version as usual, so a
  // touch skips the video but not the check.
  if (!videoPlayer->IsPlaying()) return;
  videoPlayer->Stop();
  jingle->Stop();
}

Task UIIntroApp::FetchVersionFile() {
  versionFile = co_await Http::Send(
      {.url = VersionFileUrl(), .totalSeconds = BrinkoInfo::TIME_LIMIT_CONNECTION});
}

Task UIIntroApp::PlayVideo() {
  videoPlayer->Prepare();
  if (videoPlayer->IsPrepared()) {
    rawImage->texture = videoPlayer->GetTexture();
    videoPlayer->Play();
    jingle->Play();
    co_await Until([this] { return !videoPlayer->IsPlaying(); });
  }
  co_await CheckAppVersion();
}

Task UIIntroApp::CheckAppVersion() {
  // After a touch the answer may still be on its way. The time limit set in FetchVersionFile
  // bounds this wait.
  co_await Until([this] { return versionFile.has_value(); });
  const HttpResponse& response = *versionFile;
  const auto versions = response.Ok() ? ParseRecord<AppPlatforms>(response.body) : std::nullopt;
  // Without a readable version file the app moves on as if it were up to date, so being offline
  // does not hold it here.
  if (!versions) LogFailure("<app><version> - no version file: {}", response.Describe());

  if (versions && IsOlderVersion(kAppVersion, versions->android)) {
    ShowUpdateWindow(versions->android);
  } else {
    Continue();
  }
}

void UIIntroApp::ShowUpdateWindow(const std::string& published) {
  LogInfo("<app><version> - APP IS NOT UPDATED: Current Version: {}, Server version:{}",
          kAppVersion, published);
  // The count belongs to one published version. A newly published one starts again from 0, even if
  // the offers for the last were used up.
  if (Settings::GetString(SettingKeys::CHECK_VERSION) != published) {
    Settings::SetString(SettingKeys::CHECK_VERSION, published);
    Settings::SetInt(SettingKeys::CHECK_VERSION_TIMES, 0);
  }
  if (Settings::GetInt(SettingKeys::CHECK_VERSION_TIMES) >= kMostUpdateOffers) return Continue();
  UIViewsController::ShowWindowsUpgradeVersion();
}

void UIIntroApp::Continue() {
  BrinkoAnalytics::FBEvent("dw_first_open", true);
  BrinkoAnalytics::FBEvent("dw_video_displayed", true);
  if (Country::HaveCountry()) {
    Scenes::Load("Synchronization");
  } else {
    UIViewsController::ShowWindowsCountrySelector();
  }
}

}  // namespace brinko

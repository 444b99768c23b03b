#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "core/childrens_controller.h"
#include "core/data_controller.h"
#include "core/hosts.h"
#include "core/language.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/net/http.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "shell/shell.h"
#include "shell/ui_views_controller.h"
#include "tests/support/temp_folder.h"
#include "theme/theme.h"
#include "tools/accounts/sample_accounts.h"
#include "tools/drive/driver/driver.h"
#include "tools/drive/driver/sight.h"

namespace brinko {

/// The shell over bare scenes, with a signed-in parent and a real local server. BRINKO_SHOTS names
/// a folder for pictures of the windows.
class ShellTest : public testing::Test, protected drive::Driver {
 protected:
  explicit ShellTest(ScreenShape screen = kTabletScreen) : Driver(OptionsFor(screen)) {
    DataFolder::Set(folder / "app");
    Hosts::UseServer(server.Url());
    Http::SetOnline(true);
    for (const char* name : {"Intro", "Login", "Synchronization", "Loader", "Main", "Game"}) {
      Scenes::Register(name, [](Scene& scene) { AddBackdrop(scene, theme::Backdrop::Meadow); });
    }
    account = SampleAccounts::SeedParent(server);
    Relaunch();
  }

  ~ShellTest() override {
    EXPECT_THAT(Errors(), testing::IsEmpty());
    EXPECT_THAT(Missing(), testing::IsEmpty());
    Stop();
  }

  void Relaunch() {
    Stop();
    Restart();
    Language::SetInfo(LANGUAGE::ES);
    StartShell();
    DataController::LoadData();
    LoadScene("Main");
    requests.clear();
  }

  void Fill(std::string_view field, std::string_view text) {
    Object& object = UntilReady(field);
    object.Get<InputField>()->SetText("");
    Tap(object);
    Type(text);
  }

  /// Taps, and waits for the requests that follow.
  void Submit(std::string_view button) {
    Tap(button);
    Wait(0.5f);
  }

  /// The name of the clip that is playing; empty in silence.
  static std::string Heard() {
    for (const Ref<AudioSource>& source : FindComponents<AudioSource>()) {
      if (source->IsPlaying()) return source->clip->Name();
    }
    return "";
  }

  static bool Sees(std::string_view nameOrText) { return !drive::FindSeen(nameOrText).empty(); }

  TempFolder folder;
  LocalServer server{{.dataFolder = folder / "server", .cheapHashing = true}};
  NewAccount account;
  std::vector<HttpRequest> requests;
  /// When set, the answer to every request but the connection check.
  std::optional<HttpResponse> fault;

 private:
  static drive::DriverOptions OptionsFor(ScreenShape screen) {
    const char* shots = std::getenv("BRINKO_SHOTS");
    return {.screen = screen, .shots = shots ? fmt::format("{}/{}", shots, screen.pixels.x) : ""};
  }

  Http::Interceptor interceptor{[this](HttpRequest& request) -> std::optional<HttpResponse> {
    if (request.url == Hosts::Probe()) return std::nullopt;
    requests.push_back(request);
    return fault;
  }};
};

}  // namespace brinko

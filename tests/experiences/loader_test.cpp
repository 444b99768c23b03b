/*
 * Cuts the network before a face is shown, expects the error sign, then reconnects and taps the
 * sign to load the word. The databases must be active before the cut, so that only the word's
 * download fails.
 */
#include <gtest/gtest.h>

#include "ar/brinko_trackable_event_handler.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "experiences/visual_loader_handler.h"
#include "platform/net/http.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {
namespace {

TEST(Loader, AFailedDownloadShowsItsSignWhoseTapTriesAgain) {
  Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
  drive::AppDriver app;
  app.UntilScene("Main");
  app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  Http::SetOnline(false);
  // The pointer only has to be non-null for its deleter to run. That puts the network back on even
  // when an assertion leaves the test early.
  const std::unique_ptr<void, void (*)(void*)> online(&app, [](void*) { Http::SetOnline(true); });
  drive::ShowTargets(app, {"cube_04_letter_t"});
  app.Wait(4);
  const Ref<VisualLoaderHandler> sign = FindComponent<VisualLoaderHandler>();
  ASSERT_TRUE(sign);
  EXPECT_TRUE(sign->objError->IsActiveSelf());
  EXPECT_FALSE(FindObject("wordStringturtle"));

  Http::SetOnline(true);
  app.Tap(sign->object);
  app.Wait(0.5f);
  EXPECT_TRUE(sign->objLoading->IsActiveSelf());
  const auto spelt = [] {
    // Looks the generation up on each call, so the wait follows its current state.
    return BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation).wordFinish;
  };
  app.Until(spelt, "the word", 10);
  EXPECT_FALSE(sign->objError->IsActiveSelf());
  EXPECT_EQ(app.Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace brinko

#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ar/brinko_data_trackable.h"
#include "ar/brinko_trackable_event_handler.h"
#include "core/app_modes.h"
#include "core/setting_keys.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/storage/settings.h"
#include "platform/tracking/tracker.h"
#include "shell/main_scene_link.h"
#include "tools/drive/app_driver.h"
#include "tools/drive/tracking/camera_stage.h"

namespace brinko {

inline BrinkoGeneration& Gen() {
  return BrinkoGeneration::Of(*BrinkoTrackableEventHandler::Shared().generation);
}

/// The real app in AR, ready to be shown the page of a book; it ends with no error and nothing
/// missing.
class BookPage : public testing::Test {
 protected:
  explicit BookPage(ScreenShape screen = kTabletScreen) : app({.driver = {.screen = screen}}) {
    Settings::SetInt(SettingKeys::NOTIFICATION_FIRST_TIME, 1);
    app.UntilScene("Main");
    app.Until([] { return !Tracker::Instance().ActiveDatabases().empty(); }, "the databases");
  }
  ~BookPage() override {
    EXPECT_EQ(app.Errors(), std::vector<std::string>());
    EXPECT_EQ(app.Missing(), std::set<std::string>());
  }

  /// Shows the target as a page of the book and waits for its word, spelt out; returns the
  /// word's behaviour, if it has one.
  WordBehaviour* Show(TQMODE book, const char* target) {
    ShowInBook(book, target);
    // A word may be all environment, as the cloud is.
    app.Until([] { return Gen().wordFinish && (Gen().character || Gen().environment); }, target,
              10);
    return Gen().character ? Gen().character->GetInChildren<WordBehaviour>().Get() : nullptr;
  }
  /// Shows a page of the WYJ20 book through the real tracker, then the content of that slug in
  /// its place, as a page that names it would; waits for its scene.
  void PlaceOnPage(const char* slug, std::vector<std::string> bundles) {
    ShowInBook(TQMODE::WYJ20, "marker_wyj20_story_sheep");
    app.Until([] { return static_cast<bool>(Gen().character); }, "the page's sheep", 10);
    Object& target = *BrinkoDataTrackable::Instance().currentTrackableBehaviour;
    BrinkoDataTrackable::AddExpFromBundle(BrinkoDataTrackable::StartAfresh(target),
                                          {.slug = slug, .dependencies = std::move(bundles)});
    app.Until(SceneBuilt, slug, 10);
    app.Wait(0.5f);
  }
  /// Has the camera look for the targets of that book, and lays the target before it.
  void ShowInBook(TQMODE book, const char* target) {
    AppModes::Instance().appType = APPTYPE::TQ;
    AppModes::Instance().ARDisplay = ARDISPLAY::BOOKS;
    AppModes::Instance().tqMode = book;
    MainSceneLink::Instance().trackablesNeeded.Emit();
    app.Wait(3);
    drive::ShowTargets(app, {target});
  }
  /// What the target brings has been built, as its character or its environment.
  static bool SceneBuilt() {
    const auto built = [](const Ref<Object>& node) { return node && node->ChildCount() > 0; };
    return built(Gen().environment) || built(Gen().character);
  }
  /// The camera's picture is replaced while this is active.
  static bool BackdropShown() {
    const Ref<Object> camera = FindObject("ARCamera");
    return camera && camera->Child(0).IsActiveSelf();
  }

  drive::AppDriver app;
};

}  // namespace brinko

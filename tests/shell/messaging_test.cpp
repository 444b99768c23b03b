/*
 * Follows messages and usage events through the files that carry them: a test drops a message into
 * the inbox folder, signals that the app has come back, and looks at what was opened, and events
 * are read back from the analytics file. The notification window is checked by the requests it
 * sends. What must be remembered is looked at again after a relaunch.
 */
#include <fstream>

#include "content/ab_manager.h"
#include "core/app_modes.h"
#include "platform/device/analytics_sink.h"
#include "platform/device/device.h"
#include "platform/device/push_inbox.h"
#include "platform/storage/json.h"
#include "shell/brinko_analytics.h"
#include "shell/fcm.h"
#include "shell/scene_flow.h"
#include "tests/shell/shell_test.h"

namespace brinko {
namespace {

using testing::HasSubstr;

class Messaging : public ShellTest {
 protected:
  // Takes the members of the data object without their braces: passing "a": 1 writes {"opened":
  // true, "data": {"a": 1}}. Each call overwrites the same file.
  void Push(const std::string& data, bool opened = true) {
    std::filesystem::create_directories(PushInbox::Folder());
    // The stream is a temporary, so the file is complete and closed before the signal below has it
    // read.
    std::ofstream(PushInbox::Folder() / "message.json")
        << fmt::format(R"({{"opened": {}, "data": {{{}}}}})", opened, data);
    World::Current().paused.Emit(false);
    Step(2);
  }

  // The quotes are part of the search, so a longer name that merely begins with this one does not
  // count. With no file yet the list is empty.
  static std::vector<std::string> Events(std::string_view name) {
    std::vector<std::string> found;
    std::ifstream file(AnalyticsSink::File());
    for (std::string line; std::getline(file, line);) {
      if (line.find(fmt::format("\"{}\"", name)) != std::string::npos) found.push_back(line);
    }
    return found;
  }
};

TEST_F(Messaging, AMessageOpensOnlyWebPagesAndKnownScenesAndOnlyOnce) {
  // The device may have opened addresses before, so only those added from here on are compared.
  const size_t before = Device::Current().Opened().size();
  Push(R"("view_id": "openurl", "view_url": "file:///etc/passwd")");
  Push(R"("view_id": "openurl", "view_url": "https://example.org/a")", false);
  Push(R"("view_id": "openurl", "view_url": "https://example.org/b", "ga_id": "Spring")");
  // Coming back once more without a new message must not open the last page again.
  World::Current().paused.Emit(false);
  EXPECT_THAT(std::span(Device::Current().Opened()).subspan(before),
              testing::ElementsAre("https://example.org/b"));
  EXPECT_THAT(Events("brinko_open_notifications"), testing::ElementsAre(HasSubstr("spring")));

  // Game is a registered scene, yet a message may not open it. Tutorial is accepted and goes by
  // way of the Loader, which is told where to go next.
  Push(R"("view_id": "openscene", "scene_id": "Game")");
  EXPECT_EQ(Scenes::Current(), "Main");
  Push(R"("view_id": "openscene", "scene_id": "Tutorial")");
  EXPECT_EQ(Scenes::Current(), "Loader");
  EXPECT_EQ(SceneFlow::Instance().newScene, "Tutorial");
}

TEST_F(Messaging, TheWindowRegistersTheDeviceAndDropsItAgain) {
  const auto sentToken = [&] { return Json::Parse(requests.back().body).value()["id"].AsString(); };
  UIViewsController::ShowWindowsNotifications();
  Http::SetOnline(false);
  Submit("ButtonSubscribe");
  EXPECT_FALSE(FCM::NotificationsEnabled());
  Http::SetOnline(true);
  Submit("ButtonSubscribe");
  // Two taps but one request: the offline one sent nothing. It is asserted because the token is
  // read from the last request.
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(sentToken(), PushInbox::Token());

  UIViewsController::ShowWindowsNotifications();
  Submit("ButtonUnsubscribe");
  EXPECT_EQ(sentToken(), "");
  EXPECT_FALSE(UIViewsController::IsShown(SharedWindow::Notifications));
  // The relaunch shows that the choice was stored and not just held in memory.
  Relaunch();
  EXPECT_FALSE(FCM::NotificationsEnabled());
}

TEST_F(Messaging, AOnceOnlyEventIsRememberedOnlyWhenItWasRecorded) {
  // With messaging off the event is dropped, and must not be marked as sent. Of the two launches
  // that follow, the first writes it and the second finds it done, which leaves a single line.
  DataController::Instance().isEnabledMessaging = false;
  BrinkoAnalytics::FBEvent("dw_first_open", true);
  EXPECT_THAT(Events("dw_first_open"), testing::IsEmpty());
  for (int run = 0; run < 2; ++run) {
    Relaunch();
    BrinkoAnalytics::FBEvent("dw_first_open", true);
  }
  EXPECT_THAT(Events("dw_first_open"), testing::ElementsAre(HasSubstr("dw_first_open_ll")));
}

TEST_F(Messaging, UsageEventsCarryTheProductAndNameTheStory) {
  BrinkoAnalytics::LogExperienceView("Cow");
  EXPECT_THAT(Events("brinko_experience_view").at(0), HasSubstr("brinko_Cow"));
  AppModes::SetByTouchActivities(ARDISPLAY::MORVI);
  // The story's own id replaces the general name "Story" and is written in lower case, whereas the
  // experience above keeps its capital.
  ABManager::Instance().idStory = "Moon";
  BrinkoAnalytics::LogActivityCompleted("Story");
  EXPECT_THAT(Events("brinko_done_activity").at(0),
              AllOf(HasSubstr("\"moon\""), HasSubstr("\"morvi\""), HasSubstr("\"tq\"")));
}

}  // namespace
}  // namespace brinko

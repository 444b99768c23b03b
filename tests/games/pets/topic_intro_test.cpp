#include "games/pets/topic_intro/topic_intro.h"

#include <gtest/gtest.h>

#include "platform/scene/find.h"
#include "platform/scene/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::pets {
namespace {

// Every topic stands within the screen and clear of the button under them, on the short screen
// too: with seven topics in three rows as with three in one.
TEST(TopicIntro, EveryTopicStandsWithinTheScreenAndApartFromTheButtonOnBothScreens) {
  constexpr float kApart = 8;
  for (const char* slug :
       {"INTER_VIS_Home_Care_1", "VIS_NAT_Pet_Take_Care_1", "VIS_NAT_Feed_Pet_1"}) {
    for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
      SCOPED_TRACE(fmt::format("{} on {} units", slug, screen.units));
      drive::AppDriver driver({.driver = {.screen = screen}});
      drive::EnterActivity(driver, slug);
      drive::Play play(driver, slug, false);
      drive::PlayUntil(
          play,
          [] {
            const Ref<TopicIntro> intro = FindComponent<TopicIntro>();
            return intro && !intro->Buttons().empty();
          },
          "the topics");
      driver.Step(2);
      const TopicIntro& intro = *FindComponent<TopicIntro>();
      const Rect button = Ui::ScreenRect(*intro.continueButton->object);
      const Rect screenRect{Vec2(0), Screen::Size()};
      for (const Ref<Object>& topic : intro.Buttons()) {
        const Rect shown = Ui::ScreenRect(*topic);
        EXPECT_TRUE(screenRect.Contains(shown.min) && screenRect.Contains(shown.Max()))
            << topic->name;
        EXPECT_GE(shown.min.y - button.Max().y, kApart) << topic->name << " touches the button";
      }
    }
  }
}

}  // namespace
}  // namespace brinko::pets

/*
 * Opens each listed game and checks whose portrait its first instruction shows. The test is
 * written once and runs for every Speaker in the list, so covering another game takes just one
 * more entry.
 */
#include <gmock/gmock.h>

#include "challenges/framework/ui_companion_message.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using Portrait = UICompanionMessage::CHARACTER_CIRCLE;

// The slug opens the activity and also names the test case, so it must be unique in the list and
// hold only letters, digits and underscores.
struct Speaker {
  const char* slug;
  Portrait portrait;
};

class BannerPortrait : public testing::TestWithParam<Speaker> {};

// The robot speaks in the spelling games and the book companion in alphabetical order; the banner
// shows who speaks from the first instruction on.
INSTANTIATE_TEST_SUITE_P(
    Games, BannerPortrait,
    testing::Values(Speaker{"LIN_VIS_Write_Nouns_4", Portrait::PUMBI},
                    Speaker{"LIN_VIS_Correct_Use_AHA", Portrait::PUMBI},
                    Speaker{"LIN_VIS_Apply_Rules_NV_DV_BV_Venir", Portrait::PUMBI},
                    Speaker{"LIN_VIS_Identify_Esdrujulas_Words", Portrait::PUMBI},
                    Speaker{"LIN_VIS_Identify_Serious_Words", Portrait::PUMBI},
                    Speaker{"LIN_VIS_Identify_Hiatus_Words", Portrait::PUMBI},
                    Speaker{"LIN_VIS_Identify_Sobresdrujulas_Words", Portrait::PUMBI},
                    Speaker{"LIN_VIS_Sort_Alpha", Portrait::QUELU}),
    [](const testing::TestParamInfo<Speaker>& info) { return std::string(info.param.slug); });

TEST_P(BannerPortrait, TheFirstInstructionShowsTheGamesSpeaker) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, GetParam().slug);
  // The mode is read after the banner is displayed, since before that it need not belong to this
  // game's speaker.
  driver.Until([] { return UICompanionMessage::Instance().IsDisplayed(); },
               "the first instruction");
  EXPECT_EQ(UICompanionMessage::Instance().currentMode, GetParam().portrait);
  // The right portrait is not enough: the driver must also have gathered no errors on the way.
  EXPECT_TRUE(driver.Errors().empty());
}

}  // namespace
}  // namespace brinko

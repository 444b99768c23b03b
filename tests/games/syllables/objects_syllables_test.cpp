/*
 * Checks how the sum game logs a wrong answer, and that its sum keeps clear of the edges of a
 * phone screen.
 */
#include "games/syllables/objects_syllables/objects_syllables.h"

#include <gmock/gmock.h>

#include "platform/scene/screen.h"
#include "tests/games/syllables/syllable_games.h"
#include "tools/drive/driver/sight.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::UnorderedElementsAre;

TEST_F(SyllableGames, TheSumGameRecordsAWrongAnswerUnderTheTouchedWord) {
  const auto& game = AnswerOnce<objects_syllables::Challenge_LIN_VIS_Objects_Syllables_1>(
      "LIN_VIS_Objects_Syllables_3");
  // The two touches are logged under different words, so they give two entries of one attempt each
  // (1, 0 and 1, 1) and not a single 2, 1.
  EXPECT_THAT(answers,
              UnorderedElementsAre(LoggedAnswer{"UAC_RSMSP3", OpenCard(false)->i18id, 1, 0},
                                   LoggedAnswer{"UAC_RSMSP3", game.currentPlus.word.id, 1, 1}));
}

TEST(SumGames, TheSumLeavesAFingersRoomAtBothEdgesOfAPhone) {
  for (const char* slug : {"LIN_VIS_Objects_Syllables_1", "LIN_VIS_Objects_Syllables_2"}) {
    drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
    drive::EnterActivity(driver, slug);
    const Object& sum = *driver.UntilReady("Syllable").Parent();
    // The margin is 8 theme units brought to screen size by the sum's own scale, so it can be
    // compared with the rectangles seen on screen.
    const float margin = theme::Units(8) * sum.WorldScale().x;
    for (Object* term : sum.Children()) {
      const auto rect = drive::SeenRect(*term);
      // A term that is not seen has no rectangle, so the test stops here before reading one.
      ASSERT_TRUE(rect) << term->name;
      EXPECT_GE(rect->min.x, margin) << slug << " " << term->name;
      EXPECT_LE(rect->Max().x, Screen::Size().x - margin) << slug << " " << term->name;
    }
  }
}

}  // namespace
}  // namespace brinko

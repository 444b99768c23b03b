/*
 * Checks that a miss and a right answer in this game merge into one log entry, because both carry
 * the question "UNIQUE_OPTION".
 */
#include <gmock/gmock.h>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

TEST(Dobble, AllAnswersShareOneQuestion) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Dobble_1", true);
  EXPECT_THAT(drive::AnswerOnce(play),
              ElementsAre(LoggedAnswer{"UAC_DOBB1", "UNIQUE_OPTION", 2, 1}));
}

}  // namespace
}  // namespace brinko

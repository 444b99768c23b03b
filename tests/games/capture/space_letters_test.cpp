#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/texts.h"
#include "platform/scene/screen.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/runs.h"

namespace brinko::capture {
namespace {

// The banner that asks for a letter in space shows that letter, in its case, in every language.
TEST(Capture, EachLanguageAsksForEverySpaceLetterInItsCase) {
  for (const char* language : {"ES", "EN", "PT"}) {
    SCOPED_TRACE(language);
    const drive::AppDriver driver({.language = language});
    for (const Text& letter : Text("xyzXYZ").Characters()) {
      const std::optional<Text> ask =
          Texts::Find(TextTable::Activities,
                      fmt::format("LIN_VIS_Space_Letters_Handwritten_1_ask_{}_{}", letter.ToLower(),
                                  letter.IsUpper() ? "upper" : "lower"));
      ASSERT_TRUE(ask) << letter.Utf8();
      EXPECT_TRUE(ask->Contains(" " + letter + " ")) << ask->Utf8();
    }
  }
}

// A child finds each letter asked for by what the screen shows, the letter itself or the arrow
// that points to it, in every level, and so ends the game within a few minutes, a wrong shot in
// each level included.
TEST(Capture, ASpaceLetterIsFoundByTheScreenAloneAndTheGameEndsWithinFiveMinutes) {
  for (const ScreenShape& screen : {kPhoneScreen, kTabletScreen}) {
    SCOPED_TRACE(screen.units);
    drive::AppDriver driver({.driver = {.screen = screen}});
    const drive::RunReport run =
        drive::PlayActivity(driver, "LIN_VIS_Space_Letters_Handwritten_1", true);
    ASSERT_TRUE(run.succeeded) << run.json.Dump();
    EXPECT_LT(run.json["game_seconds"].AsInt(), 5 * 60);
  }
}

}  // namespace
}  // namespace brinko::capture

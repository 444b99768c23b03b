/*
 * Compares the fr and fl word lists with the text of each word, level by level.
 */
#include "games/capture/fr_fl/fr_fl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenges/kit/phrases.h"
#include "tools/drive/play/player.h"

namespace brinko::capture {
namespace {

TEST(Capture, EachFrOrFlWordHasItsOwnLettersAndNotThoseOfTheOtherGroup) {
  // Nothing is called on the driver, but it stays alive while the texts are looked up.
  const drive::AppDriver driver;
  for (const auto& level : FindFrFlGame::Options()) {
    for (const auto& [word, group] : level) {
      // A word of group "fr" needs true here and false on the next line, so a word with both
      // letter pairs fails.
      EXPECT_EQ(kit::WordText(word).Contains("fr"), group == "fr") << word;
      EXPECT_EQ(kit::WordText(word).Contains("fl"), group == "fl") << word;
    }
  }
}

}  // namespace
}  // namespace brinko::capture

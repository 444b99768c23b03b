/*
 * Compares the que, qui and filler word lists with the text of each word.
 */
#include "games/capture/que_qui/que_qui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "challenges/kit/phrases.h"
#include "tools/drive/play/player.h"

namespace brinko::capture {
namespace {

TEST(Capture, EachQueOrQuiWordHasItsOwnLettersAndNotThoseOfTheOtherGroup) {
  const drive::AppDriver driver;
  // The flags say which letters every word of a list must have; a false flag is checked too, so
  // que words must lack "qui".
  const auto check = [](const Words& words, bool que, bool qui) {
    for (const std::string& word : words) {
      EXPECT_EQ(kit::WordText(word).Contains("que"), que) << word;
      EXPECT_EQ(kit::WordText(word).Contains("qui"), qui) << word;
    }
  };
  check(QueQuiGame::Que(), true, false);
  check(QueQuiGame::Qui(), false, true);
  // Fillers must contain neither, or they would be right answers too.
  check(QueQuiGame::Fillers(), false, false);
}

}  // namespace
}  // namespace brinko::capture

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/texts.h"
#include "tools/drive/play/player.h"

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

}  // namespace
}  // namespace brinko::capture

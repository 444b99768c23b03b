#include "games/reading/correct_use_aha/correct_use_aha.h"

#include <gmock/gmock.h>

#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "tools/drive/play/player.h"

namespace brinko::correct_use_aha {
namespace {

const AHAWord& Sentence(std::string_view id) {
  for (const AHAWord& sentence : Words()) {
    if (sentence.id == id) return sentence;
  }
  throw std::runtime_error("no such sentence");
}

TEST(CorrectUseAHA, EachSentenceHasOneGapForItsWordAndTheWordIsTypedWithACapitalWhereItOpens) {
  const drive::AppDriver driver;
  for (const AHAWord& sentence : Words()) {
    SCOPED_TRACE(sentence.id);
    const Text word = Texts::GetTextNameCharacter(sentence.correct);
    const Text blanked = sentence.GetPhraseToComplete();
    const Text gap = kit::Gap(word);
    ASSERT_GE(blanked.IndexOf(gap), 0);
    EXPECT_LT(blanked.IndexOf(gap, blanked.IndexOf(gap) + gap.Length()), 0) << "one gap";
    EXPECT_EQ(blanked.Replace(gap, sentence.GetAHA()), sentence.GetPhrase());
  }
  struct Case {
    std::string_view id;
    const char* blanked;
    const char* typed;
  };
  const Case cases[] = {
      // "cayó" holds "ay", but only the whole word is taken out.
      {"aha_sad", "¡__, se cayó mi helado!", "Ay"},
      {"aha_apples", "___ tres manzanas en la canasta.", "Hay"},
      {"aha_house", "Mi casa está ___.", "ahí"},
  };
  for (const Case& row : cases) {
    EXPECT_EQ(Sentence(row.id).GetPhraseToComplete(), Text(row.blanked));
    EXPECT_EQ(Sentence(row.id).GetAHA(), Text(row.typed));
  }
}

}  // namespace
}  // namespace brinko::correct_use_aha

/*
 * Checks the nouns of the paragraphs as data, then marks some of them in the running game and
 * reads what was logged. Marking goes through the screen as a child would do it: a tap on the
 * button of a kind, then a drag over the word. The play tests use the first paragraph, where word
 * 0 is the proper noun "Ana" and words 1 and 2 are common ones.
 */
#include "games/agreement/common_proper_nouns/common_proper_nouns.h"

#include <gmock/gmock.h>

#include <map>

#include "challenges/widgets/helpers/math_utils.h"
#include "platform/text/text_layout.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::common_proper_nouns {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Recognize_Common_Proper_Nouns_1;

TEST(CommonProperNouns, EachNounStandsOnceAsAWholeWordAndOnlyAProperOneHasACapital) {
  std::map<int, int> byKind;
  for (const Paragraph& paragraph : Paragraphs()) {
    for (const Word& word : paragraph.words) {
      EXPECT_EQ(MathUtils::FindAllWords(paragraph.text, word.text).size(), 1u) << word.audioId;
      // Holds in both directions: a proper noun without a capital fails, and so does a common noun
      // with one.
      EXPECT_EQ(word.text[0].IsUpper(), word.kind == kProper) << word.audioId;
      ++byKind[word.kind];
    }
  }
  // The questions that the entry's cards expect.
  EXPECT_EQ(byKind[kCommon], 6);
  EXPECT_EQ(byKind[kProper], 5);
}

class CommonProperNounsPlay : public testing::Test {
 protected:
  void SetUp() override { drive::EnterActivity(driver, "LIN_VIS_Recognize_Common_Proper_Nouns_1"); }

  const Game& TheGame() { return play.Find<Game>(); }

  // Marks a word as the given kind, right or wrong. The kind is also the index of its button, so
  // the buttons must stand in the order of the kinds. The game has to be asking, or the wait at
  // the start does not end well.
  void Mark(int kind, const Word& word) {
    driver.Until([&] { return TheGame().IsAsking(); }, "the paragraph");
    driver.Tap(TheGame().marks->buttons[kind]);
    const Label& text = *TheGame().marks->selector->object->Get<Label>();
    const auto [first, last] = TheGame().StretchOf(word);
    // Drags from the middle of the word's first character to the middle of its last, each taken as
    // a stretch of one character.
    driver.DragAt(text.ScreenCenterOf({first, 1}), text.ScreenCenterOf({last, 1}));
    driver.Wait(0.5f);
  }

  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Recognize_Common_Proper_Nouns_1", false};
};

TEST_F(CommonProperNounsPlay, ANounOfTheOtherKindIsWrongAndGoesAgainstTheLastNounFoundOnItsCard) {
  const std::vector<Word>& words = Paragraphs()[0].words;
  // "Ana" as a common noun, before any was found: nothing is recorded.
  Mark(kCommon, words[0]);
  EXPECT_TRUE(drive::LoggedAnswers().empty());
  Mark(kProper, words[0]);
  Mark(kProper, words[1]);
  // Ana marked as proper gives 1 attempt and 1 success. Marking "gato" as proper is then wrong and
  // adds an attempt to Ana's record, which makes 2 and 1. The first mark, made before any noun was
  // found, is not in the count.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RCPN1P", "n_ana", 2, 1}));
  EXPECT_FALSE(TheGame().IsFound(words[1]));
}

TEST_F(CommonProperNounsPlay, ANounMarkedAgainCountsOnceAndTheParagraphStillAsksForTheOthers) {
  const std::vector<Word>& words = Paragraphs()[0].words;
  Mark(kCommon, words[1]);
  Mark(kCommon, words[1]);
  Mark(kCommon, words[1]);
  // Three marks of the same noun leave 1 attempt and 1 success: the repeats count neither as right
  // nor as wrong.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RCPN1C", "n_gato", 1, 1}));
  EXPECT_TRUE(TheGame().IsAsking());
  EXPECT_EQ(TheGame().CurrentLevel(), 0);
  Mark(kProper, words[0]);
  Mark(kCommon, words[2]);
  // The paragraph stops asking once its three nouns are found, in whatever order the kinds were
  // marked.
  EXPECT_FALSE(TheGame().IsAsking());
}

}  // namespace
}  // namespace brinko::common_proper_nouns

/*
 * Checks the paragraphs and answers of three languages against each other, then marks answers by
 * dragging over the text to see which drags count. The second test is one continuous play, so each
 * success total builds on the marks before it.
 */
#include "games/grammar/interrog_phrases/interrog_phrases.h"

#include <gmock/gmock.h>

#include "challenges/framework/answers.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "platform/text/text_layout.h"
#include "tools/drive/play/player.h"

namespace brinko::interrog_phrases {
namespace {

// Each language asks the same questions, under the same ids, of paragraphs of its own.
TEST(InterrogPhrases, EveryAnswerOccursOnceInItsParagraphInEachLanguage) {
  // Flattens a language's answers into pairs of id and kind in table order, so the comparison with
  // Spanish also catches a changed order.
  const auto idsOf = [](std::span<const LevelDef> levels) {
    std::vector<std::pair<std::string, int>> ids;
    for (const LevelDef& level : levels) {
      for (const Paragraph& paragraph : level.paragraphs) {
        for (const Word& word : paragraph.words)
          ids.emplace_back(word.audioId, word.kind);
      }
    }
    return ids;
  };
  for (const LANGUAGE language : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::PT}) {
    SCOPED_TRACE(NameOf(language));
    for (const LevelDef& level : LevelDefsIn(language)) {
      for (const Paragraph& paragraph : level.paragraphs) {
        for (const Word& word : paragraph.words) {
          // The list must hold exactly one position, the first occurrence; an answer found twice,
          // or not as a whole word, fails.
          EXPECT_THAT(MathUtils::FindAllWords(paragraph.text, word.text),
                      testing::ElementsAre(paragraph.text.IndexOf(word.text)))
              << word.text.Utf8();
        }
      }
    }
    EXPECT_EQ(idsOf(LevelDefsIn(language)), idsOf(LevelDefsIn(LANGUAGE::ES)));
  }
}

TEST(InterrogPhrases, AnEarlyMissIsNotKeptAndAMarkedAnswerDoesNotCountAgainOrChangeColour) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Interrog_Phrases_1", true);
  // The miss made first leaves no trace: the entry shows one try and one success.
  EXPECT_THAT(drive::AnswerOnce(play),
              testing::ElementsAre(drive::LoggedAnswer{"UAC_KWD1", "el_gato", 1, 1}));

  const auto& game = play.Find<Challenge_LIN_VIS_Interrog_Phrases_1>();
  const Label& text = *game.marks->selector->object->Get<Label>();
  // Picks the "who" question, drags from one character to another and returns the total of
  // successes so far.
  const auto mark = [&](int first, int last) {
    driver.Tap(game.marks->buttons[kWho]);
    driver.DragAt(text.ScreenCenterOf({first, 1}), text.ScreenCenterOf({last, 1}));
    return Answers::Instance().moduleSuccess;
  };
  EXPECT_EQ(mark(16, 24), 2);
  driver.Until([&] { return game.CurrentLevel() == 1 && game.IsAsking(); }, "the second level");
  EXPECT_EQ(mark(0, 9), 2) << "three characters too far";
  // The answer ends at character 6. Ending at 9 is refused, ending at 8 is accepted and makes 3,
  // and marking it again exactly adds nothing.
  EXPECT_EQ(mark(0, 8), 3);
  EXPECT_EQ(mark(0, 6), 3);

  // Another question leaves the marks of the first in their own colour.
  const Text marked = text.text;
  driver.Tap(game.marks->buttons[kWhere]);
  driver.DragAt(text.ScreenCenterOf({8, 1}), text.ScreenCenterOf({11, 1}));
  EXPECT_EQ(text.text, marked);
}

}  // namespace
}  // namespace brinko::interrog_phrases

/*
 * Checks the tables of three variants of one activity, then the answers that two of them log. The
 * first two variants cut Spanish words into syllables and the third cuts phrases, but all go
 * through PartsOf, hidePosition and OfferedWith. The table tests need no board, just an app in the
 * right language. The logging tests let the player answer once and compare the record with the
 * word that the game still holds.
 */
#include "games/reading/complete_word/complete_word.h"

#include <gmock/gmock.h>

#include "challenges/kit/dealer.h"
#include "challenges/kit/word_table/word_table.h"
#include "platform/audio/audio_clip.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::complete_word {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;

// The slug has to be one of Variants(), since the result of the search is dereferenced at once.
const Variant& VariantNamed(std::string_view slug) {
  return *std::ranges::find(Variants(), slug, &Variant::slug);
}

TEST(CompleteWord, EachSpanishWordIsSpelledAsTheWordBookSpellsItAndItsGapTakesItsGroup) {
  const drive::AppDriver driver;
  for (std::string_view slug : {"LIN_VIS_Complete_Word_1", "LIN_VIS_Complete_Word_2"}) {
    const Variant& variant = VariantNamed(slug);
    for (const CompleteWord& word : variant.words) {
      SCOPED_TRACE(word.id);
      const std::vector<Text> parts = PartsOf(variant, word);
      // Stops the test here if the gap lies outside the word, as parts is indexed with it below.
      ASSERT_LT(word.hidePosition, Count(parts));
      EXPECT_EQ(Text::Join(parts, ""), kit::WordTable::SpanishText(word.id));
      EXPECT_EQ(parts[word.hidePosition], LabelOf(variant, word.answer));
      // Wrong pieces count too: each group offered beside the word needs a clip of its syllable.
      for (Group group : OfferedWith(word.answer)) {
        EXPECT_TRUE(kit::WordTable::SyllableClip(LabelOf(variant, group), {}, Need::Optional));
      }
    }
  }
  const Variant& gue = VariantNamed("LIN_VIS_Complete_Word_1");
  // Spaces are compared as well. The gap has three underscores for "gue", and the completed text
  // ends in a space where the hidden one does not. The index ties this example to the order of the
  // variant's words.
  EXPECT_EQ(HiddenText(gue, gue.words[3]), "ju <color=black>___</color> tes");
  EXPECT_EQ(CompletedText(gue, gue.words[3]), "ju gue tes ");
}

class CompleteWordIn : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Languages, CompleteWordIn, testing::Values("ES", "EN", "PT"));

TEST_P(CompleteWordIn, EachPhraseMissesTheAdjectiveOfItsRightPieceAndOnlyThat) {
  const drive::AppDriver driver{{.language = GetParam()}};
  const Variant& variant = VariantNamed("LIN_VIS_Complete_Word_3");
  for (const CompleteWord& word : variant.words) {
    SCOPED_TRACE(word.id);
    const std::vector<Text> parts = PartsOf(variant, word);
    ASSERT_EQ(Count(parts) > word.hidePosition, true);
    // A hyphen that a word is written with is the one that does not cut it.
    const Text hidden = parts[word.hidePosition].Replace("\u2011", "-").ToLower();
    for (Group group : OfferedWith(word.answer)) {
      // Compares two truths, so it fails both when the right piece differs from the hidden part
      // and when a wrong piece equals it.
      EXPECT_EQ(hidden == LabelOf(variant, group), group == word.answer) << NameOf(group);
    }
  }
}

TEST(CompleteWord, AnswersAreRecordedUnderTheWordOnTheCardOfItsGroup) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Complete_Word_1", true};
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Challenge_LIN_VIS_Complete_Word_1>();
  // The card's name ends in the group of the answer, so the expected card depends on the word that
  // was dealt.
  const std::string card = fmt::format("UAC_COWOR1{}", NameOf(game.current.answer));
  // Two attempts and one success: a wrong piece, then the right one, gathered in a single record.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{card, std::string(game.current.id), 2, 1}));
  EXPECT_FALSE(game.IsAsking());
}

TEST(CompleteWord, TheAdjectivesAreRecordedOnOneCard) {
  drive::AppDriver driver{{.language = "EN"}};
  drive::Play play{driver, "LIN_VIS_Complete_Word_3", true};
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  // The third variant runs in the same game class as the first, but its card carries no group.
  const auto& game = play.Find<Challenge_LIN_VIS_Complete_Word_1>();
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RACC3", std::string(game.current.id), 2, 1}));
}

}  // namespace
}  // namespace brinko::complete_word

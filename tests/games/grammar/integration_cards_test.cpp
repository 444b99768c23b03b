/*
 * Checks the syllable counts and number cards of the phrases, then plays the game to see how its
 * two steps, counting words and counting syllables, are logged. The last test enters the activity
 * from a book page and runs once for each edition.
 */
#include "games/grammar/integration_cards/integration_cards.h"

#include <gmock/gmock.h>

#include <set>

#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::integration_cards {
namespace {

TEST(IntegrationCards, EveryPhraseHasItsTrueSyllableCountAmongFiveDifferentCards) {
  const drive::AppDriver driver;
  std::vector<int> counts;
  for (const auto& phrases : {EverydayPhrases(), SeaPhrases()}) {
    for (const SylWordGroup& phrase : phrases) {
      counts.push_back(phrase.GetSyllablesTotal());
      const std::vector<int> pool = DrawPool(counts.back());
      EXPECT_THAT(pool, testing::Contains(counts.back()));
      // The set drops repeats, so a size of five means five different numbers.
      EXPECT_EQ(std::set(pool.begin(), pool.end()).size(), 5u);
    }
  }
  // The everyday phrases come first, so the entry at index 7 belongs to the phrase checked below:
  // To-vi jue-ga con cu-bos, 7 syllables. That phrase also shows that CreatePhrase leaves a space
  // at the end.
  EXPECT_THAT(counts, testing::ElementsAre(4, 4, 4, 6, 6, 6, 9, 7, 8, 4, 2, 4, 6, 9, 5, 9, 9, 7));
  EXPECT_EQ(EverydayPhrases()[7].CreatePhrase(), "Tovi juega con cubos ");
}

TEST(IntegrationCards, AMissedWordCountIsRecordedButOnlyTheSyllablesWin) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Information_Integration_Cards_1", true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  const auto& game = play.Find<Challenge_LIN_VIS_Information_Integration_Cards_1>();
  // The right word count has moved the game on to syllables without an entry of its own; the one
  // entry holds two tries and one success.
  EXPECT_EQ(game.mode, Mode::Syl);
  EXPECT_THAT(answers, testing::ElementsAre(drive::LoggedAnswer{
                           "UAC_IICF1", game.currentGroup.CreatePhrase(), 2, 1}));
}

// What one book is expected to open: the slug its marker leads to, the card its answers go on, and
// whether the word step comes first.
struct Edition {
  TQMODE book;
  std::string slug;
  std::string card;
  /// The partner book counts syllables only.
  bool countsWords;
};

class FromThePage : public testing::TestWithParam<Edition> {};

INSTANTIATE_TEST_SUITE_P(
    IntegrationCards, FromThePage,
    testing::Values(
        Edition{TQMODE::VKT56, "LIN_VIS_Information_Integration_Cards_VKT_MX", "UAC_IICF2", false},
        Edition{TQMODE::ZUQ3, "LIN_VIS_Information_Integration_Cards_1", "UAC_IICF1", true}),
    [](const testing::TestParamInfo<Edition>& info) { return info.param.slug; });

// Both books use the same marker and the same game class, so the slug alone has to bring out the
// difference.
TEST_P(FromThePage, EachBookOpensItsPhrasesThroughItsHub) {
  const Edition& edition = GetParam();
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, edition.book,
                               "marker_zuq3_111_information_integration_cards_1", edition.slug);
  drive::Play play(driver, edition.slug, true);
  const auto& game = play.Find<Challenge_LIN_VIS_Information_Integration_Cards_1>();
  driver.Until([&] { return game.IsAsking(); }, "the first phrase");
  // Checked before any answer, since answering moves the mode on from Words to Syl.
  EXPECT_EQ(game.mode, edition.countsWords ? Mode::Words : Mode::Syl);
  EXPECT_EQ(game.wordsDrop->IsActive(), edition.countsWords);
  EXPECT_THAT(drive::AnswerOnce(play), testing::ElementsAre(drive::LoggedAnswer{
                                           edition.card, game.currentGroup.CreatePhrase(), 2, 1}));
}

}  // namespace
}  // namespace brinko::integration_cards

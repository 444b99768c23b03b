/*
 * Checks a game that shows a word and asks for another with the same vowels in the same order. The
 * content tests hold pairs and fillers to the vowels of their level, a then o in level 1 and e
 * then a in level 2, and try the highlighting of single letters. The played tests tap right or
 * wrong cards and then look at the log, the views and the sound. A turn can be read once IsAsking
 * is true, when currentPair holds its two words.
 */
#include "games/phonemes/same_vowels/same_vowels.h"

#include <gmock/gmock.h>

#include "challenges/kit/syllables/letter_plate.h"
#include "content/word_objects.h"
#include "platform/audio/audio_source.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::same_vowels {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Vowel_Sequence_1;

TEST(SameVowelsContent, EachPairSharesItsVowelsInOrderAndNoFillerOfItsLevelDoes) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, "LIN_VIS_Vowel_Sequence_1");
  const Text levelVowels[] = {"ao", "ea"};
  ASSERT_EQ(Pairs().size(), 24u);
  for (const Pair& pair : Pairs()) {
    SCOPED_TRACE(fmt::format("{} {}", pair.word1, pair.word2));
    EXPECT_EQ(VowelsOf(pair.word1), levelVowels[pair.level - 1]);
    EXPECT_EQ(VowelsOf(pair.word2), VowelsOf(pair.word1));
  }
  for (const int level : {1, 2}) {
    // A filler with the level's vowels would be a second right answer.
    for (const std::string_view filler : FillWordsOf(level))
      EXPECT_NE(VowelsOf(filler), levelVowels[level - 1]) << filler;
  }
  // Each round offers the right card and a filler, and only the first is right.
  for (const kit::WordRound& round : Rounds()) {
    ASSERT_EQ(round.options.size(), 2u) << round.label;
    EXPECT_THAT(round.right, ElementsAre(round.options[0])) << round.label;
  }
}

TEST(SameVowelsContent, HighlightsTheLevelsTwoVowelsWithoutAccentOnly) {
  // Each digit answers for one letter: in gatoáeó at level 0 only the plain a and o get a 1.
  // Levels count from 0 here, while those of the pairs count from 1. The last row shows that
  // capitals are highlighted too.
  const struct {
    int level;
    const char* letters;
    const char* highlighted;
  } rows[] = {{0, "gatoáeó", "0101000"}, {1, "cebraéá", "0100100"}, {1, "AEO", "110"}};
  for (const auto& row : rows) {
    std::string seen;
    for (const Text& letter : Text(row.letters).Characters())
      seen += IsHighlighted(letter, row.level) ? '1' : '0';
    EXPECT_EQ(seen, row.highlighted) << row.letters;
  }
}

class SameVowels : public testing::Test {
 protected:
  void SetUp() override {
    play.emplace(driver, "LIN_VIS_Vowel_Sequence_1", false);
    drive::EnterActivity(driver, "LIN_VIS_Vowel_Sequence_1");
    driver.Until([&] { return game().IsAsking(); }, "the first turn");
  }
  const Game& game() { return play->Find<Game>(); }
  Ref<Object> CardOf(bool right) {
    for (const Ref<ChallengeCard>& card : game().cards->Cards()) {
      if (card->IsCorrect() == right) return card->object;
    }
    return {};
  }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_F(SameVowels, RecordsEveryTouchUnderTheRightWordAndShowsItBelowTheFirstWhenFound) {
  const std::string question = WordObjects::NormalizeId(game().currentPair.word2);
  EXPECT_FALSE(game().word2Plate->object->IsActive());
  driver.Tap(CardOf(false));
  driver.Wait(1);
  driver.Tap(CardOf(false));
  driver.Wait(1);
  driver.Tap(CardOf(true));
  driver.Wait(3);
  // One entry holds all three taps, the two on the wrong card and the right one last.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RSVSV1", question, 3, 1}));
  EXPECT_TRUE(game().word2Plate->object->IsActive());
  EXPECT_TRUE(game().bottomView->object->IsActive());
  EXPECT_FALSE(game().cards->object->IsActive());
  EXPECT_EQ(Count(game().word2Plate->Tiles()),
            Count(kit::WordGame::Name(game().currentPair.word2).Characters()));
}

TEST_F(SameVowels, TheFirstThingSaysItsWordWhenTapped) {
  const AudioSource& word = *game().sounds[1];
  driver.Wait(1);
  // The sound must be silent by now, or the check after the tap would not show that the tap
  // started it.
  ASSERT_FALSE(word.IsPlaying());
  driver.Tap(game().topView->object->Parent());
  EXPECT_TRUE(word.IsPlaying());
}

TEST_F(SameVowels, AsksEachFirstWordOnceAndItsLevelsWordsOnly) {
  // These are views, not copies, so the text of word1 has to outlive the turn in which it was
  // read.
  std::vector<std::string_view> asked;
  for (int turn = 0; turn < 6; ++turn) {
    EXPECT_EQ(game().currentPair.level, turn < 3 ? 1 : 2);
    asked.push_back(game().currentPair.word1);
    if (turn == 5) break;
    driver.Tap(CardOf(true));
    driver.Until([&] { return game().IsAsking(); }, "the next turn");
  }
  std::ranges::sort(asked);
  EXPECT_EQ(std::ranges::adjacent_find(asked), asked.end());
}

}  // namespace
}  // namespace brinko::same_vowels

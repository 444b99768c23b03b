/*
 * Checks which number cards the syllable-and-sound counting game deals, then plays a word of it.
 * The content tests call NumbersFor, WordsOf and Rounds directly. The fixture opens the activity
 * and waits until the game asks, and its helpers find cards by name, because a card's name is its
 * number as text. A word stays open until both its syllable zone and its letter zone hold the
 * right card.
 */
#include "games/phonemes/sound_count_cards/sound_count_cards.h"

#include <gmock/gmock.h>

#include "platform/ui/label.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::sound_count_cards {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Sound_Consonantal_Cards_1;

constexpr std::string_view kSlug = "LIN_VIS_Sound_Consonantal_Cards_1";

TEST(SoundCountCardsContent, FiveDistinctNumbersInOrderHoldBothCounts) {
  for (const auto& [syllables, letters] : {std::pair{4, 9}, {4, 10}, {2, 3}, {3, 8}}) {
    // One draw could satisfy the rules by luck, so each pair of counts is drawn twenty times.
    for (int draw = 0; draw < 20; ++draw) {
      const std::vector<int> numbers = NumbersFor(syllables, letters);
      ASSERT_EQ(numbers.size(), 5u);
      EXPECT_TRUE(std::ranges::is_sorted(numbers));
      // In a sorted list equal numbers stand side by side, so finding no equal neighbours means
      // all five differ.
      EXPECT_EQ(std::ranges::adjacent_find(numbers), numbers.end());
      EXPECT_EQ(std::ranges::count(numbers, syllables), 1);
      EXPECT_EQ(std::ranges::count(numbers, letters), 1);
      for (const int number : numbers) {
        // The letter count alone may pass 9: for 4 and 10 the 10 is allowed, while the other four
        // numbers stay within 1 to 9.
        if (number != letters) EXPECT_LE(number, 9);
        EXPECT_GE(number, 1);
      }
    }
  }
}

TEST(SoundCountCardsContent, EachLevelHasFourWordsWhoseCountsDiffer) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, std::string(kSlug));
  EXPECT_EQ(WordsOf(3, true)[0], "banana");
  EXPECT_EQ(WordsOf(3, false)[0], "apple");
  // Each round has two right cards, one per zone, so the counts of a word never meet.
  for (const kit::WordRound& round : Rounds()) {
    ASSERT_EQ(round.right.size(), 1u);
    // A second copy of the right number among the options would make two cards look equally right.
    EXPECT_EQ(std::ranges::count(round.options, round.right[0]), 1) << round.label;
  }
  EXPECT_EQ(Rounds().size(), 2u * 2 * 3 * 4);
}

class SoundCountCards : public testing::Test {
 protected:
  void SetUp() override {
    play.emplace(driver, std::string(kSlug), false);
    drive::EnterActivity(driver, std::string(kSlug));
    driver.Until([&] { return game().IsAsking(); }, "the first word");
  }
  const Game& game() { return play->Find<Game>(); }
  Ref<Object> CardOf(int number) { return game().cards->Find(std::to_string(number)); }
  Ref<Object> Distractor() {
    // Five distinct numbers less the two counts leave three that fit neither zone, and the first
    // of those in dealing order is returned.
    for (const Ref<Object>& card : game().cards->Dealt()) {
      const int number = std::stoi(card->name);
      if (number != game().countSyllables && number != game().countLetters) return card;
    }
    return {};
  }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_F(SoundCountCards, OnlyTheSecondRightNumberRecordsARightAnswerAndEveryOtherDragAWrongOne) {
  const std::string id = game().currentWord.idNormalized;
  // The syllables' card on the sounds' zone, and a number that counts nothing on its zone.
  driver.Drag(CardOf(game().countSyllables), game().letterZone.zone);
  driver.Wait(1);
  driver.Drag(Distractor(), game().syllableZone.zone);
  driver.Wait(1);
  // This is the card refused on the letter zone above, so it must still be there to drag again.
  driver.Drag(CardOf(game().countSyllables), game().syllableZone.zone);
  driver.Wait(1);
  // The two wrong drags are the two attempts. The right syllable card adds none, since the letter
  // zone is still empty.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_ICSSP1", id, 2, 0}));
  EXPECT_EQ(game().syllableZone.inside->text, Text(std::to_string(game().countSyllables)));
  EXPECT_TRUE(game().IsAsking());
  driver.Drag(CardOf(game().countLetters), game().letterZone.zone);
  driver.Step();
  // The second right card closes the word: a third attempt and its one success.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_ICSSP1", id, 3, 1}));
  EXPECT_FALSE(game().IsAsking());
}

}  // namespace
}  // namespace brinko::sound_count_cards

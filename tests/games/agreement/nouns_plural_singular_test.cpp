/*
 * Checks that stickers are asked in the number in which they stand, that the phrases read as
 * Spanish, and that wrong phrases come round again. The first two tests work on the shelf and
 * phrase data alone. The last plays up to the second level and then builds each phrase wrongly by
 * hand, reading from the running game which phrase it asks.
 */
#include "games/agreement/nouns_plural_singular/nouns_plural_singular.h"

#include <gmock/gmock.h>

#include "challenges/kit/phrases.h"
#include "core/texts.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::nouns_plural_singular {
namespace {

using Game = Challenge_LIN_VIS_Nouns_Plural_Singular;

TEST(NounsPluralSingular, AStickerThatStandsSeveralTimesIsAskedInThePluralByItsName) {
  const drive::AppDriver driver;
  const StickerSet& first = Shelf(1)[0];
  const Target shovels = TargetIn(first, 2);
  // Three shovels stand in the set, so the picked word has "_s", which Base() leaves off; the sun
  // stands once and keeps its plain id.
  EXPECT_EQ(shovels.pickedWord, "shovel_s");
  EXPECT_EQ(shovels.wordRepeatedTimes, 3);
  EXPECT_EQ(shovels.Base(), "shovel");
  EXPECT_EQ(TargetIn(first, 5).pickedWord, "sun");
  EXPECT_EQ(TargetIn(first, 5).wordRepeatedTimes, 1);
  // Every target reads as the plural of its sticker's name, or as the name itself.
  for (const int level : {1, 2}) {
    for (const StickerSet& set : Shelf(level)) {
      ASSERT_EQ(set.size(), 6u);
      for (int index = 0; index < 6; ++index) {
        const Target target = TargetIn(set, index);
        const Text name = kit::WordText(target.pickedWord);
        // Two truths are compared: a plural without a final "s" fails, and so does a single
        // sticker whose name ends in one.
        EXPECT_EQ(name.EndsWith("s"), target.wordRepeatedTimes > 1) << target.pickedWord;
      }
    }
  }
}

TEST(NounsPluralSingular, EveryPhraseReadsAsSpanishAndItsDistractorsDoNotMakeIt) {
  const drive::AppDriver driver;
  const std::vector<std::string> expected = {"La rana croa.",       "Los delfines nadan.",
                                             "El perro ladra.",     "El conejo salta.",
                                             "Los pandas duermen.", "El científico investiga."};
  std::vector<std::string> read;
  for (const PhraseOrder& phrase : Phrases()) {
    std::vector<Text> words;
    for (const std::string& id : phrase.sequence)
      words.push_back(kit::WordText(id));
    read.push_back(kit::Sentence(words).Utf8());
    // Three words of the phrase and three distractors.
    EXPECT_EQ(phrase.GetAllWordsScrambled().size(), 6u);
  }
  EXPECT_THAT(read, testing::ElementsAreArray(expected));
}

TEST(NounsPluralSingular, AfterAWrongPhraseOnEachTurnTheSeventhBringsTheFirstAgain) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Nouns_Plural_Singular", false};
  drive::EnterActivity(driver, play.slug);
  const auto& game = play.Find<Game>();
  drive::PlayUntil(
      play, [&] { return game.CurrentLevel() == 2 && game.IsAsking(); }, "the phrases");
  std::vector<std::string> asked;
  for (int turn = 0; turn < 7; ++turn) {
    driver.Until([&] { return game.IsAsking(); }, "the next phrase");
    // The noun tells the phrases apart, as no two of the six share it.
    asked.push_back(game.currentPhrase.sequence[1]);
    // The first two words swapped.
    const std::vector<Ref<Object>> slots = game.slots->Dealt();
    for (const int word : {1, 0, 2}) {
      // Word 1 goes to slot 0, word 0 to slot 1 and word 2 to its own slot, so "La rana croa." is
      // laid as rana, la, croa.
      const int slot = word == 1 ? 0 : word == 0 ? 1 : 2;
      driver.Drag(game.pills->Find(game.currentPhrase.sequence[word]), slots[slot]);
      driver.Wait(0.6f);
    }
    driver.Tap(game.buttonConfirm);
    driver.Wait(0.5f);
  }
  driver.Until([&] { return game.IsAsking(); }, "the eighth phrase");
  // With six phrases, turn 6 asks what turn 0 asked, and the wrong ones have not ended the level.
  EXPECT_EQ(asked[6], asked[0]);
  EXPECT_EQ(game.CurrentLevel(), 2);
}

}  // namespace
}  // namespace brinko::nouns_plural_singular

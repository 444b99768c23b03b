/*
 * Checks the game that shows phrases with pictures and asks whether each is true or false. The
 * first test looks up the text, sound and picture of each phrase, and the second plays one round
 * by hand, with a wrong and a right mark on the first block, and lets a player finish the other.
 */
#include "games/reading/read_words_dr/read_words_dr.h"

#include <gmock/gmock.h>

#include "core/texts.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::read_words_dr {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Read_Words_DR_1;

class ReadWordsDr : public testing::TestWithParam<const char*> {
 protected:
  drive::AppDriver driver{{.language = GetParam()}};
  drive::Play play{driver, "LIN_VIS_Read_Words_DR_1", true};
};

INSTANTIATE_TEST_SUITE_P(Languages, ReadWordsDr, testing::Values("ES", "EN", "PT"));

TEST_P(ReadWordsDr, EveryPhraseAndPictureIsThereAndAFalseOneShowsAnotherPicture) {
  drive::EnterActivity(driver, "LIN_VIS_Read_Words_DR_1");
  const VFS pictures = kit::PictureLookup();
  const VFS sounds = kit::SoundLookup();
  for (const WordDR& word : Words()) {
    SCOPED_TRACE(word.id);
    EXPECT_TRUE(Texts::Find(TextTable::Activities, word.Phrase()));
    EXPECT_TRUE(sounds.Get<AudioClip>(word.Phrase()));
    EXPECT_TRUE(pictures.Get<Sprite>(word.Sprite()));
    // Holds both ways: a true phrase shows the picture named after its own id, and a false one
    // must show a different picture.
    EXPECT_EQ(word.isTrue, word.Sprite() == fmt::format("sticker_{}_1", word.id));
  }
  EXPECT_EQ(Words()[0].Sprite(), "sticker_one_crocodile_swamp_1");
  for (std::string_view clip : {"true", "false"})
    EXPECT_TRUE(sounds.Get<AudioClip>(clip));
}

TEST_P(ReadWordsDr, ARoundOfTwoBlocksEndsAtItsSecondRightMark) {
  drive::EnterActivity(driver, "LIN_VIS_Read_Words_DR_1");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first board");
  ASSERT_EQ(game.blocks->Dealt().size(), 2u);
  const LVRW_DR1_Block& first = *game.blocks->Dealt()[0]->Get<LVRW_DR1_Block>();
  // A wrong mark leaves the block open; a right one closes it and fades the other mark.
  driver.Tap((first.correct ? first.btnFalse : first.btnTrue)->object);
  // The short wait lets the tap take effect before the block's state is read.
  driver.Wait(0.3f);
  EXPECT_FALSE(first.IsMarked());
  driver.Tap((first.correct ? first.btnTrue : first.btnFalse)->object);
  driver.Wait(0.3f);
  EXPECT_TRUE(first.IsMarked());
  EXPECT_FALSE(first.btnTrue->interactable || first.btnFalse->interactable);
  // One block is closed but the second is still open, so the round goes on.
  EXPECT_TRUE(game.IsAsking());
  // This player is made with false, unlike the fixture's, so that it adds no wrong mark to the
  // count below.
  drive::Play rightly{driver, "LIN_VIS_Read_Words_DR_1", false};
  drive::PlayUntil(rightly, [&] { return !game.IsAsking(); }, "the end of the round");
  // Both blocks share one record: a wrong and a right mark on the first and a right one on the
  // second make 3 attempts and 2 successes.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_RWDR1", "UNIQUE_OPT", 3, 2}));
}

}  // namespace
}  // namespace brinko::read_words_dr

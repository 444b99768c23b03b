/*
 * Checks that each synthesis word lists one sound per letter of its Spanish name, then plays a
 * word through to its logged answer. In play, tapping the squares in order fills them one by one,
 * and the row of numbers appears after the last sound. The player then taps how many sounds there
 * were. The fixture waits for canPlay, because taps are meant for a word that is ready.
 */
#include "games/phonemes/synthesis_cards/synthesis_cards.h"

#include <gmock/gmock.h>

#include "content/clip_names.h"
#include "content/clips.h"
#include "platform/ui/image.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::synthesis_cards {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Phonemic_Synthesis_Cards_1;

constexpr std::string_view kSlug = "LIN_VIS_Phonemic_Synthesis_Cards_1";

TEST(SynthesisCardsContent, EachWordsSoundsAreThoseOfItsSpanishNameInOrder) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, std::string(kSlug));
  for (int level = 0; level < 3; ++level) {
    EXPECT_EQ(WordsOfLevel(level).size(), 4u);
    for (const WordSounds& word : WordsOfLevel(level)) {
      const Text name = kit::WordGame::Name(word.id).ToLower();
      // The lengths must agree before the loop below, which uses one index for both the name and
      // the sounds.
      ASSERT_EQ(Count(word.sounds), name.Length()) << word.id;
      EXPECT_LE(Count(word.sounds), Game::kSquares);
      for (int i = 0; i < name.Length(); ++i) {
        // Both sides go through LetterSound, so what is compared is the clip that would be heard
        // and not the way the sound is written.
        EXPECT_EQ(ClipNames::LetterSound(Text(word.sounds[i])),
                  ClipNames::LetterSound(Clips::LetterSoundAt(name, i)))
            << word.id << " " << i;
      }
    }
  }
}

class SynthesisCards : public testing::Test {
 protected:
  void SetUp() override {
    play.emplace(driver, std::string(kSlug), false);
    drive::EnterActivity(driver, std::string(kSlug));
    driver.Until([&] { return game().canPlay; }, "the first word");
  }
  const Game& game() { return play->Find<Game>(); }
  // Any colour other than white counts as filled.
  bool Filled(int square) { return game().squares[square]->Get<Image>()->color != kWhite; }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_F(SynthesisCards, SquaresFillInOrderAndTheNumbersComeOnceEverySoundIsHeard) {
  const int sounds = Count(game().current->sounds);
  const std::string id(game().current->id);
  // A later square only shows which one is next.
  driver.Tap(game().squares[2]);
  driver.Wait(0.3f);
  EXPECT_FALSE(Filled(2));
  EXPECT_TRUE(game().squares[0]->Find("glow")->IsActiveSelf());
  for (int i = 0; i < sounds; ++i) {
    // Checked before each tap, so the numbers must still be hidden when one sound is left.
    EXPECT_FALSE(game().numbersRow->IsActiveSelf());
    driver.Tap(game().squares[i]);
    driver.Wait(0.6f);
    EXPECT_TRUE(Filled(i));
  }
  EXPECT_TRUE(game().numbersRow->IsActiveSelf());
  // A word with as many sounds as there are squares has no spare square, and the index would run
  // past the last one.
  if (sounds < Game::kSquares) {
    driver.Tap(game().squares[sounds]);
    EXPECT_FALSE(Filled(sounds));
  }
  // Index n - 1 holds the number n. The wrong choice is normally 4 at index 3, but for a word of
  // four sounds that is the right one, so 3 at index 2 is tapped instead.
  driver.Tap(game().numbers[sounds == 4 ? 2 : 3]);
  driver.Wait(0.5f);
  driver.Tap(game().numbers[sounds - 1]);
  driver.Step();
  // The wrong number and the right one make two attempts with one success.
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_ACFNP", id, 2, 1}));
  EXPECT_FALSE(game().canPlay);
  EXPECT_TRUE(game().numbers[sounds - 1]->Find("checkmark")->IsActiveSelf());
}

}  // namespace
}  // namespace brinko::synthesis_cards

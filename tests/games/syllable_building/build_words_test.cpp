/*
 * Checks the words a child builds from syllables, from the table to the finished board. Plain
 * tests compare each word with the word book and shuffle its pieces under fixed seeds. The played
 * ones open the activity through a shared fixture, drag pieces onto slots by the text they show,
 * and read the game's own syllable index and the logged answers. The first word of a session is
 * practice, so a test of recording has to finish it before it counts anything.
 */
#include "games/syllable_building/build_words/build_words.h"

#include <gmock/gmock.h>

#include "challenges/kit/word_table/word_table.h"
#include "platform/base/random.h"
#include "tests/games/syllables/syllable_games.h"

namespace brinko::build_words {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Build_Words_Syllables_1;

TEST_F(SyllableGames, EachWordToBuildIsItsSyllablesAsTheWordBookCutsItWithTheirSounds) {
  int perLevel[3] = {};
  for (const Word& word : Words()) {
    SCOPED_TRACE(word.id);
    ++perLevel[word.level - 1];
    std::vector<Text> shown;
    for (const std::string_view entry : word.syllables) {
      // An entry may carry its sound after a '#': "RÓN#ron" shows RÓN and plays ron, while "CA"
      // serves as both. Lower case makes the shown text comparable with the word book's.
      shown.push_back(GetSyllableText(entry).ToLower());
      EXPECT_TRUE(kit::WordTable::SyllableClip(GetSyllableAudio(entry), {}));
    }
    EXPECT_EQ(shown, kit::WordTable::SpanishSyllables(word.id));
  }
  for (int level = 0; level < 3; ++level)
    EXPECT_GE(perLevel[level], WordsPerLevel()[level]);
  EXPECT_EQ(GetSyllableText("RÓN#ron"), Text("RÓN"));
  EXPECT_EQ(GetSyllableAudio("RÓN#ron"), Text("ron"));
  EXPECT_EQ(GetSyllableAudio("CA"), Text("CA"));
}

TEST(BuildWords, TheLoosePiecesNeverReadAsTheWord) {
  const std::vector<std::string_view> camel = {"CA", "ME", "LLO"};
  // Forty fixed seeds make a failure repeatable, and the message gives the seed that broke the
  // rule.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    const std::vector<std::string_view> order = Shuffled(camel);
    EXPECT_NE(order, camel) << seed;
    EXPECT_THAT(order, testing::UnorderedElementsAreArray(camel));
  }
}

class BuildWordsPlay : public SyllableGames {
 protected:
  const Game& Open() {
    play.emplace(driver, "LIN_VIS_Build_Words_Syllables_1", false);
    drive::EnterActivity(driver, play->slug);
    const Game& game = play->Find<Game>();
    UntilNextTurn(game);
    return game;
  }
  Ref<Object> Slot(const Game& game, int index) { return game.slots->Dealt()[index]; }
  void DragSyllable(const Game& game, std::string_view syllable, int slot) {
    // Pieces are found by the text shown, so the entry loses its '#' part before the lookup.
    driver.Drag(game.pieces->Find(Text(GetSyllableText(syllable)).Utf8()), Slot(game, slot));
  }
  /// Builds the word of the board at once, each syllable the moment the last one lands.
  void BuildQuickly(const Game& game) {
    for (int i = 0; i < Count(game.current.syllables); ++i)
      DragSyllable(game, game.current.syllables[i], i);
  }
};

TEST_F(BuildWordsPlay, ASlotTakesOnlyItsSyllableInTurnAndTheFirstWordRecordsNothing) {
  const Game& game = Open();
  ASSERT_TRUE(game.IsFirstWord());
  const std::vector<std::string_view> word = game.current.syllables;
  // The right piece for slot 1 but out of turn, then the piece whose turn it is over the wrong
  // slot: neither may move the index from 0.
  DragSyllable(game, word[1], 1);
  driver.Wait(0.5f);
  DragSyllable(game, word[0], 1);
  driver.Wait(0.5f);
  EXPECT_EQ(game.syllableIndex, 0) << "the second slot waits for the first";
  BuildQuickly(game);
  driver.Until([&] { return game.IsAsking() && !game.IsFirstWord(); }, "the second word");
  EXPECT_TRUE(drive::LoggedAnswers().empty()) << "the first word is practice";

  // Each syllable dropped in the moment that the last one lands is taken.
  const std::string second(game.current.id);
  // Four drops, three taken: syllable 0 lands, 2 is refused while slot 1 is empty, then 1 and 2
  // land. That gives index 3 and one record of 4 attempts with 3 successes.
  DragSyllable(game, game.current.syllables[0], 0);
  DragSyllable(game, game.current.syllables[2], 2);
  DragSyllable(game, game.current.syllables[1], 1);
  DragSyllable(game, game.current.syllables[2], 2);
  EXPECT_EQ(game.syllableIndex, 3);
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_CCPPS", second, 4, 3}))
      << "the last slot refuses its syllable before the second is filled";
}

TEST_F(BuildWordsPlay, AFinishedWordIsCelebratedWithALightBehindItsThingUntilTheNextWord) {
  const Game& game = Open();
  EXPECT_FALSE(game.modelHighlight->IsActiveSelf());
  BuildQuickly(game);
  driver.Until([&] { return game.modelHighlight->IsActiveSelf(); }, "the light", 3);
  EXPECT_TRUE(drive::SeenRect(*game.modelHighlight)) << "behind the thing, in sight";
  driver.Until([&] { return game.IsAsking() && !game.IsFirstWord(); }, "the second word");
  EXPECT_FALSE(game.modelHighlight->IsActiveSelf());
}

}  // namespace
}  // namespace brinko::build_words

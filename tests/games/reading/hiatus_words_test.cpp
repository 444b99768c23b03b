/*
 * Checks the table of hiatus words against the syllables they are cut into, then plays the
 * activity through. The helpers work out from the syllables whether a word has a hiatus and where
 * its syllables begin, independently of the spans that the game colours. The first test holds
 * those two sources against each other, and the next one fixes the coloured text. The last two run
 * the game itself, for its rounds and for the way the robot faces.
 */
#include "games/reading/hiatus_words/hiatus_words.h"

#include <gmock/gmock.h>

#include <set>

#include "challenges/framework/challenge_session.h"
#include "challenges/kit/syllables/syl_word.h"
#include "theme/view_3d.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::hiatus_words {
namespace {

using Game = Challenge_LIN_VIS_Identify_Hiatus_Words;

std::vector<Text> SyllablesOf(std::string_view id) {
  return SylWord(0, std::string(id), false).syllables;
}

/// The characters, counted from 1, at which each syllable after the first begins.
std::vector<int> SyllableStarts(std::string_view id) {
  // For Ca-no-a the count goes from 1 to 3 to 5, and the result is 3 and 5. The first syllable is
  // left out, as no syllables part there.
  std::vector<int> starts;
  int at = 1;
  for (const Text& syllable : SyllablesOf(id)) {
    if (at > 1) starts.push_back(at);
    at += syllable.Length();
  }
  return starts;
}

/// Two vowels, with at most a silent h between them, that fall in two syllables.
bool HasHiatus(std::string_view id) {
  const std::vector<Text> syllables = SyllablesOf(id);
  // Adding to i, and not taking 1 from the size, keeps an empty list from wrapping round to a huge
  // number.
  for (size_t i = 0; i + 1 < syllables.size(); ++i) {
    const Text next = syllables[i + 1].ToLower();
    // In Za-na-ho-ria, "na" ends in a vowel and "ho" without its h begins with one, so the word
    // has a hiatus.
    const Text start = next.StartsWith("h") ? next.Substring(1) : next;
    // A syllable of a lone "h" leaves nothing here, so emptiness is checked before the first
    // character is read.
    if (syllables[i].Last().IsVowel() && !start.IsEmpty() && start.First().IsVowel()) return true;
  }
  return false;
}

TEST(HiatusWords, TheRightWordsAndOnlyTheyHaveAHiatusWhichIsColouredWhereTheSyllablesPart) {
  const drive::AppDriver driver;
  for (const HiatusLevel& level : LevelWords()) {
    for (const std::string_view id : level.corrects) {
      EXPECT_TRUE(HasHiatus(id)) << id;
      const auto span = std::ranges::find(Spans(), id, &HiatusSpan::id);
      // The span is dereferenced below, so a word without one has to end the test here.
      ASSERT_NE(span, Spans().end()) << id;
      const Text name = Game::Name(id).ToLower();
      // Spans count characters from 1 and include their last, hence the 1 taken off for indexing.
      // In "canoa" the span 4 to 5 reads indices 3 and 4, the o and the a.
      EXPECT_TRUE(name[span->first - 1].IsVowel() && name[span->last - 1].IsVowel()) << id;
      // A syllable begins within the span, after its first letter.
      const std::vector<int> starts = SyllableStarts(id);
      // For "zanahoria" the span "aho" is 4 to 6 and syllables begin at 3, 5 and 7. The 5 lies
      // inside; a start at the first letter itself would not part the vowels.
      EXPECT_TRUE(std::ranges::any_of(starts, [&](int start) {
        return start > span->first && start <= span->last;
      })) << id;
    }
    for (const std::string_view id : level.incorrects)
      EXPECT_FALSE(HasHiatus(id)) << id;
    EXPECT_GE(std::min(level.corrects.size(), level.incorrects.size()), 3u);
  }
  // Murciélago's "ié" stays in one syllable.
  EXPECT_FALSE(HasHiatus("bat"));
}

TEST(HiatusWords, TheCardShowsTheWordWithItsHiatusInBlue) {
  const drive::AppDriver driver;
  // The name keeps its own capital, inside the colour or outside it, and a silent h between the
  // vowels is coloured with them.
  const std::pair<const char*, const char*> cases[] = {
      {"canoe", "Can<color=#4C91FF>oa</color>"},
      {"ear_2", "<color=#4C91FF>Oí</color>do"},
      {"carrot", "Zan<color=#4C91FF>aho</color>ria"},
      {"owl", "B<color=#4C91FF>úho</color>"},
  };
  for (const auto& [id, marked] : cases)
    EXPECT_EQ(Marked(id), marked) << id;
}

TEST(HiatusWords, EachRoundPairsANewWordOfEachKindAndRecordsNothing) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Identify_Hiatus_Words", true};
  drive::EnterActivity(driver, "LIN_VIS_Identify_Hiatus_Words");
  const Game& game = play.Find<Game>();
  std::set<std::string> seen;
  int rounds = 0;
  while (!kit::BaseGame::Controller().finishChallenge) {
    // After the last round no question comes, so the end of the challenge has to end this wait as
    // well.
    driver.Until([&] { return game.IsAsking() || kit::BaseGame::Controller().finishChallenge; },
                 "a round");
    if (kit::BaseGame::Controller().finishChallenge) break;
    ++rounds;
    // The insertion reports false for a word already in the set, so a repeated right word fails.
    EXPECT_TRUE(seen.insert(game.right).second) << game.right;
    const std::vector<std::string_view>& corrects = LevelWords()[game.CurrentLevel()].corrects;
    EXPECT_THAT(corrects, testing::Contains(game.right));
    ASSERT_EQ(game.pills->Dealt().size(), 2u);
    // Plays until the question is closed, so the next wait finds a new round and does not count
    // this one twice.
    drive::PlayUntil(play, [&] { return !game.IsAsking(); }, "the right word");
  }
  EXPECT_EQ(rounds, 9);
  EXPECT_TRUE(drive::LoggedAnswers().empty());
}

TEST(HiatusWords, TheRobotFacesTheChildAsItExplains) {
  drive::AppDriver driver;
  drive::Play play{driver, "LIN_VIS_Identify_Hiatus_Words", false};
  drive::EnterActivity(driver, "LIN_VIS_Identify_Hiatus_Words");
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the first round");
  const Object& stage = game.robot->Get<theme::View3D>()->Stage();
  // The figure is taken as the last child, which needs the stage to have one.
  ASSERT_GT(stage.ChildCount(), 0);
  // The view looks along +z, so a figure that faces it looks along -z.
  const Object& figure = *stage.Children().back();
  // At -1 the figure would face the view squarely; -0.95 allows it a turn of about 18 degrees.
  EXPECT_LT(figure.Forward().z, -0.95f);
}

}  // namespace
}  // namespace brinko::hiatus_words

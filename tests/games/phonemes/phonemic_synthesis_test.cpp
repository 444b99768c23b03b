/*
 * Checks a game that asks which word goes with a given one, answered by dragging an option onto a
 * target. The content test shows that MakesWith sorts the 22 words of each country into 11 pairs,
 * each with one question id. The played tests take wordA as the word asked about, wordB as its
 * partner and wordC as the wrong option. They wait for canPlay before the first drop and again
 * after a right one, when new words have come.
 */
#include "games/phonemes/phonemic_synthesis/phonemic_synthesis.h"

#include <gmock/gmock.h>

#include "content/clip_names.h"
#include "content/clips.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko::phonemic_synthesis {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using Game = Challenge_LIN_VIS_Phonemic_Synthesis_1;

constexpr std::string_view kSlug = "LIN_VIS_Phonemic_Synthesis_1";

TEST(PhonemicSynthesisContent, EachWordMakesOneOtherAndItsSoundIsThatOfItsFirstLetter) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, std::string(kSlug));
  for (const bool chile : {true, false}) {
    const std::vector<SynthesisWord> words = WordsOf(chile);
    EXPECT_EQ(words.size(), 22u);
    std::set<std::string> questions;
    for (const SynthesisWord& a : words) {
      EXPECT_EQ(Text(a.word), kit::WordGame::Name(a.id).Capitalized()) << a.id;
      // Taza begins with the t of tú and casa with the /k/ of cama.
      EXPECT_EQ(ClipNames::LetterSound(Text(a.sound)),
                ClipNames::LetterSound(Clips::LetterSoundAt(Text(a.word).ToLower(), 0)))
          << a.id << " is given " << a.sound;
      const auto partners =
          std::ranges::count_if(words, [&](const SynthesisWord& b) { return MakesWith(a, b); });
      EXPECT_EQ(partners, 1) << a.id;
      for (const SynthesisWord& b : words) {
        if (MakesWith(a, b)) questions.insert(QuestionOf(a.id, b.id));
      }
    }
    // Both words of a pair give the same question id, whichever comes first, so the 22 insertions
    // leave 11 entries in the set.
    EXPECT_EQ(questions.size(), 11u);
    EXPECT_TRUE(questions.contains(chile ? "frog_wool" : "cup_house"));
    EXPECT_TRUE(questions.contains("cat_duck"));
  }
  EXPECT_EQ(QuestionOf("duck", "cat"), QuestionOf("cat", "duck"));
}

class PhonemicSynthesis : public testing::Test {
 protected:
  void SetUp() override {
    play.emplace(driver, std::string(kSlug), false);
    drive::EnterActivity(driver, std::string(kSlug));
    driver.Until([&] { return game().canPlay; }, "the first option");
  }
  const Game& game() { return play->Find<Game>(); }
  Ref<Object> OptionOf(std::string_view id) { return game().options->Find(id); }

  drive::AppDriver driver;
  std::optional<drive::Play> play;
};

TEST_F(PhonemicSynthesis, OnlyADropOnTheTargetCountsAndTheRightOneStaysThere) {
  const std::string question = game().currentOptionId;
  const Ref<Object> wrong = OptionOf(game().wordC.id);
  const Vec3 home = wrong->Position();
  driver.Drag(wrong, game().question);
  driver.Wait(1);
  // A drop on the question is no answer and leaves the log empty, which is why the count below is
  // 2 and not 3.
  EXPECT_TRUE(drive::LoggedAnswers().empty());
  driver.Drag(wrong, game().target);
  driver.Wait(1);
  EXPECT_LT(glm::distance(wrong->Position(), home), 0.1f);
  const Ref<Object> right = OptionOf(game().wordB.id);
  driver.Drag(right, game().target);
  driver.Wait(1);
  EXPECT_THAT(drive::LoggedAnswers(), ElementsAre(LoggedAnswer{"UAC_ASNP", question, 2, 1}));
  EXPECT_LT(glm::distance(right->Position(), game().target->Position()), 0.1f);
  EXPECT_FALSE(game().canPlay);
}

TEST_F(PhonemicSynthesis, NoWordComesTwiceAndNoQuestionOfALevelBeginsWithALetterShownInIt) {
  std::vector<std::string> used;
  std::set<std::string> shownInLevel;
  for (int option = 0; option < 6; ++option) {
    // A level lasts two options, so the letters are forgotten at options 0, 2 and 4. In effect the
    // second question of a level is checked against the partner of the first.
    if (option % 2 == 0) shownInLevel.clear();
    EXPECT_FALSE(shownInLevel.contains(Text(game().wordA.word).Substring(0, 1).Utf8()))
        << game().wordA.id;
    shownInLevel.insert(Text(game().wordB.word).Substring(0, 1).Utf8());
    used.emplace_back(game().wordA.id);
    used.emplace_back(game().wordB.id);
    EXPECT_TRUE(MakesWith(game().wordA, game().wordB));
    EXPECT_FALSE(MakesWith(game().wordA, game().wordC));
    if (option == 5) break;
    driver.Drag(OptionOf(game().wordB.id), game().target);
    // canPlay can still be true just after the drag, so the loop waits for it to fall first;
    // waiting for true alone could return at once with the old words.
    driver.Until([&] { return !game().canPlay; }, "the answer");
    driver.Until([&] { return game().canPlay; }, "the next option");
  }
  std::ranges::sort(used);
  EXPECT_EQ(std::ranges::adjacent_find(used), used.end());
}

}  // namespace
}  // namespace brinko::phonemic_synthesis

#include <gtest/gtest.h>

#include "challenges/kit/phrases.h"
#include "challenges/templates/capture/bubble_sphere.h"
#include "games/capture/letter_games.h"
#include "games/capture/syllable_games.h"
#include "games/capture/word_games.h"
#include "tools/drive/play/player.h"

namespace brinko::capture {
namespace {

TEST(Capture, TheSphereGrowsOnlyWhenItIsFull) {
  for (const auto& [bubbles, slots] :
       {std::pair{1, 6}, {6, 6}, {7, 24}, {24, 24}, {25, 54}, {55, 96}}) {
    EXPECT_EQ(Count(SphereSlots(bubbles)), slots);
  }
}

TEST(Capture, EachWordHasItsOwnLettersAndNotThoseOfTheOtherGroup) {
  const drive::AppDriver driver;
  const auto check = [](const Words& words, bool que, bool qui) {
    for (const std::string& word : words) {
      EXPECT_EQ(kit::WordText(word).Contains("que"), que) << word;
      EXPECT_EQ(kit::WordText(word).Contains("qui"), qui) << word;
    }
  };
  check(QueQuiGame::Que(), true, false);
  check(QueQuiGame::Qui(), false, true);
  check(QueQuiGame::Fillers(), false, false);
  for (const auto& level : FindFrFlGame::Options()) {
    for (const auto& [word, group] : level) {
      EXPECT_EQ(kit::WordText(word).Contains("fr"), group == "fr") << word;
      EXPECT_EQ(kit::WordText(word).Contains("fl"), group == "fl") << word;
    }
  }
}

TEST(Capture, ObjectsEndAsTheirDefinitionSaysAndAMissCountsOnARightBubble) {
  for (const auto& [slug, card] : {std::pair{"LIN_VIS_Capture_Final_Syllable_1", "UAC_RSFJTS"},
                                   {"LIN_VIS_Capture_Final_Syllable_2", "UAC_RCSFP2"}}) {
    drive::AppDriver driver;
    drive::Play play(driver, slug, true);
    const auto answers = drive::AnswerOnce(play);
    const auto& game = play.Find<FinalSyllableGame>();
    for (const auto& [word, ending] : game.objectMatchings) {
      EXPECT_TRUE(kit::WordText(word).StripAccents().EndsWith(ending)) << word;
    }
    int attempts = 0;
    for (const drive::LoggedAnswer& answer : answers) {
      EXPECT_EQ(answer.card, card);
      EXPECT_EQ(game.objectMatchings.at(answer.question),
                game.objectMatchings.at(game.current->id));
      attempts += answer.attempts;
    }
    EXPECT_EQ(attempts, 2);
  }
}

TEST(Capture, WhenTimeRunsOutTheLevelStartsOverWithAFullSphere) {
  drive::AppDriver driver;
  drive::Play play(driver, "LIN_VIS_Capture_Final_Syllable_2", false);
  drive::AnswerOnce(play);
  const auto& game = play.Find<CaptureGame>();
  driver.Until([&] { return game.addedObjects.empty(); }, "the time to run out", 140);
  driver.Until([&] { return game.canShoot; }, "the level");
  EXPECT_EQ(game.CurrentLevel(), 0);
  EXPECT_EQ(std::ranges::count_if(game.addedObjects,
                                  [](const auto& bubble) { return bubble->rightAnswer; }),
            3);
}

}  // namespace
}  // namespace brinko::capture

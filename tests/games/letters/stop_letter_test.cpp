/*
 * Tests stop_letter at two depths: the word tables and the stages drawn from them by direct calls,
 * then the running game through an AppDriver. Stages are drawn under fixed seeds, so a failing
 * draw can be repeated. Tests that tap a letter keep one order: enter the activity, wait until the
 * letter selection accepts touch, tap, wait for playing, and only then act on the stage or its
 * clock.
 */
#include "games/letters/stop_letter/stop_letter.h"

#include <gmock/gmock.h>

#include "platform/base/random.h"
#include "platform/storage/settings.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"
#include "tools/drive/play/runs.h"

namespace brinko {
namespace {

using namespace stop_letter;
using Game = Challenge_LIN_VIS_Association_Initial_Letter_Word_4;

// Enough to meet every order of the buckets.
constexpr int kDraws = 40;

TEST(StopLetterTables, EveryStageOfEveryLetterHasItsRightCardsAndNoOtherCardThatBelongs) {
  for (const StopActivity& activity : StopActivities()) {
    for (const BachillerCategory& category : activity.categories) {
      // Distractors listed in a category answer to the same rule as its right words: each must
      // begin with a letter the activity offers. Accents are stripped here, so Álvarez would pass
      // under A although BeginsWith alone tells them apart.
      for (const std::vector<Text>* list : {&category.data, &category.dataDefinedDistractors}) {
        for (const Text& word : *list) {
          EXPECT_FALSE(word.Contains("\uFFFD")) << word.Utf8();
          EXPECT_TRUE(std::ranges::any_of(
              activity.bachillerLetters.Characters(),
              [&](const Text& letter) { return BeginsWith(word.StripAccents(), letter); }))
              << word.Utf8();
        }
      }
    }
    for (const Text& letter : activity.bachillerLetters.Characters()) {
      for (int level = 0; level < 3; ++level) {
        for (int draw = 0; draw < kDraws; ++draw) {
          Random::Seed(draw);
          std::vector<BachillerCategory> categories = activity.categories;
          Random::Shuffle(categories);
          // Level 0 shows two categories, level 1 three and level 2 four, so every activity needs
          // at least four: first() past the end of a span is undefined.
          const auto shown = std::span(categories).first(level + 2);
          SCOPED_TRACE(activity.slug + " " + letter.Utf8() + " " + std::to_string(level));
          const std::map<std::string, std::string> cards = DrawStage(shown, letter);
          int right = 0;
          for (const auto& [word, bucket] : cards) {
            const Text text(word);
            // The expected answer is worked out from the tables, not taken from DrawStage: a card
            // belongs when it begins with the letter and stands in the data of a category on show.
            // A word whose only category was left out must count as a distractor.
            const bool belongs = std::ranges::any_of(shown, [&](const BachillerCategory& each) {
              return BeginsWith(text, letter) && std::ranges::count(each.data, text) > 0;
            });
            EXPECT_EQ(belongs, bucket != kDistractor) << word;
            right += bucket != kDistractor;
          }
          // The floor rises with the level: 2, 4 and 6 right cards, beside at least 2, 3 and 4
          // others.
          EXPECT_GE(right, 2 * level + 2) << "the stage cannot be won";
          EXPECT_GE(Count(cards) - right, level + 2) << "too few others";
        }
      }
    }
  }
}

TEST(StopLetterWords, AnAccentedFirstLetterIsAnotherAndAClipIsNamedWithoutAccents) {
  EXPECT_FALSE(BeginsWith("Álvarez", "A"));
  EXPECT_TRUE(BeginsWith("abeja", "A"));
  EXPECT_TRUE(BeginsWith("Antonia", "a"));
  EXPECT_EQ(RemoveDiacritics("Muñoz"), "Munoz");
  EXPECT_EQ(RemoveDiacritics("zarigüeya"), "zarigueya");
  EXPECT_EQ(RemoveDiacritics("Rodríguez"), "Rodriguez");
  // With L the second activity's names have three words of the letter, and give two.
  const BachillerCategory& names = StopActivities()[1].categories[0];
  // The number passed is a ceiling, not a demand: five asked of three fitting words gives three.
  EXPECT_EQ(Count(names.GetCorrects(5, "L")), 3);
  EXPECT_EQ(Count(names.GetCorrects(2, "L")), 2);
}

class StopLetterPlay : public testing::TestWithParam<int> {
 protected:
  const StopActivity& Activity() const { return StopActivities()[GetParam()]; }

  drive::AppDriver driver;
};

INSTANTIATE_TEST_SUITE_P(Activities, StopLetterPlay, testing::Values(0, 1));

// The first activity keeps the words found on its card, so that its play shows in the child's
// progress; the second keeps none.
TEST_P(StopLetterPlay, FinishesAndKeepsItsAnswersOnlyInTheActivityOfACard) {
  const drive::RunReport report = drive::PlayActivity(driver, Activity().slug, true);
  EXPECT_TRUE(report.succeeded) << report.json.Dump();
  EXPECT_EQ(report.json["stored"].AsBool(), GetParam() == 0) << report.json.Dump();
}

TEST(StopLetterCard, ARightAndAWrongDropAreRecordedUnderTheirWords) {
  drive::AppDriver driver;
  drive::Play play(driver, StopActivities()[0].slug, true);
  const std::vector<drive::LoggedAnswer> answers = drive::AnswerOnce(play);
  // Stops the test here when nothing was logged, because back() on an empty vector is undefined.
  ASSERT_FALSE(answers.empty());
  for (const drive::LoggedAnswer& answer : answers)
    EXPECT_EQ(answer.card, "UAC_ALIW3") << answer;
  EXPECT_EQ(answers.back().successes, 1) << answers.back();
}

TEST_P(StopLetterPlay, ARightDropCountsAWrongOneStaysAndTheBestTimeIsKeptByLevelAndLetter) {
  drive::Play play(driver, Activity().slug, false);
  drive::EnterActivity(driver, Activity().slug);
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.canvasGroupStageSelection->interactable; }, "the letters");
  driver.Tap(game.letterButtons->Dealt().front());
  driver.Until([&] { return game.playing; }, "the first stage");
  const std::vector<Ref<Object>> buckets = game.buckets->Dealt();
  ASSERT_EQ(Count(buckets), 2);
  for (const Ref<Object>& card : game.options->Dealt()) {
    if (game.categoryOf.at(card->name) != kDistractor) continue;
    driver.Drag(card, buckets[0]);
    driver.Wait(0.5f);
    EXPECT_TRUE(card) << "a wrong card stays on the board";
    break;
  }
  EXPECT_EQ(game.count, 0);
  driver.Wait(3);
  // Two right drops are enough to finish level 0, so any further cards are left alone.
  int dropped = 0;
  for (const Ref<Object>& card : game.options->Dealt()) {
    const std::string& category = game.categoryOf.at(card->name);
    // A card's category is also the name of the bucket object that takes it; a card whose category
    // names no bucket is passed over.
    const auto bucket =
        std::ranges::find(buckets, category, [](const Ref<Object>& each) { return each->name; });
    if (bucket == buckets.end() || dropped == 2) continue;
    driver.Drag(card, *bucket);
    driver.Wait(0.5f);
    ++dropped;
  }
  driver.Until([&] { return game.currentLevel == 1; }, "the second level");
  // The key carries the level just finished, 0, although currentLevel has already moved on to 1.
  const std::string key = fmt::format("{}_0_{}", Activity().slug, game.currentLetter);
  if (Activity().keepsBestTime) {
    EXPECT_GT(Settings::GetInt(key), 0);
    EXPECT_LT(Settings::GetInt(key), Game::countdownStart);
  } else {
    EXPECT_FALSE(Settings::HasKey(key));
  }
}

TEST(StopLetterTime, WhenTheTimeRunsOutTheGameBeginsAgainAtTheLetters) {
  drive::AppDriver driver;
  const StopActivity& activity = StopActivities()[1];
  drive::Play play(driver, activity.slug, false);
  drive::EnterActivity(driver, activity.slug);
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.canvasGroupStageSelection->interactable; }, "the letters");
  driver.Tap(game.letterButtons->Dealt().back());
  driver.Until([&] { return game.playing; }, "the first stage");
  // No card is dropped, so the stage has to end by its clock. The limit of 70 must outlast the
  // countdown.
  driver.Until([&] { return !game.playing; }, "the time out", 70);
  EXPECT_FALSE(game.canvasGroupGameplay->interactable);
  driver.Until([&] { return game.canvasGroupStageSelection->interactable; }, "the letters again");
  EXPECT_FALSE(game.IsPlaying());
  EXPECT_EQ(game.currentLevel, 0);
  EXPECT_TRUE(game.currentLetter.empty());
}

}  // namespace
}  // namespace brinko

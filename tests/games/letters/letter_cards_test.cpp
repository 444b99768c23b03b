/*
 * Tests the picture-card game at three depths: its tables and ids, its round logic taken alone,
 * and whole rounds driven through the app. AdaptiveController counts misses and switches the
 * repetition mode, LetterOrder says which letter comes next in either mode, and the driven rounds
 * show both at work on the board. The controller is one shared instance that outlives a game,
 * which is why the workbook fixture swaps in a fresh one and restores the old.
 */
#include "games/letters/letter_cards/letter_cards.h"

#include <gmock/gmock.h>

#include <utility>

#include "challenges/framework/level_bar_challenge.h"
#include "challenges/framework/level_track.h"
#include "challenges/kit/words/letters_3d.h"
#include "content/clips.h"
#include "core/country.h"
#include "core/glyphs.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using letter_cards::AdaptiveController;
using letter_cards::CardWord;
using letter_cards::JudgedLetter;
using letter_cards::LetterOrder;
using Game = letter_cards::Challenge_LIN_VIS_1_Cards;
using Step = AdaptiveController::Step;
using drive::LoggedAnswer;
using testing::ElementsAre;

constexpr char kSlug[] = "LIN_VIS_1_Cards";
/// The most cards a board holds.
constexpr int kLargestBoard = 9;

/// Every letter that is asked has a word, and enough others that a full board of them has one
/// right card only.
void ExpectEveryLetterWinnable(const Game& game, const std::vector<Text>& letters, int board) {
  for (const Text& letter : letters) {
    SCOPED_TRACE(letter.Utf8());
    // Finds the record by projecting the options onto their letters; the assertion after it leaves
    // this helper before the end iterator could be dereferenced.
    const auto record =
        std::ranges::find(game.Options(), letter, &letter_cards::LetterWords::letter);
    ASSERT_NE(record, game.Options().end()) << "no word";
    for (const CardWord& right : record->words) {
      EXPECT_EQ(JudgedLetter(right.name, game.workbook), letter) << right.id;
      const std::vector<CardWord> others = game.Distractors(letter, right);
      // The right card takes one place, so a board of nine needs at least eight others.
      EXPECT_GE(Count(others), board - 1) << right.id;
      for (const CardWord& other : others) {
        // Judged by the same function as the right word, so that under the workbook's rule, too,
        // no other card can be a second right answer.
        EXPECT_NE(JudgedLetter(other.name, game.workbook), letter)
            << other.id << " " << other.name.Utf8();
        EXPECT_FALSE(letter_cards::LookAlike(other.id, right.id)) << other.id << " " << right.id;
      }
    }
  }
}

class LetterCardsTables : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Languages, LetterCardsTables, testing::Values("ES", "EN", "PT"));

TEST_P(LetterCardsTables, EveryLetterOfTheAlphabetHasAWordThatBeginsWithItAndNoSecondOnItsBoard) {
  drive::AppDriver driver({.language = GetParam()});
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  std::vector<Text> letters;
  for (const Text& letter : Glyphs::GetAllLetters())
    letters.push_back(letter.ToLower());
  // Spanish has 27 letters because ñ is counted; the other two languages have 26.
  EXPECT_EQ(Count(letters), std::string_view(GetParam()) == "ES" ? 27 : 26);
  ExpectEveryLetterWinnable(game, letters, kLargestBoard);
  for (const Text& letter : letters) {
    EXPECT_TRUE(Letters3D::Make(letter.ToUpper())) << letter.Utf8();
    EXPECT_TRUE(Clips::GetAudioClipTeacherLetter(Letters3D::CodeOf(letter))) << letter.Utf8();
  }
}

/// The workbook carries the adaptive mode over from one game to the next of a run of the app: each
/// of these starts as a new run does, and puts back what it found.
class LetterCardsWorkbook : public testing::Test {
 protected:
  // The exchange takes the old state out and leaves a default controller in its place, before the
  // test body builds its driver.
  LetterCardsWorkbook() : before(std::exchange(AdaptiveController::Instance(), {})) {}
  ~LetterCardsWorkbook() override { AdaptiveController::Instance() = before; }

 private:
  const AdaptiveController before;
};

TEST_F(LetterCardsWorkbook, EachVowelEndsAWordOfTheWorkbookAndItsBoardsNeedTheirWinsOnce) {
  drive::AppDriver driver;
  drive::EnterActivityFromPage(driver, TQMODE::DXQ1S, "marker_dxq1s_136_vocales", kSlug);
  drive::Play play(driver, kSlug, true);
  const Game& game = play.Find<Game>();
  ASSERT_TRUE(game.workbook);
  // Six cards here, against nine in the alphabet test, so a right word needs five others.
  ExpectEveryLetterWinnable(game, {"a", "e", "i", "o", "u"}, 6);
  const std::vector<LoggedAnswer> answers = drive::AnswerOnce(play);
  const std::string question = Game::QuestionOf(game.letter);
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{Game::CardOf(game.letter), question, 2, 1}));
}

TEST_F(LetterCardsWorkbook, InMexicoTheCardsSayTheirWordsUntilTheFirstTouch) {
  drive::AppDriver driver;
  Country::Set("MX");
  drive::EnterActivityFromPage(driver, TQMODE::DXQ1S, "marker_dxq1s_136_vocales", kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  driver.Until([&] { return game.IsAsking(); }, "the board");
  // The spoken preview plays on sounds[1]; the test has to see it start, or the silence checked at
  // the end would prove nothing.
  driver.Until([&] { return game.sounds[1]->IsPlaying(); }, "the preview", 5);
  for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
    if (card->IsCorrect()) continue;
    driver.Tap(card->object);
    break;
  }
  // The word being said ends, and no other follows.
  for (int step = 0; step < 20; ++step) {
    // Up to twenty steps of 0.1 give the current word two seconds to finish; the 0.4 after the
    // loop leaves room for another to begin.
    driver.Wait(0.1f);
    if (!game.sounds[1]->IsPlaying()) break;
  }
  driver.Wait(0.4f);
  EXPECT_FALSE(game.sounds[1]->IsPlaying()) << "the preview goes on after a touch";
}

TEST(LetterCardsIds, ALetterIsRecordedUnderItselfAndÑUnderNN) {
  const std::pair<Text, std::string> cases[] = {{"a", "A"}, {"ñ", "NN"}, {"z", "Z"}};
  for (const auto& [letter, question] : cases) {
    EXPECT_EQ(Game::QuestionOf(letter), question);
    EXPECT_EQ(Game::CardOf(letter), "UAC_COL" + question);
  }
  const CardRows rows = Game::Cards();
  EXPECT_EQ(Count(rows.unique), 27);
  // The letters a to n fill indexes 0 to 13, so ñ sits at 14.
  EXPECT_EQ(rows.unique[14].id, "UAC_COLNN");
}

TEST(LetterCardsAdaptive, TwoMissesInARowStartTheRepetitionAndTwoRightAnswersEndIt) {
  AdaptiveController adaptive;
  EXPECT_EQ(adaptive.Answer(false), Step::GiveHints);
  EXPECT_EQ(adaptive.Answer(true), Step::HideHints);
  EXPECT_EQ(adaptive.RA, 2) << "a right answer forgives the miss before it";
  EXPECT_EQ(adaptive.Answer(false), Step::GiveHints);
  EXPECT_EQ(adaptive.Answer(false), Step::EnterRepetition);
  EXPECT_TRUE(adaptive.SR_MODE);
  // Inside the repetition a miss gives hints again, and then two right answers in a row are
  // needed: the first hides the hints, the second leaves the mode.
  EXPECT_EQ(adaptive.Answer(false), Step::GiveHints);
  EXPECT_EQ(adaptive.Answer(true), Step::HideHints);
  EXPECT_EQ(adaptive.Answer(true), Step::LeaveRepetition);
  EXPECT_FALSE(adaptive.SR_MODE);
  EXPECT_EQ(adaptive.RA, 2);
  adaptive.SR_MODE = true;
  adaptive.RA = 0;
  adaptive.InitializeParameters();
  EXPECT_FALSE(adaptive.SR_MODE);
  EXPECT_EQ(adaptive.RA, 2);
}

TEST(LetterCardsOrder, TheMissedLetterIsLeftOutOfTheRepetitionAndAskedAgainAfterIt) {
  // Missed as the last of the order, where its index was one past the end and the order was
  // shuffled again before the letter could come back.
  for (int seed = 0; seed < 20; ++seed) {
    Random::Seed(seed);
    LetterOrder order;
    order.Begin({"a", "b", "c"});
    Text missed;
    // Three calls for three letters, so missed ends up as the last of the order.
    for (int round = 0; round < order.Count(); ++round)
      missed = order.Next(false);
    order.EnterRepetition(missed);
    // Five draws from the two letters left run past the end of that shorter order, so the missed
    // letter must stay out when it starts over as well.
    for (int round = 0; round < 5; ++round)
      EXPECT_NE(order.Next(true), missed);
    order.LeaveRepetition();
    EXPECT_EQ(order.Next(false), missed);
  }
}

TEST(LetterCardsOrder, ARepetitionLeftOnByAnEarlierGameStillHasAnOrder) {
  LetterOrder order;
  order.Begin({"a", "e"});
  // No letter was missed in this game; the rounds still come, and never hang.
  const Text first = order.Next(true);
  EXPECT_FALSE(first.IsEmpty());
  EXPECT_NE(order.Next(true), Text());
  LetterOrder single;
  single.Begin({"o"});
  // With a single letter there is nothing else to ask, so the missed letter itself must come
  // rather than an empty one.
  single.EnterRepetition("o");
  EXPECT_EQ(single.Next(true), "o");
}

TEST(LetterCardsPlay, TwoMissesBringTwoCardRoundsWithoutTheBarAndThenTheMissedLetter) {
  drive::AppDriver driver;
  drive::EnterActivity(driver, kSlug);
  drive::Play play(driver, kSlug, false);
  const Game& game = play.Find<Game>();
  // Waits until the board takes answers, then taps the first card of the wanted kind that is not
  // done yet, so a card already used up is not tapped again.
  const auto touch = [&](bool right) {
    driver.Until([&] { return game.IsAsking(); }, "the board");
    for (const Ref<ChallengeCard>& card : game.cards->Cards()) {
      if (card->IsCorrect() == right && !card->IsDone()) return driver.Tap(card->object);
    }
    FAIL() << "no card";
  };
  touch(false);
  driver.Wait(2);
  EXPECT_TRUE(game.hint->IsActive()) << "the first miss shows the right picture";
  // Kept as a copy, since game.letter moves on with the rounds and the missed letter is still
  // compared after the repetition.
  const Text missed = game.letter;
  touch(false);
  driver.Wait(2.5f);
  ASSERT_TRUE(AdaptiveController::Instance().SR_MODE);
  // Two rounds, because the controller leaves the repetition on the second right answer in a row.
  for (int round = 0; round < 2; ++round) {
    driver.Until([&] { return game.IsAsking(); }, "a short round");
    EXPECT_EQ(Count(game.cards->Cards()), 2);
    EXPECT_NE(game.letter, missed);
    EXPECT_FALSE(kit::BaseGame::LevelBar().track->visible);
    touch(true);
    driver.Wait(1);
  }
  EXPECT_FALSE(AdaptiveController::Instance().SR_MODE);
  EXPECT_TRUE(kit::BaseGame::LevelBar().track->visible);
  driver.Until([&] { return game.IsAsking(); }, "the next round");
  EXPECT_EQ(game.letter, missed);
  EXPECT_EQ(Count(game.cards->Cards()), 2) << "the first level's board";
}

}  // namespace
}  // namespace brinko

/*
 * Plays the syllable games through the app driver and checks what they log and how they react to
 * mistakes. Most tests call the fixture's AnswerOnce, which opens an activity, gives a wrong and
 * then a right answer and keeps the log. They compare that log with the game's state and often
 * play on, waiting for the next turn before they touch a card. A log entry holds card, question,
 * attempts and successes, in that order.
 */
#include <gmock/gmock.h>

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/framework/ui_companion_message.h"
#include "challenges/kit/syllables/syllable_bucket.h"
#include "games/syllables/number_syllables/number_syllables.h"
#include "games/syllables/objects_syllables/objects_syllables.h"
#include "games/syllables/positions/positions.h"
#include "games/syllables/recognize_words/recognize_words.h"
#include "games/syllables/same_final/same_final_1.h"
#include "games/syllables/same_final/same_final_2.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas_group.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

using drive::LoggedAnswer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SyllableGames : public testing::Test {
 protected:
  /// Opens the activity, and answers wrongly and then rightly.
  template <class Game>
  const Game& AnswerOnce(std::string slug) {
    // Any earlier play is replaced here, so a game reference taken before this call should not be
    // used after it.
    answers = drive::AnswerOnce(play.emplace(driver, std::move(slug), true));
    return play->Find<Game>();
  }

  void UntilNextTurn(const kit::TurnGame& game) {
    // Returns at once if the game is already asking, so it waits for a question and not for a
    // change of question.
    driver.Until([&] { return game.IsAsking(); }, "the next turn");
  }

  // Gives the first card that is right, or wrong, as asked and not yet done. The result is empty
  // when there is none, so callers must know that such a card is open.
  static Ref<ChallengeCard> OpenCard(bool right) {
    for (const Ref<ChallengeCard>& card : FindComponent<kit::AnswerCards>()->Cards()) {
      if (card->correct == right && !card->IsDone()) return card;
    }
    return {};
  }

  // Declared before the play that is built on it. Members are destroyed in reverse order, so the
  // play goes first.
  drive::AppDriver driver;
  std::optional<drive::Play> play;
  std::vector<LoggedAnswer> answers;
};

TEST_F(SyllableGames, ThePositionGameRecordsBothAnswersUnderTheAskedWord) {
  const auto& game = AnswerOnce<syllable_positions::Challenge_LIN_VIS_Positions_Syllable_1>(
      "LIN_VIS_Medial_Syllable_2");
  // One entry with two attempts and one success: the wrong and the right answer share the asked
  // word.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RSMP2", game.currentWord.idNormalized, 2, 1}));
}

TEST_F(SyllableGames, ThePositionBoardWritesTheSyllableAsTheWormShowsItAndLooksReadyWhenItIs) {
  using Game = syllable_positions::Challenge_LIN_VIS_Positions_Syllable_1;
  drive::EnterActivity(driver, "LIN_VIS_Initial_Syllable_1");
  // The game and then its plate must exist before anything is read from them.
  driver.Until([] { return FindComponent<Game>() && FindComponent<Game>()->plate; }, "the game");
  const Game& game = *FindComponent<Game>();
  driver.Until([&] { return !game.plate->Tiles().empty(); }, "the syllable");
  const Ref<CanvasGroup> cards = game.cards->object->Get<CanvasGroup>();
  // Shown, named one by one, and not yet to be touched.
  driver.Wait(2.5f);
  // Makes sure that the look at the cards falls before the question. If the game were asking
  // already, the dimness checked next would mean nothing.
  ASSERT_FALSE(game.IsAsking());
  EXPECT_LT(cards->alpha, 0.6f) << "the cards look ready before they are";
  UntilNextTurn(game);
  // Time for the cards to reach full strength before they are compared with exactly 1.
  driver.Wait(0.3f);
  EXPECT_EQ(cards->alpha, 1);
  // Joins the letters on the tiles in order. Tiles reading "m" and "a" would need a banner that
  // ends in " ma.".
  std::string tiles;
  for (const Ref<Count_Syllables_Letter>& tile : game.plate->Tiles())
    tiles += drive::TextOf(*tile->object);
  EXPECT_THAT(Banner().textMessage->text.Utf8(), testing::EndsWith(" " + tiles + "."));
}

TEST_F(SyllableGames, ThePartnerBookShowsTheCompanionInPlaceOfTheWorm) {
  // The slug alone does not name a book, so the activity is first entered from the book's page and
  // then answered.
  drive::EnterActivityFromPage(driver, TQMODE::VKT45, "marker_zuq1_28_initial_syllable_1",
                               "LIN_VIS_Initial_Syllable_1");
  const auto& game = AnswerOnce<syllable_positions::Challenge_LIN_VIS_Positions_Syllable_1>(
      "LIN_VIS_Initial_Syllable_1");
  EXPECT_THAT(answers,
              ElementsAre(LoggedAnswer{"UAC_RSIPC1", game.currentWord.idNormalized, 2, 1}));
  EXPECT_FALSE(game.wormObject->object->IsActive());
  const Ref<Companion_In_Canvas> companion = FindComponent<Companion_In_Canvas>();
  ASSERT_TRUE(companion);
  EXPECT_TRUE(companion->object->IsActive());
}

TEST_F(SyllableGames, TheSumGameRecordsAWrongAnswerUnderTheTouchedWord) {
  const auto& game = AnswerOnce<objects_syllables::Challenge_LIN_VIS_Objects_Syllables_1>(
      "LIN_VIS_Objects_Syllables_3");
  // The wrong card is looked up again after it was touched. That works because a wrong touch does
  // not mark the card as done, so it is still the open one.
  EXPECT_THAT(answers,
              UnorderedElementsAre(LoggedAnswer{"UAC_RSMSP3", OpenCard(false)->i18id, 1, 0},
                                   LoggedAnswer{"UAC_RSMSP3", game.currentPlus.word.id, 1, 1}));
}

TEST(SumGames, TheSumLeavesAFingersRoomAtBothEdgesOfAPhone) {
  for (const char* slug : {"LIN_VIS_Objects_Syllables_1", "LIN_VIS_Objects_Syllables_2"}) {
    drive::AppDriver driver({.driver = {.screen = kPhoneScreen}});
    drive::EnterActivity(driver, slug);
    // The parent of the first syllable found holds the whole sum, so its children are the terms
    // and signs to measure.
    const Object& sum = *driver.UntilReady("Syllable").Parent();
    // Eight theme units at the scale of the sum, to compare with rectangles in screen pixels.
    const float margin = theme::Units(8) * sum.WorldScale().x;
    for (Object* term : sum.Children()) {
      const auto rect = drive::SeenRect(*term);
      ASSERT_TRUE(rect) << term->name;
      EXPECT_GE(rect->min.x, margin) << slug << " " << term->name;
      EXPECT_LE(rect->Max().x, Screen::Size().x - margin) << slug << " " << term->name;
    }
  }
}

TEST_F(SyllableGames, AWordIsWrongInItsOwnPotUnlessThatNumberIsAsked) {
  const auto& game =
      AnswerOnce<number_syllables::Challenge_LIN_VIS_Recognize_Words_Number_Syllables_1>(
          "LIN_VIS_Recognize_Words_Number_Syllables_1");
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RWNS1", game.target, 2, 1}));

  UntilNextTurn(game);
  driver.Wait(1);
  // Taken after the answers already given, so that the drop below can be seen to add exactly one
  // mistake.
  const int mistakes = Answers::Instance().moduleAttempt;
  // The last pot stands for 3, the word's own number, and yet the drop is wrong because another
  // number is asked in this turn. The turn stays open after it.
  driver.Drag(game.pills->Find("sailboat"), game.pots->Dealt().back());
  EXPECT_EQ(game.pots->Dealt().back()->Get<SyllableBucket>()->value, 3);
  EXPECT_EQ(Answers::Instance().moduleAttempt, mistakes + 1);
  EXPECT_TRUE(game.IsAsking());
}

TEST_F(SyllableGames, ToviRepeatsItsWordWithoutScoringAndMistakesCostNothing) {
  const auto& game = AnswerOnce<same_final_1::Challenge_LIN_VIS_Same_Final_Syllable_1>(
      "LIN_VIS_Same_Final_Syllable_1");
  // AnswerOnce also touched a wrong card, but the entry shows one attempt and one success: this
  // game does not log the mistake.
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RPTMS1",
                                                game.currentSayAndResponse.wordResponse.id, 1, 1}));

  UntilNextTurn(game);
  driver.Tap("Tovi");
  driver.Wait(0.3f);
  EXPECT_TRUE(game.tovi->audioTovi->IsPlaying() && game.tovi->animating);
  // Still the one success from before, so tapping the character has not scored.
  EXPECT_EQ(Answers::Instance().moduleSuccess, 1);
}

TEST_F(SyllableGames, EveryThirdMistakeChangesThePairAtFirstAndLaterPointsAtTheAnswer) {
  const auto& game = AnswerOnce<same_final_2::Challenge_LIN_VIS_Same_Final_Syllable_2>(
      "LIN_VIS_Same_Final_Syllable_2");
  EXPECT_THAT(answers,
              UnorderedElementsAre(LoggedAnswer{"UAC_SFS2", game.current.swdistractors[0], 1, 0},
                                   LoggedAnswer{"UAC_SFS2", game.current.swb, 1, 1}));
  // Waits once and then looks up an open card for each tap. Several taps thus stay within one
  // turn, as long as the earlier ones do not end it.
  const auto touch = [&](bool right, int times) {
    UntilNextTurn(game);
    while (times-- > 0)
      driver.Tap(OpenCard(right)->object);
  };

  UntilNextTurn(game);
  const std::string skipped = game.current.swa;
  // Two mistakes on top of the one made by AnswerOnce make three. At the first level the third
  // brings a new pair, and the level stays the same.
  touch(false, 2);
  UntilNextTurn(game);
  EXPECT_NE(game.current.swa, skipped);
  EXPECT_EQ(game.CurrentLevel(), 0);

  touch(true, 1);
  // After a right answer two more mistakes leave the arrow hidden. The next one, the third since
  // the pair was changed and the sixth in all, shows it on the right card.
  touch(false, 2);
  const Ref<Object> arrow = OpenCard(true)->object->Find("Arrow");
  EXPECT_FALSE(arrow->IsActive());
  touch(false, 1);
  EXPECT_TRUE(arrow->IsActive());
}

TEST_F(SyllableGames, ATurnOfTwoRightCardsEndsWithTheSecondAndIsNotAskedAgain) {
  const auto& game =
      AnswerOnce<recognize_words::Challenge_LIN_VIS_Recognize_Words_1>("LIN_VIS_Recognize_Words_5");
  EXPECT_THAT(answers, ElementsAre(LoggedAnswer{"UAC_RECW5GA", game.correctOption, 2, 1}));
  // One right card has been found and the question is still open, so a second right card is left
  // to find.
  EXPECT_TRUE(game.IsAsking());

  // Kept because the same card is tapped twice, and OpenCard would pass over it once it is done.
  const Ref<Object> second = OpenCard(true)->object;
  driver.Tap(second);
  EXPECT_EQ(game.wordBox->Find("Text")->Get<Label>()->text, "GA");
  driver.Tap(second);
  EXPECT_FALSE(game.IsAsking());
  // Waits up to five seconds for the banner and expects it not to come. A passing run therefore
  // takes the full time.
  EXPECT_FALSE(driver.WaitFor([] { return Banner().IsDisplayed(); }, 5));
}

}  // namespace
}  // namespace brinko

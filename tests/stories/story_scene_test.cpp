/*
 * Plays stories through the app driver and checks what a child sees, hears and gets recorded. Most
 * tests enter one story in the fixture, move to the point they need with ToSecondPage,
 * UntilQuestion or the player's own moves, and then tap, drag or turn pages themselves. Logged and
 * Recorded read the answers from the challenge controller's current attempt, so a test can follow
 * how each try changes the record. The waits are part of the checks, since several expectations
 * hold only between two moments.
 */
#include <gmock/gmock.h>

#include "behaviours/animate_scale_pop_up.h"
#include "challenges/framework/challenge_controller.h"
#include "challenges/framework/challenge_signals.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/rect_transform.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "stories/story.h"
#include "stories/story_options.h"
#include "stories/story_questions.h"
#include "stories/ui_hand_move.h"
#include "stories/ui_story.h"
#include "tools/drive/driver/sight.h"
#include "tools/drive/play/player.h"
#include "tools/drive/play/roads.h"

namespace brinko {
namespace {

constexpr std::string_view kStory = "PK_LIN_First_Day_School";

class StoryScene : public testing::Test {
 protected:
  StoryScene() {
    drive::EnterActivity(driver, std::string(kStory));
    story = FindComponent<Story>();
  }

  /// Past the title page, and the second page heard to its end.
  void ToSecondPage() {
    driver.Until([&] { return story->ui->buttonBegin->IsActive(); }, "the title page");
    driver.Tap(story->ui->buttonBegin);
    driver.Until([&] { return story->pageIndex == 1 && !story->readingPage; }, "the second page");
  }

  drive::AppDriver driver;
  Ref<Story> story;
};

/// Reads on, and answers each question right, until the question of that number is asked.
void UntilQuestion(drive::AppDriver& driver, Story& story, int index) {
  drive::Play play(driver, std::string(kStory), false);
  const drive::Move& move = drive::Player::For(play.slug);
  driver.Until(
      [&] {
        // Looked at before the move, so that the wanted question is still unanswered when the loop
        // ends.
        if (story.Asked() && story.Asked()->index == index) return true;
        move(play);
        return false;
      },
      "the question");
  driver.Wait(1);
}

/// What the attempt has logged so far.
std::vector<drive::LoggedAnswer> Logged() {
  std::vector<drive::LoggedAnswer> answers;
  // Flattens the attempt: each question under a card becomes one entry that carries the card's
  // slug.
  for (const auto& card :
       ChallengeController::Instance().challengeInfoPlayed.challenge_attempt.options_data) {
    for (const auto& question : card.options) {
      answers.push_back({card.card_slug, question.name, question.attempts, question.success});
    }
  }
  return answers;
}

/// Attempts times ten, plus successes.
int Recorded(std::string_view question) {
  // Two attempts with one success read as 21, and a question with no entry reads as 0. The first
  // entry of that name is taken, whatever its card.
  for (const drive::LoggedAnswer& answer : Logged()) {
    if (answer.question == question) return answer.attempts * 10 + answer.successes;
  }
  return 0;
}

// Three tries run on the same window and the record grows with each: 10 after the first, 20 after
// the second, 31 once the third is right.
TEST_F(StoryScene, SeveralAnswersSayWhatIsMissingAndWhatIsWrongBeforeTheyTakeTheRightOnes) {
  UntilQuestion(driver, *story, 1);
  UIStoryQuestionMulti& window = *story->uiQuestionMulti;
  std::vector<Ref<UIOptionMultipleSelection>> right;
  Ref<UIOptionMultipleSelection> wrong;
  for (const Ref<UIOptionMultipleSelection>& option : window.options) {
    if (option->isCorrect) {
      right.push_back(option);
    } else {
      // Keeps the last wrong option met, as the second try needs just one.
      wrong = option;
    }
  }
  ASSERT_EQ(right.size(), 2u);
  EXPECT_FALSE(window.buttonNext->enabledTouch);
  // Selected and deselected: Next stays touchable, and nothing chosen misses the right ones.
  driver.Tap(right[0]->object);
  driver.Tap(right[0]->object);
  EXPECT_TRUE(window.buttonNext->enabledTouch);
  driver.Tap(window.buttonNext->object);
  driver.Wait(0.6f);
  EXPECT_EQ(window.audioSource->clip->Name(), "companion_story_question_missing_options");
  EXPECT_EQ(Recorded("answer1"), 10);
  // The next try starts after judging has ended, when the window takes answers again.
  driver.Until([&] { return !window.IsJudging(); }, "the question again");

  driver.Tap(right[0]->object);
  // This choice has a wrong option in it and also lacks the second right one. The wrong option
  // decides which clip is played.
  driver.Tap(wrong->object);
  driver.Tap(window.buttonNext->object);
  EXPECT_EQ(right[0]->background->color, right[0]->green);
  EXPECT_EQ(wrong->background->color, wrong->red);
  driver.Wait(0.6f);
  EXPECT_EQ(window.audioSource->clip->Name(), "companion_story_question_try_again");
  EXPECT_EQ(Recorded("answer1"), 20);
  driver.Until([&] { return !window.IsJudging(); }, "the question again");
  // A wrong try clears the selection, so the third try has to tap both right options anew.
  EXPECT_FALSE(right[0]->selected);

  driver.Tap(right[0]->object);
  driver.Tap(right[1]->object);
  driver.Tap(window.buttonNext->object);
  // Still open after 2.4 seconds and gone 0.2 seconds later: the two checks together pin down the
  // moment at which the window closes.
  driver.Wait(2.4f);
  EXPECT_TRUE(window.object->IsActive());
  driver.Wait(0.2f);
  EXPECT_FALSE(window.object->IsActive());
  EXPECT_EQ(Recorded("answer1"), 31);
}

// A child who cannot read hears each event of the ordering question as it is tapped.
TEST_F(StoryScene, ATappedEventOfTheOrderingQuestionIsReadAloud) {
  UntilQuestion(driver, *story, 2);
  UIStoryQuestionOrdering& window = *story->uiQuestionOrdering;
  driver.Wait(6);
  for (const Ref<UIOptionOrderSequence>& event : window.options) {
    driver.Tap(event->text->object);
    // Without this, the comparison of clips below could hold between two empty references.
    ASSERT_TRUE(event->clip);
    EXPECT_TRUE(event->audioSource->IsPlaying());
    EXPECT_EQ(event->audioSource->clip, event->clip);
  }
}

TEST_F(StoryScene, NumberCardsSwapOnAnEventGoBackFromElsewhereAndCountInTheScriptsOrder) {
  UntilQuestion(driver, *story, 2);
  UIStoryQuestionOrdering& window = *story->uiQuestionOrdering;
  // Looks the card up by the number printed on it, so the test does not depend on the order of
  // cardsDrag or on where a card lies. An unknown number throws, which fails the test at once.
  const auto card = [&](int label) {
    for (const Ref<UICardOrderSequence>& each : window.cardsDrag) {
      if (each->text->text == std::to_string(label)) return each;
    }
    throw std::runtime_error("no card");
  };
  // The label is the printed number, from 1, and the event is a position in the window's options,
  // from 0: put(1, 0) drops card 1 on the first event shown.
  const auto put = [&](int label, int event) {
    driver.Drag(card(label)->object, window.options[event]->cardSlot);
    driver.Wait(0.6f);
  };
  put(1, 0);
  EXPECT_EQ(window.options[0]->cardOrderSequence, card(1));
  // Card 2 comes from a holder and lands on an occupied event, so it takes the place and card 1
  // ends up in a holder with no event.
  put(2, 0);
  EXPECT_EQ(window.options[0]->cardOrderSequence, card(2));
  EXPECT_FALSE(card(1)->option);
  EXPECT_EQ(card(1)->object->Parent()->name.substr(0, 6), "Holder");
  const Ref<Object> home = card(3)->object->Parent();
  // The Next button is no slot for a card, so the card returns to the holder it came from.
  driver.Drag(card(3)->object, window.buttonNext->object);
  EXPECT_EQ(card(3)->object->Parent(), home);

  // Card 2 is still on the first event, so the four events now hold 2, 1, 3, 4. Judging therefore
  // paints the first event red and the third green.
  put(1, 1);
  put(3, 2);
  put(4, 3);
  ASSERT_TRUE(window.buttonNext->enabledTouch);
  driver.Tap(window.buttonNext->object);
  EXPECT_EQ(window.options[0]->background->color, window.options[0]->red);
  EXPECT_EQ(window.options[2]->background->color, window.options[2]->green);
  driver.Until([&] { return !window.IsJudging(); }, "the cards back");
  // A wrong try leaves the cards on their events but locks Next, until a card is moved.
  EXPECT_EQ(window.options[3]->cardOrderSequence, card(4));
  EXPECT_FALSE(window.buttonNext->enabledTouch);
  EXPECT_EQ(Recorded("answer2"), 10);

  // One drag mends the order: card 1 goes from the second event to the first, card 2 takes the
  // place it left, and the events hold 1, 2, 3, 4.
  put(1, 0);
  EXPECT_EQ(window.options[1]->cardOrderSequence, card(2));
  ASSERT_TRUE(window.buttonNext->enabledTouch);
  driver.Tap(window.buttonNext->object);
  driver.Wait(4.2f);
  EXPECT_FALSE(window.object->IsActive());
  EXPECT_EQ(Recorded("answer2"), 21);
}

TEST_F(StoryScene, NarrationEndsEachPageRevealedWithNextInvitingATouch) {
  ToSecondPage();
  const Label& text = *story->pageText;
  EXPECT_TRUE(text.object->IsActive());
  // Revealed means two things here: no alphas for single characters remain, and the label's own
  // alpha is full.
  EXPECT_TRUE(text.characterAlphas.empty());
  EXPECT_EQ(text.color.a, 1);
  EXPECT_FALSE(story->ui->animButtonNext->stop);
  // The next page starts hidden and still.
  driver.Tap(story->ui->buttonNext);
  // Ends as soon as the index changes, so the lines below see the page while it is still being
  // read.
  driver.Until([&] { return story->pageIndex == 2; }, "the third page");
  EXPECT_TRUE(story->ui->animButtonNext->stop);
  EXPECT_TRUE(story->readingPage);
  driver.Until([&] { return !story->readingPage; }, "the end of the third page");
  EXPECT_FALSE(story->ui->animButtonNext->stop);
}

TEST_F(StoryScene, TheFirstPageOffersOnlyBeginAndTheSecondBackNextAndTheBar) {
  driver.Until([&] { return story->ui->buttonBegin->IsActive(); }, "the title page");
  EXPECT_FALSE(story->ui->buttonBack->IsActive());
  EXPECT_FALSE(story->ui->buttonNext->IsActive());
  EXPECT_FALSE(story->ui->barBottom->IsActive());
  // The hand comes up to Begin and taps it, until the second page sends it away.
  driver.Wait(2);
  EXPECT_TRUE(story->ui->handHint->touch);
  // From beside it, so that the sign on it stays in sight: the hand's middle lies to one side
  // of the sign, and only its fingertip on the button.
  const Rect hand = *drive::SeenRect(*story->ui->handHint->handToMove);
  const Rect sign = *drive::SeenRect(*story->ui->buttonBegin->FindDeep("Icon"));
  EXPECT_TRUE(hand.Overlaps(*drive::SeenRect(*story->ui->buttonBegin)));
  // With the hand seen from x 300 and 80 wide, the middle is 340. A sign from 350 to 400 passes,
  // and one from 320 to 360 fails because the middle lies on it.
  const float middle = hand.min.x + hand.size.x / 2;
  EXPECT_TRUE(middle < sign.min.x || middle > sign.Max().x) << middle;
  ToSecondPage();
  EXPECT_FALSE(story->ui->buttonBegin->IsActive());
  EXPECT_TRUE(story->ui->buttonBack->IsActive());
  EXPECT_TRUE(story->ui->buttonNext->IsActive());
  EXPECT_TRUE(story->ui->barBottom->IsActive());
  EXPECT_FALSE(story->ui->handHint->touch);
  EXPECT_LT(story->ui->handHint->handToMove->Rect().AnchoredPosition().y, 0);
  // Sent away under the bottom edge, off the page's picture, its text and its answers.
  driver.Wait(1);
  // SeenRect gives an empty result when nothing of the object is in sight, so here it is tested
  // and not dereferenced as above.
  EXPECT_FALSE(drive::SeenRect(*story->ui->handHint->handToMove));
}

TEST_F(StoryScene, BackFromANewChapterAsksNothingAndForwardAsksTheChapterAgain) {
  drive::Play play(driver, std::string(kStory), false);
  const drive::Move& move = drive::Player::For(play.slug);
  driver.Until(
      [&] {
        // Once the second chapter is open, the loop makes no more moves and just waits for the
        // reading to end. Another move could turn the page that the test starts from.
        if (story->chapterIndex == 1 && !story->Asked()) return !story->readingPage;
        move(play);
        return false;
      },
      "the second chapter");
  EXPECT_EQ(story->pageIndex, 0);
  EXPECT_EQ(Recorded("answer0"), 11);
  story->GoPrevPage();
  driver.Wait(1);
  EXPECT_EQ(story->chapterIndex, 0);
  // Back lands on the last page of the first chapter, so the next step forward crosses the
  // chapter's end again and asks question 0, although it has been answered.
  EXPECT_EQ(story->pageIndex, Count(story->current.chapters[0].pages) - 1);
  EXPECT_FALSE(story->Asked());
  story->GoNextPage();
  driver.Wait(1);
  ASSERT_TRUE(story->Asked());
  EXPECT_EQ(story->Asked()->index, 0);
  EXPECT_TRUE(story->uiQuestion->object->IsActive());
}

TEST_F(StoryScene, PagesTurnOneAtATime) {
  ToSecondPage();
  // Next and Back touched within the page-turn sound, as two fingers could.
  story->GoNextPage();
  story->GoPrevPage();
  story->GoNextPage();
  driver.Wait(2);
  EXPECT_EQ(story->pageIndex, 2);
  // The bar counts from one, so the page with index 2 makes three pages read.
  EXPECT_EQ(story->ui->barStory->pagesRead, 3);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST_F(StoryScene, ATappedKeywordShowsItsWindowWithTheBubbleAtOnceAndItsWordHalfASecondLater) {
  ToSecondPage();
  const auto links = story->pageText->Layout().Links();
  ASSERT_FALSE(links.empty());
  // A link's id is the keyword's position in the list written as text, so it is turned back into a
  // number to find the word.
  const Story::Word& word = story->current.keywords.words[std::stoi(links.front().id)];
  driver.TapAt(story->pageText->ScreenCenterOf({links.front().first, links.front().count}));
  EXPECT_TRUE(story->bubbleSound->IsPlaying());
  EXPECT_EQ(story->keywordAudioSource->clip->Name(), word.id);
  driver.Wait(0.3f);
  EXPECT_TRUE(story->ui->IsKeywordShown());
  EXPECT_EQ(story->ui->textKeyword->text, word.word);
  EXPECT_TRUE(story->ui->imgKeyword->texture);
  // The clip is set at the tap but has not moved after 0.3 seconds. It has by 0.7 seconds, so the
  // word starts between the two checks.
  EXPECT_EQ(story->keywordAudioSource->Position(), 0);
  driver.Wait(0.4f);
  EXPECT_GT(story->keywordAudioSource->Position(), 0);
  driver.Tap("ButtonCloseKeyword");
  EXPECT_FALSE(story->ui->IsKeywordShown());
}

// Each kind of question records its number on the story's card: a wrong try, then a right one.
TEST_F(StoryScene, EveryQuestionRecordsItsNumberOnTheStorysCardRightAndWrong) {
  // With true the player gives a wrong answer before the right one, hence the two attempts and one
  // success expected of each question below.
  drive::Play play(driver, std::string(kStory), true);
  const drive::Move& move = drive::Player::For(play.slug);
  driver.Until(
      [&] {
        move(play);
        return story->IsEndingChapter();
      },
      "the ending chapter");
  // The map sorts by answer number, so the kinds can be compared in order. Two questions with the
  // same number would share a key and leave fewer than five entries.
  std::map<std::string, std::string> kinds;
  for (const Story::Chapter& chapter : story->current.chapters) {
    for (const Story::Question2& question : chapter.questions) {
      // Gives null for a question that holds no pictures, so the random flag is read after a test
      // for that.
      const auto* pictures = std::get_if<Story::ImageQuestion>(&question.data);
      kinds[fmt::format("answer{}", question.index)] =
          question.type + (pictures && pictures->random ? " drawn" : "");
    }
  }
  EXPECT_THAT(kinds, testing::ElementsAre(
                         testing::Pair("answer0", "simple"), testing::Pair("answer1", "multi"),
                         testing::Pair("answer2", "ordering"), testing::Pair("answer3", "image"),
                         testing::Pair("answer4", "image drawn")));
  EXPECT_THAT(Logged(),
              testing::UnorderedElementsAre(drive::LoggedAnswer{"UAC_PKLFDS", "answer0", 2, 1},
                                            drive::LoggedAnswer{"UAC_PKLFDS", "answer1", 2, 1},
                                            drive::LoggedAnswer{"UAC_PKLFDS", "answer2", 2, 1},
                                            drive::LoggedAnswer{"UAC_PKLFDS", "answer3", 2, 1},
                                            drive::LoggedAnswer{"UAC_PKLFDS", "answer4", 2, 1}));
}

TEST_F(StoryScene, TheLastPageClosesTheStoryOnceAndReturnsToTheMainScene) {
  drive::Play play(driver, std::string(kStory), false);
  const drive::Move& move = drive::Player::For(play.slug);
  driver.Until(
      [&] {
        move(play);
        return story->ui->endView->IsActive() &&
               story->pageIndex + 1 == Count(story->current.chapters.back().pages) &&
               !story->readingPage;
      },
      "the last page");
  EXPECT_FALSE(story->ui->buttonNext->IsActive());
  EXPECT_FALSE(story->ui->barBottom->IsActive());
  // The signal is connected on behalf of a Referable, so an empty local one stands in as the
  // listener. It has to live until the scene has changed.
  struct Ear final : Referable {
  } ear;
  int closed = 0;
  ChallengeSignals::Instance().closed.Connect(ear, [&] { ++closed; });
  story->GoNextPage();
  // The second call is like a second touch on the last page: it must not close the story again.
  story->GoNextPage();
  driver.UntilScene("Main");
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// The right row's clip is shorter than the wrong one's, so the window is hidden before the wrong
// try is reported; it must be reported all the same.
TEST(StorySingleAnswer, AWrongTryTappedJustBeforeTheRightOneIsStillRecorded) {
  drive::AppDriver driver;
  drive::Play play(driver, "K_INTRA_A_Day_Of_Bad_Mood", false);
  drive::EnterActivity(driver, play.slug);
  const drive::Move& move = drive::Player::For(play.slug);
  const Ref<Story> story = FindComponent<Story>();
  driver.Until(
      [&] {
        // The player moves only while no question is open, which leaves the first question to the
        // taps below.
        if (!story->Asked()) move(play);
        return story->Asked() && story->uiQuestion->IsAnswering();
      },
      "the first question");
  const auto& rows = story->uiQuestion->options;
  // Picks the wrong row with the longest clip. Right rows count as length 0, so they lose: clips
  // of 1.5 seconds (right), 2 and 1.2 give 0, 2 and 1.2, and the second row is taken.
  const auto wrong = std::ranges::max_element(rows, {}, [](const Ref<OptionTextual>& row) {
    return row->correct ? 0.0f : LengthOf(row->audioClip);
  });
  const auto right = std::ranges::find_if(rows, [](const auto& row) { return row->correct; });
  // The case depends on this difference in length. If the clips change so that it no longer holds,
  // the test stops here and does not pass for nothing.
  ASSERT_LT(LengthOf((*right)->audioClip), LengthOf((*wrong)->audioClip));
  driver.Tap((*wrong)->object);
  driver.Tap((*right)->object);
  driver.Until([&] { return story->Asked() && story->Asked()->index == 1; }, "the next question");
  // Leaves time for the wrong try to be reported after the next question has come up.
  driver.Wait(4);
  EXPECT_THAT(Logged(), testing::ElementsAre(drive::LoggedAnswer{"UAC_KIADBM", "answer0", 2, 1}));
}

}  // namespace
}  // namespace brinko

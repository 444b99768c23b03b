/*
 * Plays a story to its end, reading its pages, tapping keywords and answering the questions in
 * whichever of four windows is active. A call makes one small move at most, so progress is kept in
 * the remembered record and read back from the story itself. Whether to make mistakes is settled
 * once, when the story is first found, and then holds for the whole run: a question gets one wrong
 * answer before the right one.
 */
#include <set>

#include "platform/scene/scenes.h"
#include "platform/text/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "stories/story.h"
#include "stories/story_options.h"
#include "stories/story_questions.h"
#include "stories/ui_story.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

struct Memory {
  bool entered = false;
  bool mistakes = false;
  /// The questions answered wrongly once already, by number.
  std::set<int> erred;
  /// The pages on which a keyword was tapped.
  std::set<std::string> tapped;
  /// The pages and questions whose picture was taken.
  std::set<std::string> seen;
};

bool IsStory(const std::string& slug) {
  return std::ranges::count(Story::kStoryIds, slug) > 0;
}

/// Whether this question still wants its one wrong answer.
bool WantsWrong(Memory& memory, const Story::Question2& question) {
  return memory.mistakes && !memory.erred.contains(question.index);
}

void AnswerSimple(drive::Play& play, Memory& memory, const UIStoryQuestion& window,
                  const Story::Question2& question) {
  if (!window.IsAnswering()) return;
  const bool wrong = WantsWrong(memory, question);
  for (const Ref<OptionTextual>& row : window.options) {
    // Skips the rows of the unwanted kind: the correct ones on a wrong try, the incorrect ones
    // otherwise.
    if (row->correct == wrong) continue;
    // Noted with the tap, so the next call for this question answers it correctly.
    if (wrong) memory.erred.insert(question.index);
    play.driver.Tap(row->object);
    play.driver.Wait(wrong ? 0.4f : 3);
    if (wrong) play.driver.Moment("wrong_row");
    return;
  }
}

void AnswerMultiple(drive::Play& play, Memory& memory, const UIStoryQuestionMulti& window,
                    const Story::Question2& question) {
  if (window.IsJudging() || window.options.empty()) return;
  const bool wrong = WantsWrong(memory, question);
  for (const Ref<UIOptionMultipleSelection>& option : window.options) {
    // A wrong try selects only the first wrong option; a right one every right option.
    const bool wanted =
        wrong ? !option->isCorrect &&
                    option == *std::ranges::find_if(
                                  window.options, [](const auto& each) { return !each->isCorrect; })
              : option->isCorrect;
    // One option is toggled per call. Selected options that aren't wanted are tapped too, which
    // clears what a wrong try may have left behind.
    if (option->selected != wanted) {
      play.driver.Tap(option->object);
      return;
    }
  }
  if (!window.buttonNext->enabledTouch) return;
  // Selecting can take several calls, so the error is noted only when the answer is sent. Noted
  // earlier, it would turn the wrong try into a right one halfway.
  if (wrong) memory.erred.insert(question.index);
  play.driver.Tap(window.buttonNext->object);
}

// Fills the slots from first to last, one card per call, and sends the answer once the cards are
// in place.
void AnswerOrdering(drive::Play& play, Memory& memory, const UIStoryQuestionOrdering& window,
                    const Story::Question2& question) {
  if (window.IsJudging() || window.currentDrag) return;
  const bool wrong = WantsWrong(memory, question);
  for (int slot = 0; slot < Count(window.options); ++slot) {
    // Event i of the script takes card i + 1; a wrong try swaps the first two.
    int label = slot + 1;
    // Slot 0 then takes card 2 and slot 1 takes card 1, while the later slots keep their own.
    if (wrong && slot < 2) label = 2 - slot;
    const Ref<UICardOrderSequence>& held = window.options[slot]->cardOrderSequence;
    // A slot that already holds its card is passed over, so the next call moves on to the first
    // one still wrong.
    if (held && held->text->text == std::to_string(label)) continue;
    for (const Ref<UICardOrderSequence>& card : window.cardsDrag) {
      if (card->text->text != std::to_string(label)) continue;
      play.driver.Drag(card->object, window.options[slot]->cardSlot);
      play.driver.Wait(0.6f);
      return;
    }
  }
  if (!window.buttonNext->enabledTouch) return;
  if (wrong) memory.erred.insert(question.index);
  play.driver.Tap(window.buttonNext->object);
}

/// The middle of the page's first keyword, if it has one.
std::optional<Vec2> KeywordOnPage(const Story& story) {
  const auto links = story.text->Layout().Links();
  if (links.empty()) return std::nullopt;
  return story.text->ScreenCenterOf({links.front().first, links.front().count});
}

// Closes an open keyword first, then waits while a page turns or is read out, and only then taps
// something on the page.
void ReadPage(drive::Play& play, Memory& memory, const Story& story) {
  if (story.ui->IsKeywordShown()) {
    play.driver.Tap("ButtonCloseKeyword");
    return;
  }
  if (story.IsTurning() || story.readingPage) return;
  const std::string& page = story.CurrentPage().id;
  // The insertion succeeds only on the first visit, so a page is pictured once though many calls
  // may see it.
  if (memory.seen.insert(page).second) play.driver.Moment("page_" + page);
  if (story.ui->buttonBegin->IsActive()) {
    play.driver.Tap(story.ui->buttonBegin);
    return;
  }
  if (!story.CurrentPage().title && !memory.tapped.contains(page)) {
    // Marked before the keyword is looked up, so a page without one isn't searched again and the
    // call goes on to turn it.
    memory.tapped.insert(page);
    if (const std::optional<Vec2> keyword = KeywordOnPage(story)) {
      play.driver.TapAt(*keyword);
      play.driver.Wait(1.5f);
      return;
    }
  }
  if (story.IsEndingChapter() &&
      story.pageIndex + 1 == Count(story.current.chapters.back().pages)) {
    play.driver.Tap("ButtonTheEnd");
  } else if (story.ui->buttonNext->IsActive()) {
    play.driver.Tap(story.ui->buttonNext);
  } else {
    play.driver.Tap("ButtonTheEnd");
  }
}

const drive::Player kStoryPlayer(IsStory, [](drive::Play& play) {
  Memory& memory = play.Remember<Memory>();
  // The story closes itself after its last page, and the app goes back to the main scene.
  if (memory.entered && !FindComponent<Story>()) {
    // Until the main scene is back, calls make no move. Having entered before is what tells a
    // closed story from one that hasn't appeared yet.
    if (Scenes::Current() == "Main") play.Leave();
    return;
  }
  const Story& story = play.Find<Story>();
  // The exchange returns the old value, so the wish for mistakes is asked for in the first call
  // alone.
  if (!std::exchange(memory.entered, true)) memory.mistakes = play.WantsMistake();
  const Story::Question2* question = story.Asked();
  // Questions share the set with the pages under keys such as "answer3", so the wait and the
  // picture happen once per question.
  if (question && memory.seen.insert(fmt::format("answer{}", question->index)).second) {
    // The rows of a single answer are read out one by one first.
    play.driver.Until([&] { return question->type != "simple" || story.uiQuestion->IsAnswering(); },
                      "the options read out");
    play.driver.Wait(1);
    play.driver.Moment(fmt::format("question_{}_{}", question->index, question->type));
  }
  // If a question is asked but none of its windows is active yet, no branch applies and the call
  // makes no move.
  if (question && story.uiQuestion->object->IsActive()) {
    AnswerSimple(play, memory, *story.uiQuestion, *question);
  } else if (question && story.uiQuestionMulti->object->IsActive()) {
    AnswerMultiple(play, memory, *story.uiQuestionMulti, *question);
  } else if (question && story.uiQuestionMultiImage->object->IsActive()) {
    AnswerMultiple(play, memory, *story.uiQuestionMultiImage, *question);
  } else if (question && story.uiQuestionOrdering->object->IsActive()) {
    AnswerOrdering(play, memory, *story.uiQuestionOrdering, *question);
  } else if (!question) {
    ReadPage(play, memory, story);
  }
});

}  // namespace
}  // namespace brinko

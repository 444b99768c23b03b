/*
 * Plays a lesson by answering whichever of its steps is current. Each call finds that step, feeds
 * the microphone if the step requests it, takes one picture of it and, once it asks, passes its
 * object to MoveIn. MoveIn looks for the known kinds of exercise on the object and calls the Move
 * overload for the kind found. The overloads read the right answer out of the game's own state and
 * act through the driver, going wrong on purpose when the play wants a mistake.
 */
#include "challenges/templates/numbers/number_dynamics.h"
#include "challenges/templates/pairs/drag_dynamics.h"
#include "challenges/templates/pairs/memory_dynamic.h"
#include "challenges/templates/pairs/relation_dynamic.h"
#include "challenges/templates/parts/circle_handle.h"
#include "challenges/templates/runner/dynamic_challenge.h"
#include "challenges/templates/selection/image_selection.h"
#include "challenges/templates/selection/text_selection.h"
#include "challenges/templates/speaking/sound_playback.h"
#include "challenges/templates/writing/nouns_write_dynamic.h"
#include "challenges/templates/writing/word_search_dynamic.h"
#include "games/banks/lessons.h"
#include "platform/audio/microphone.h"
#include "platform/audio/samples.h"
#include "platform/text/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/queries.h"
#include "tools/drive/play/player.h"

namespace brinko {
namespace {

using drive::Play;

// Turns the iterator into an index for At. When no item passes the test that index equals the
// size, so callers rely on there being a match.
template <class Items, class Test>
auto First(const Items& items, Test test) {
  return At(items, std::ranges::find_if(items, test) - items.begin());
}

// Looks for a card whose correct flag equals the wish, so one search serves both answers. Cards
// that can no longer be touched are passed over.
void TapCard(Play& play, const std::vector<Ref<SelectionCard>>& cards) {
  const bool right = !play.WantsMistake();
  play.driver.Tap(First(cards, [&](const auto& card) {
                    return card->canInteract && card->correct == right;
                  })->object);
}

// Counts on the order of the sources: the first is the right card and the second a wrong one, so a
// mistake needs at least two.
void DragFirstCard(Play& play, const DragTask& task) {
  play.driver.Drag(task.sources[play.WantsMistake() ? 1 : 0], task.targets.front());
}

void Move(Play& play, const ImageImageMultipleSelectionDynamic& game) {
  TapCard(play, game.cards);
}

void Move(Play& play, const ImageTextSelectionDynamic& game) {
  TapCard(play, game.cards);
}

void Move(Play& play, const ParagraphWordSelectionDynamic& game) {
  TapCard(play, game.cards);
}

void Move(Play& play, const NumberSelectionAdditionDynamic& game) {
  TapCard(play, game.answers);
}

void Move(Play& play, const NumberOperationDragDynamic& game) {
  DragFirstCard(play, *game.task);
}

// A task whose first source is still active has not been answered yet, so the blanks are filled in
// order.
void Move(Play& play, const DragTextCompletionDynamic& game) {
  DragFirstCard(
      play, *First(game.dragTasks, [](const auto& task) { return task->sources[0]->IsActive(); }));
}

// Sources and targets are paired by index. A mistake takes the next target and wraps round: with 3
// targets, source 2 goes to (2 + 1) % 3 = 0.
void Move(Play& play, const DragDynamic& game) {
  const DragTask& task = *game.task;
  const auto card =
      std::ranges::find_if(task.sources, [](const auto& source) { return source->IsActive(); });
  const auto target =
      (card - task.sources.begin() + (play.WantsMistake() ? 1 : 0)) % Count(task.targets);
  play.driver.Drag(*card, task.targets[target]);
  play.driver.Wait(0.3f);
}

void Move(Play& play, const TextSelectionDynamic& game) {
  const Label& label = *game.textSelector->object->Get<Label>();
  TMP_Selector::Stretch place = game.finder.Left().front().place;
  // A miss counts only after a find.
  if (game.finder.LastWord() >= 0 && play.WantsMistake())
    place = {0, label.PlainText().Length() - 1};
  // Both ends are indices of characters that belong to the stretch, so the drag runs from the
  // centre of the first to the centre of the last. For a mistake in a text of 12 characters that
  // is 0 to 11, the whole text.
  play.driver.DragAt(label.ScreenCenterOf({place.first, 1}), label.ScreenCenterOf({place.last, 1}));
}

// With no card selected this only turns one over; the next call, finding it selected, looks for
// its partner.
void Move(Play& play, const MemoryDynamic& game) {
  // A copy of the reference, so it still means the same card after the taps below have changed the
  // game's selection.
  const Ref<MemoryCard> first = game.selectedCard;
  // Cards still face down. When just one is left it must be the partner, so no mistake is
  // possible.
  const auto hidden =
      std::ranges::count_if(game.allCards, [](const auto& card) { return !card->flipped; });
  // Waits before each tap, as several can follow in one call and the cards must have settled from
  // the last. The flipped state is therefore read only after the wait.
  const auto tap = [&](const auto& test) {
    play.driver.Until([&] { return game.IsAsking(); }, "the cards to rest");
    play.driver.Wait(0.3f);
    play.driver.Tap(First(game.allCards, [&](const auto& card) {
                      return !card->flipped && test(card);
                    })->object);
  };
  if (!first) return tap([](const auto&) { return true; });
  const auto isPartner = [&](const auto& card) {
    return card != first && card->optionData.optionId == first->optionData.optionId;
  };
  // Say A is open. A card that is not its partner is tapped, then the partner, then a face-down
  // card other than A. That last one cannot match either, so the second miss comes with the
  // partner already seen.
  if (hidden > 1 && play.WantsMistake()) {
    // It counts the second time, when the partner has been seen.
    tap(std::not_fn(isPartner));
    tap(isPartner);
    tap([&](const auto& card) { return card != first; });
  } else {
    tap(isPartner);
  }
}

void Move(Play& play, const RelationDynamic& game) {
  const auto open =
      std::ranges::count_if(game.handles, [](const auto& handle) { return !handle->completed; });
  // Two open handles are the last pair, which leaves no wrong one to join, so the move is right
  // whatever is wanted.
  const bool right = open == 2 || !play.WantsMistake();
  const Ref<CircleHandle> from =
      First(game.handles, [](const auto& handle) { return !handle->completed; });
  // Looks on the other side only. The ids must be equal for a right answer and differ for a wrong
  // one, which the comparison with right covers in one test.
  const Ref<CircleHandle> to = First(game.handles, [&](const auto& handle) {
    return !handle->completed && handle->isLeft != from->isLeft &&
           (handle->id == from->id) == right;
  });
  play.driver.Drag(from->object, to->object);
}

// A right drag runs from the word's first cell to its last. A mistake stops at the second cell,
// which falls short for words of three cells or more.
void Move(Play& play, const WordSearchDynamic& game) {
  const auto cells = First(game.gwords, [](const auto& word) { return !word.done; }).cells;
  const auto pixel = [](const Ref<Label>& cell) { return Ui::ScreenRect(*cell->object).Center(); };
  play.driver.DragAt(pixel(cells.front()), pixel(play.WantsMistake() ? cells[1] : cells.back()));
}

void Move(Play& play, const NounsWriteDynamic& game) {
  play.driver.Tap(game.inputField->object);
  // Empties the field of an earlier answer, such as the "xyz" of a mistake, before typing. End
  // comes before each Backspace so that the caret has a character in front of it to delete.
  while (!game.inputField->GetText().IsEmpty()) {
    play.driver.PressKey(Key::End);
    play.driver.PressKey(Key::Backspace);
  }
  play.driver.Type(play.WantsMistake() ? Text("xyz") : game.currentOption.text);
  play.driver.Tap("ButtonEvaluate");
}

// Takes two calls or more: one records, and a later one continues once that button can be touched.
// Until then a call does nothing.
void Move(Play& play, const RecordingDynamic& game) {
  const SoundRecorder& recorder = *game.soundRecorder;
  if (!recorder.HasRecording()) {
    play.driver.Tap(recorder.buttonRecord->object);
    play.driver.Wait(1.5f);
    play.driver.Moment("recording");
    play.driver.Tap(recorder.buttonStopRecord->object);
  } else if (recorder.buttonContinue->interactable) {
    play.driver.Tap(recorder.buttonContinue->object);
  }
}

// The same button starts and stops the recording, so the wait between its two taps is the length
// of what is recorded.
void Move(Play& play, const SoundPlaybackReadDynamic& game) {
  if (game.recordView->IsActive()) {
    play.driver.Tap("ButtonRecord");
    play.driver.Wait(1);
    play.driver.Moment("recording");
    play.driver.Tap("ButtonRecord");
  } else {
    play.driver.Wait(1);
    play.driver.Moment("listening");
    // A second go is not a wrong answer, but it is the road that a mistake takes.
    play.driver.Tap(play.WantsMistake() ? "ButtonRetry" : "ButtonOk");
  }
}

// Tries the listed types in order and makes a move for each one found on the object, not just the
// first. The overload is chosen at compile time, so a type added to the list needs a Move of its
// own, declared above.
template <class... Dynamics>
void MoveIn(Play& play, const Object& stage) {
  ((stage.Get<Dynamics>() ? Move(play, *stage.Get<Dynamics>()) : void()), ...);
}

const drive::Player kPlayer(IsLesson, [](Play& play) {
  const Ref<ChallengeDynamic> current = play.Find<DynamicChallenge>().Current();
  if (!current || !current->IsLive()) return;
  // Stands ahead of the question test, so a step that requests the microphone gets its sound even
  // while it asks nothing.
  if (current.As<RequestMic>()) return Microphone::Feed({std::vector(Microphone::kRate, 0.1f)});
  // One picture of each step: of its page when it asks nothing, else of its first question.
  auto& seen = play.Remember<std::pair<Ref<ChallengeDynamic>, bool>>();
  // A new step clears the flag, so the picture is owed again; the same step keeps it through all
  // its calls.
  if (seen.first != current) seen = {current, false};
  // Pages named "tell" and "companion" are pictured even when they ask nothing; other steps wait
  // for their question.
  if (!seen.second && (current->IsAsking() || current->object->name == "tell" ||
                       current->object->name == "companion")) {
    seen.second = true;
    // A page without a question gets the longer wait before its picture.
    play.driver.Wait(current->IsAsking() ? 0.8f : 2.5f);
    play.driver.Moment(current->object->name);
  }
  if (!current->IsAsking()) return;
  MoveIn<ImageImageMultipleSelectionDynamic, ImageTextSelectionDynamic,
         ParagraphWordSelectionDynamic, NumberSelectionAdditionDynamic, NumberOperationDragDynamic,
         DragTextCompletionDynamic, DragDynamic, TextSelectionDynamic, MemoryDynamic,
         RelationDynamic, WordSearchDynamic, NounsWriteDynamic, RecordingDynamic,
         SoundPlaybackReadDynamic>(play, *current->object);
});

}  // namespace
}  // namespace brinko

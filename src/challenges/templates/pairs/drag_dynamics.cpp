/*
 * Runs two drag exercises on top of DragTask: words onto pictures, and words into the gap of a
 * sentence. Build makes the targets and cards, and Init fills them from the banks and hooks
 * onDrop, so Build must come first. Each drop is judged and reported, and a right one also hides
 * cards and shows the checkmark. missingOptions counts what is still to be solved, and the answer
 * that brings it to zero runs FinishDynamic.
 */
#include "challenges/templates/pairs/drag_dynamics.h"

#include "challenges/kit/board.h"
#include "challenges/templates/parts/static_grid_layout.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "platform/render/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {

namespace {

Image& PictureOf(const Object& card) {
  return *card.Find("Picture")->Get<Image>();
}

/// The gap is as wide as its word, which is there but cannot be seen.
void ShowSentence(const DragTask& task, const Question& sentence, bool solved) {
  const std::string& word = sentence.options.front().text;
  const Text shown =
      solved ? fmt::format("<u>{}</u>", word)
             : fmt::format("<mark=#{}><#00000000>{}</color></mark>", theme::kSky.ToHex(), word);
  // Starts from the untouched sentence each time, so the solved form replaces the hidden gap
  // instead of being added to it.
  kit::SetText(*task.targets.front(), sentence.text.Replace("<word>", shown));
}

}  // namespace

void DragDynamic::Build(int count) {
  task = object->Add<DragTask>();
  StaticGridLayout& grid =
      AddStaticGrid(*object, "Targets", {.y = 0.66f, .w = 164, .h = 164}, count, 2);
  for (int index = 0; index < count; ++index) {
    Object& target = theme::AddCard(*grid.object, "Target").object;
    AddCheckmark(target);
    task->AddTarget(target);
  }
  task->AddSources({.y = 0.17f, .w = 174, .h = 72}, count, 2);
}

void DragDynamic::Init() {
  asking = true;
  // Once pairs is filled, a further Init only sets asking again: the cards, the pictures and the
  // count keep the state they were in.
  if (!pairs.empty()) return;
  missingOptions = GetTotalOptions();
  // Both lists are shuffled before they are filled, which scatters words and pictures over the
  // screen yet keeps equal indices together. Pair 0 may sit on the third card and the first
  // target, and is still card 0 and target 0.
  Random::Shuffle(task->sources);
  Random::Shuffle(task->targets);
  pairs = GetOptions(banks, missingOptions, true);
  for (int index = 0; index < Count(pairs); ++index) {
    task->SetSource(index, pairs[index].left.GetText(), GetAudioClip(pairs[index].left.audioId));
    Image& picture = PictureOf(*task->targets[index]);
    picture.sprite = GetSprite(pairs[index].right.spriteId);
    picture.mode = PaintMode::Grey;
  }
  task->onDrop = [this](int card, Object& target) { Drop(card, target); };
  PlayInstruction();
}

void DragDynamic::Drop(int card, Object& target) {
  const bool right = task->targets[card].Get() == &target;
  PlayVerdict(right);
  // The report goes to the pair of the dragged card, also when it was dropped on another pair's
  // picture.
  Report(right, pairs[card].optionData);
  if (!right) return;
  task->sources[card]->SetActive(false);
  PictureOf(target).mode = PaintMode::Normal;
  target.Find("Checkmark")->SetActive(true);
  if (--missingOptions == 0) Run(FinishDynamic());
}

void DragTextCompletionDynamic::Build(int sentences, int words) {
  // A lone sentence is laid out as if there were two: 1 or 2 sentences get 125 each, 5 get 50
  // each.
  const float height = 250 / static_cast<float>(std::max(2, sentences));
  ColumnLayout& column = theme::AddColumn(*object, "Sentences", {}, 3);
  while (Count(dragTasks) < sentences) {
    auto& task = theme::AddBox(*column.object, "Task", {.w = 174, .h = height}).Add<DragTask>();
    Object& target =
        *theme::AddPanel(*task.object, "Sentence", {.y = 0.66f, .w = -5, .spanY = 0.58f}).object;
    theme::AddLabel(target, "Text", {}, {.w = -12, .h = -8}, {.size = 15}).richText = true;
    AddCheckmark(target);
    task.AddTarget(target);
    // As many columns as words, so the cards stand in a single row.
    task.AddSources({.y = 0.2f, .w = 174, .h = 35}, words, words);
    dragTasks.emplace_back(task);
  }
}

void DragTextCompletionDynamic::Init() {
  missingOptions = GetTotalOptions();
  for (const Ref<DragTask>& task : dragTasks) {
    const Question sentence = GetOption(banks);
    // Only the places are shuffled. The options are then dealt in order, so card 0 holds the right
    // word wherever it lands.
    Random::Shuffle(task->sources);
    for (int card = 0; card < Count(task->sources); ++card) {
      const Choice& word = At(sentence.options, card);
      task->SetSource(card, word.text, GetAudioClip(word.audioId));
    }
    ShowSentence(*task, sentence, false);
    // The sentence is local to this turn of the loop, so the callback keeps its own copy.
    task->onDrop = [this, task, sentence](int card, Object&) { Drop(*task, sentence, card); };
  }
  asking = true;
  PlayInstruction();
}

void DragTextCompletionDynamic::Drop(DragTask& task, const Question& sentence, int card) {
  const bool right = card == 0;
  PlayVerdict(right);
  Report(right, sentence.optionData);
  if (!right) return;
  ShowSentence(task, sentence, true);
  task.targets.front()->Find("Checkmark")->SetActive(true);
  // The wrong words go too, so a solved sentence offers no card to drop and is counted down once.
  for (const Ref<Object>& source : task.sources) {
    source->SetActive(false);
  }
  if (--missingOptions == 0) Run(FinishDynamic());
}

}  // namespace brinko

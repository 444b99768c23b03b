/*
 * Holds two number tasks that share the picture grid and the choice of wrong answers. In the
 * first, Deal builds three rows of an addition or a subtraction, and the child drags a number onto
 * the missing result. In the second, Init fills the page from a question, and the child touches a
 * card. In both, the right answer is item 0 and the cards are shuffled instead of the numbers,
 * while asking decides whether a drop or a touch counts.
 */
#include "challenges/templates/numbers/number_dynamics.h"

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/board.h"
#include "challenges/widgets/helpers/math_utils.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "content/clips.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/speak.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko {

namespace {

constexpr int kAnswers = 4;

Asset<AudioClip> NumberClip(int number) {
  return Clips::GetAudioClipTeacherNumber(std::to_string(number));
}

/// `count` pictures, the last `takenAway` of them crossed out, as on a blackboard.
Object& AddPictures(Object& parent, const theme::Place& place, const Asset<Sprite>& picture,
                    int count, float side, int takenAway = 0) {
  Object& grid =
      *theme::AddGrid(parent, "Pictures", place, {.cell = Vec2(side), .columns = 5, .spacing = 1})
           .object;
  for (int index = 0; index < count; ++index) {
    Image& shown = theme::AddPicture(grid, "Picture", picture);
    // With 7 pictures and 3 taken away, indexes 0 to 3 stay whole and 4 to 6 are crossed out.
    if (index < count - takenAway) continue;
    shown.object->name = "Taken";
    shown.color = Color(1, 1, 1, 0.45f);
    theme::AddIcon(*shown.object, "close", {}, theme::kRed).object->name = "Cross";
  }
  return grid;
}

/// The result, and then different wrong numbers between the limits.
std::vector<int> AnswersFor(int result, int smallest, int largest) {
  // The result stays at index 0, and callers rely on that to know the right card. A narrow range
  // gives fewer than four answers: a result of 1 between 0 and 2 gives only three.
  std::vector answers{result};
  for (const int offset : MathUtils::RandomPermut(largest - smallest + 1)) {
    if (smallest + offset != result && Count(answers) < kAnswers)
      answers.push_back(smallest + offset);
  }
  return answers;
}

}  // namespace

void NumberOperationDragDynamic::Init() {
  // A task that has already been dealt is kept, so its rows are not built a second time.
  if (!task) Deal();
  asking = true;
  PlayInstruction();
}

void NumberOperationDragDynamic::Deal() {
  const bool adds = operation == Operation::Add;
  // The upper end of the range is left out, hence the + 1 that lets maxNumber itself be drawn.
  int numberA = Random::Range(minNumber, maxNumber + 1);
  int numberB = Random::Range(minNumber, maxNumber + 1);
  // There is no picture or voice for less than nothing.
  if (!adds && numberA < numberB) std::swap(numberA, numberB);
  result = adds ? numberA + numberB : numberA - numberB;

  task = object->Add<DragTask>();
  // Taking away: of the first row, the second row's are crossed out, and so are they.
  AddRow(0, "", numberA, adds ? 0 : numberB);
  AddRow(1, adds ? "+" : "−", numberB, adds ? 0 : numberB);
  Object& last = AddRow(2, "=", result);
  // Row 2 is built with the true result, so its pictures have to be hidden until the right card is
  // dropped.
  applesC = last.Find("Pictures");
  applesC->SetActive(false);
  Object& slot = *last.Find("Number");
  kit::SetText(slot, "?");
  kit::SetColor(slot, theme::kMist);
  // AddRow gave this card the voice of the result, which would give the answer away at a touch.
  SourceOf(slot).clip = {};
  task->AddTarget(slot);

  const std::vector<int> answers = AnswersFor(result, 0, maxOutput);
  // Sized by the answers found, since a small maxOutput can leave fewer than four.
  task->AddSources({.y = 0.11f, .w = 174, .h = 46}, Count(answers), Count(answers));
  // Shuffling the cards before they are filled changes their places only: card 0 gets the result
  // wherever it lies, and Drop checks for that index.
  Random::Shuffle(task->sources);
  for (int card = 0; card < Count(answers); ++card) {
    task->SetSource(card, std::to_string(answers[card]), NumberClip(answers[card]));
    task->sources[card]->GetInChildren<Label>()->fontSize = theme::Units(20);
  }
  task->onDrop = [this](int card, Object&) { Run(Drop(card)); };
}

void NumberOperationDragDynamic::LinesItMaySay(std::vector<Asset<AudioClip>>& lines) const {
  for (int number = 0; number <= maxOutput; ++number)
    lines.push_back(NumberClip(number));
}

Object& NumberOperationDragDynamic::AddRow(int row, const Text& sign, int number, int takenAway) {
  using namespace theme;
  Object& panel =
      *AddPanel(*object, "Row", {.y = 0.86f - 0.245f * static_cast<float>(row), .w = 170, .h = 57})
           .object;
  AddLabel(panel, "Sign", sign, {.x = 0.07f, .w = 20, .h = 32},
           {.size = 22, .font = Typeface::PrintBold});
  Object& card = AddPill(panel, "Number", std::to_string(number), {.x = 0.26f, .w = 42, .h = 42},
                         {.color = kSky, .size = 20, .radius = 10})
                     .object;
  SourceOf(card).clip = NumberClip(number);
  card.Add<EventTrigger>().On(PointerEventType::Down).Bind(SourceOf(card), &AudioSource::Play);
  // Ten pictures of 18 make two rows of five, 37 high with the gap. Twenty would be 75 at that
  // size, more than the panel's 57, but take 51 at a side of 12.
  AddPictures(panel, {.x = 0.69f, .w = 98}, GetSprite(appleStickerId), number,
              number > 10 ? 12 : 18, takenAway);
  return panel;
}

Task NumberOperationDragDynamic::Drop(int card) {
  // The flag is cleared before the first wait, so a card dropped during the verdict is ignored.
  if (!asking) co_return;
  asking = false;
  const bool right = card == 0;
  PlayVerdict(right);
  Report(right, optionData);
  if (!right) {
    theme::MarkWrong(*task->sources[card]);
    co_await PlayTryAgain();
    PushBack();
    co_return;
  }
  task->sources[card]->SetActive(false);
  kit::SetText(*task->targets.front(), std::to_string(result));
  kit::SetColor(*task->targets.front(), theme::kMint);
  applesC->SetActive(true);
  co_await PlayCongrat();
  co_await Seconds(2);
  Finish();
}

void NumberSelectionAdditionDynamic::Build() {
  page = theme::AddPanel(*object, "Page", {.y = 0.6f, .w = 170, .h = 194}).object;
  companionSpeak = Companion_In_Canvas::AddView(*page, {.x = 0.16f, .y = 0.83f, .w = 54, .h = 54})
                       .speakCompanion;
  questionText = theme::AddLabel(*page, "Question", {}, {.x = 0.64f, .y = 0.83f, .w = 112, .h = 58},
                                 {.size = 12});
  answers = AddSelectionCards(*object, {.y = 0.11f, .w = 176, .h = 48}, kAnswers, kAnswers, 20);
}

// Finds the largest sum in the banks and goes 2 beyond it, as Init draws wrong answers up to sum +
// 2. If the largest sum is 9, the numbers 0 to 11 are listed.
void NumberSelectionAdditionDynamic::LinesItMaySay(std::vector<Asset<AudioClip>>& lines) const {
  int most = 0;
  for (const auto& bank : optionBanks) {
    for (const Question& each : bank->Options()) {
      int sum = 0;
      for (const Choice& row : each.options)
        sum += std::stoi(row.text);
      most = std::max(most, sum);
    }
  }
  for (int number = 0; number <= most + 2; ++number)
    lines.push_back(NumberClip(number));
}

void NumberSelectionAdditionDynamic::Init() {
  question = GetOption(optionBanks);
  questionText->text = question.text;
  int sum = 0;
  float y = 0.5f;
  for (const Choice& row : question.options) {
    // The text of a row has to begin with a number, as std::stoi throws if it finds none.
    const int count = std::stoi(row.text);
    Object& band = *theme::AddPanel(*page, "Row", {.y = y, .w = -12, .h = 58},
                                    {.color = theme::Lighter(theme::kSky), .shadow = false})
                        .object;
    AddPictures(band, {}, GetSprite(row.spriteId), count, 26);
    sum += count;
    y -= 0.32f;
  }
  const std::vector<int> items = AnswersFor(sum, std::max(0, sum - kAnswers), sum + 2);
  // The cards change places while items keeps its order, so the card that gets index 0 is the
  // right one.
  Random::Shuffle(answers);
  for (int index = 0; index < Count(answers); ++index) {
    SelectionCard& card = *answers[index];
    card.text->text = std::to_string(items[index]);
    card.audioSource->clip = NumberClip(items[index]);
    card.correct = index == 0;
    card.onTouch = [this](SelectionCard& touched) { Run(Select(touched)); };
  }
  asking = true;
  Run(BeginGame());
}

Task NumberSelectionAdditionDynamic::BeginGame() {
  const float instruction = PlayInstruction(companionSpeak);
  // Read now, the question is made while the instruction is said, and is ready when it is asked.
  const Asset<AudioClip> asked = GetAudioClip(question.audioId);
  co_await Seconds(instruction);
  // If the right card was touched during the instruction, asking is already false and the question
  // is not spoken over the verdict.
  if (asking) companionSpeak->PlayVoiceSeq(asked);
}

Task NumberSelectionAdditionDynamic::Select(Ref<SelectionCard> card) {
  if (!asking) co_return;
  // A wrong card leaves the question open, so the child can try again at once. The right one
  // closes it before the first wait, so later touches are ignored while the verdict plays.
  asking = !card->correct;
  // Silences the companion first, so that the number on the card is heard by itself.
  companionSpeak->StopVoiceSeq();
  card->audioSource->Play();
  card->Animate();
  Report(card->correct, question.optionData);
  co_await Seconds(1);
  PlayVerdict(card->correct);
  if (card->correct) co_await FinishDynamic();
}

}  // namespace brinko

/*
 * Runs two reading games: marking words in a text, and choosing the card that answers a paragraph.
 * In the first, `WordFinder` judges each selection and keeps what is left to find, and the turn
 * ends when nothing is left. In the second, the cards appear only after the instruction and the
 * paragraph's clip have been played, and one wrong card puts the question off. Both keep their
 * question between turns, so that one played again is the same.
 */
#include "challenges/templates/selection/text_selection.h"

#include "challenges/widgets/helpers/math_utils.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/ui/image.h"
#include "theme/surfaces.h"

namespace brinko {

void TextSelectionDynamic::Build() {
  Object& page =
      *theme::AddPanel(*object, "Page", {.w = -14, .h = -14}, {.color = theme::kPaper}).object;
  image = theme::AddPicture(page, "Picture", {}, {.y = 1, .w = 54, .h = 54, .dy = -33});
  textSelector = AddSelectableText(page, {.w = -20, .h = -72, .dy = -28});
}

int TextSelectionDynamic::GetTotalOptions() {
  if (!option) option = GetOption(banks);
  // A new finder starts with every word unfound, so `Init` calls this again to begin each turn
  // afresh. The words keep the order of `options`, which lets `LastWord` serve as an index into
  // it.
  finder = WordFinder(
      option->text,
      MathUtils::MapArray(option->options, [](const Choice& word, int) { return word.text; }));
  return Count(finder.Left());
}

void TextSelectionDynamic::Init() {
  asking = GetTotalOptions() > 0;
  image->sprite = GetSprite(option->spriteId);
  textSelector->SetText(option->text);
  textSelector->onSelectionEnd = [this](int first, int last) { OnTextSelect(first, last); };
  PlayInstruction();
}

void TextSelectionDynamic::OnTextSelect(int first, int last) {
  if (!asking) return;
  const WordFinder::Result result = finder.Judge(*textSelector, first, last);
  // Marking a found word again is neither right nor wrong: it makes no sound and reports nothing.
  if (result == WordFinder::Result::AlreadyFound) return;
  const bool right = result == WordFinder::Result::Found;
  PlayVerdict(right);
  // A miss counts against the word found last, so one before the first find counts nowhere.
  if (finder.LastWord() < 0) return;
  const Choice& word = option->options[finder.LastWord()];
  // Each word counts as a question of its own, under its clip's name in lower case: "Sun" is
  // reported as "sun".
  Report(right, {option->optionData.achievementCardId, Text(word.audioId).ToLower()});
  if (!right) return;
  PlayOn(audioSource, GetAudioClip(word.audioId));
  // Input closes with the last word, but the congratulation waits until that word has been spoken,
  // as both play on `audioSource`.
  asking = !finder.Left().empty();
  if (!asking) After(LengthOf(audioSource->clip), [this] { Run(FinishDynamic()); });
}

void ParagraphWordSelectionDynamic::Build(int cardCount) {
  Object& page = *theme::AddPanel(*object, "Page", {.y = 0.62f, .w = -14, .spanY = 0.46f},
                                  {.color = theme::kPaper})
                      .object;
  paragraph = theme::AddLabel(page, "Paragraph", {}, {.w = -16, .h = -22, .dy = -6}, {.size = 13});
  image = AddSpeakingPicture(page, {.y = 1, .w = 48, .h = 48, .dy = 10});
  cards = AddSelectionCards(*object, {.y = 0.19f, .w = 168, .h = 96}, cardCount, 1, 13);
}

void ParagraphWordSelectionDynamic::Init() {
  if (!question) question = GetOption(banks);
  paragraph->text = question->text;
  image.Show(GetSprite(question->spriteId), GetAudioClip(question->audioId));
  Random::Shuffle(cards);
  for (int index = 0; index < Count(cards); ++index) {
    const Choice& option = At(question->options, index);
    SelectionCard& card = *cards[index];
    card.text->text = option.text;
    card.audioSource->clip = GetAudioClip(option.audioId);
    // Only the first option is right; the shuffle above has already given it a random place.
    card.correct = index == 0;
    card.onTouch = [this](SelectionCard& touched) { Run(SelectCard(touched)); };
    card.Reset();
  }
  Run(InitCR());
}

Task ParagraphWordSelectionDynamic::InitCR() {
  // The cards share one parent, the grid, so hiding it hides them together. There must be at least
  // one card.
  const Ref<Object> choices = cards[0]->object->Parent();
  choices->SetActive(false);
  co_await Seconds(PlayInstruction());
  // Speaks as if the child had tapped the picture, and the next line waits for that clip to end.
  image.element->OnTouch();
  co_await Seconds(LengthOf(image.element->audioSource->clip));
  choices->SetActive(true);
  asking = true;
}

Task ParagraphWordSelectionDynamic::SelectCard(Ref<SelectionCard> card) {
  if (!asking) co_return;
  // Stays false through a loss too: when the question comes back, `InitCR` raises it after the
  // cards are shown.
  asking = false;
  PlayVerdict(card->correct);
  card->Animate();
  Report(card->correct, {question->optionData.achievementCardId, question->audioId});
  card->audioSource->PlayDelayed(0.5f);
  // The 0.5 is the delay of the card's sound above, and the two must change together. A clip of
  // 0.2 seconds still waits a full second, and one of 1.5 seconds waits 2.
  co_await Seconds(std::max(1.0f, 0.5f + LengthOf(card->audioSource->clip)));
  if (card->correct) {
    co_await FinishDynamic();
  } else {
    co_await PlayTryAgain();
    PushBack();
  }
}

}  // namespace brinko

/*
 * Runs the questions in which a picture is matched with cards, either by finding several pictures
 * or by choosing one caption. `Init` deals a question onto shuffled cards, shows the main picture
 * and starts the instruction; a tap then comes back through `onTouch`, is judged and reported, and
 * leads to a win or a miss. In the picture games a lost question is kept and pushed back, while
 * the caption game lets the child try again in the same turn. Taps count only while `asking` is
 * true.
 */
#include "challenges/templates/selection/image_selection.h"

#include "challenges/widgets/helpers/math_utils.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "theme/palette.h"

namespace brinko {

namespace {

constexpr float kCardSoundDelay = 0.5f;

}  // namespace

void ImageImageMultipleSelectionDynamic::Build(int cardCount, bool twoPictures) {
  // Two or four cards make two columns, and other counts make three. Four cards thus get a grid of
  // 152 by 140, and three cards one row of 176 by 76. With two pictures each card adds 64 to the
  // height of the single column.
  const int columns = twoPictures ? 1 : cardCount == 2 || cardCount == 4 ? 2 : 3;
  const float height = twoPictures     ? 64.0f * static_cast<float>(cardCount)
                       : cardCount > 3 ? 140
                                       : 76;
  const float width = twoPictures ? 124.0f : columns == 2 ? 152.0f : 176.0f;
  mainImage = AddSpeakingPicture(*object, {.y = 0.79f, .w = 88, .h = 88});
  cards = AddSelectionCards(*object, {.y = 0.3f, .w = width, .h = height}, cardCount, columns);
}

int ImageImageMultipleSelectionDynamic::GetTotalOptions() {
  // The question is drawn once and kept, because the runner has counted its right answers into the
  // level. A later turn after a loss must need the same number.
  if (!question) question = GetOption(banks);
  return static_cast<int>(std::ranges::count(question->options, true, &Choice::correct));
}

std::vector<Choice> ImageImageMultipleSelectionDynamic::Choices() const {
  std::vector<Choice> choices = question->options;
  // A filler may share neither its sound nor its picture with a choice already dealt, or two cards
  // would look or sound alike.
  const auto isNew = [&](const Choice& spare) {
    return std::ranges::none_of(choices, [&](const Choice& dealt) {
      return dealt.audioId == spare.audioId || dealt.spriteId == spare.spriteId;
    });
  };
  while (choices.size() < cards.size()) {
    // `value` throws when the banks have no filler left that differs, so they must hold enough for
    // the emptiest question.
    choices.push_back(GetOption(fillerOptionBank, isNew).value());
  }
  return choices;
}

void ImageImageMultipleSelectionDynamic::Init() {
  mistakes = 0;
  asking = true;
  missingOptions = GetTotalOptions();
  // The cards are shuffled, not the choices, so choice 0 lands in a random place on the board.
  Random::Shuffle(cards);
  const std::vector<Choice> choices = Choices();
  for (int index = 0; index < Count(cards); ++index) {
    SelectionCard& card = *cards[index];
    card.ShowPictures(GetSprite(choices[index].spriteId), GetSprite(choices[index].spriteId_2));
    card.audioSource->clip = GetAudioClip(choices[index].audioId);
    card.correct = choices[index].correct;
    card.onTouch = [this](SelectionCard& touched) { SelectCard(touched); };
    card.Reset();
  }
  mainImage.Show(GetSprite(question->spriteId), GetAudioClip(question->audioId));
  if (optionTextInstruction) {
    PlayInstruction(GetAudioClip(question->audioId), question->text);
  } else if (useSubtext) {
    // The subtext is spoken by the main picture's own source, so `Show` must have given it the
    // question's clip by now.
    PlayInstruction(question->text, *mainImage.element->audioSource);
  } else {
    PlayInstruction();
  }
}

void ImageImageMultipleSelectionDynamic::SelectCard(SelectionCard& card) {
  if (!asking) return;
  selectedCard = card;
  PlayVerdict(card.correct);
  card.Animate();
  card.audioSource->PlayDelayed(kCardSoundDelay);
  Report(card.correct, question->optionData);
  // A right card counts `missingOptions` down, and a wrong one counts `mistakes` up. With
  // `maxMistakes` at 2, the first wrong tap gives 1 and the question goes on; the second gives 2
  // and loses. A right card isn't counted twice, because `Animate` has made it refuse taps.
  if (card.correct ? --missingOptions > 0 : ++mistakes < maxMistakes) return;
  asking = false;
  Run(card.correct ? OnWin() : OnLose());
}

Wait ImageImageMultipleSelectionDynamic::AfterCardSound() const {
  // Waits out the delay as well as the clip, and at least a second for the animation: a clip of
  // 0.3 seconds gives 1, and one of 2 seconds gives 2.5.
  return Seconds(std::max(1.0f, LengthOf(selectedCard->audioSource->clip) + kCardSoundDelay));
}

Task ImageImageMultipleSelectionDynamic::OnWin() {
  co_await AfterCardSound();
  co_await FinishDynamic();
}

Task ImageImageMultipleSelectionDynamic::OnLose() {
  co_await AfterCardSound();
  co_await PlayTryAgain();
  PushBack();
}

void ImageFusionDynamic::Init() {
  // The base shows the new picture first, and only then is it darkened. `OnWin` sets both values
  // back.
  ImageImageMultipleSelectionDynamic::Init();
  mainImage.image->mode = PaintMode::Silhouette;
  mainImage.image->color = theme::kInk;
}

Task ImageFusionDynamic::OnWin() {
  // Takes the card out of its grid without a jump on the screen, so that it can fly to the main
  // picture from where it stands.
  selectedCard->object->SetParent(object, Keep::World);
  co_await MathUtils::AnimateTo(selectedCard->object, mainImage.element->object);
  selectedCard->object->GetOrAdd<CanvasGroup>().SetShown(false);
  mainImage.image->mode = PaintMode::Normal;
  mainImage.image->color = kWhite;
  // The clip is named after the question: an `optionId` of "cow" plays "cow_effect".
  co_await AudioCR(GetAudioClip(question->optionData.optionId + "_effect"));
  co_await ImageImageMultipleSelectionDynamic::OnWin();
}

void ImageTextSelectionDynamic::Build(int cardCount) {
  image = AddSpeakingPicture(*object, {.y = 0.76f, .w = 104, .h = 104});
  cards = AddSelectionCards(
      *object, {.y = 0.27f, .w = 168, .h = std::min(128.0f, 44.0f * static_cast<float>(cardCount))},
      cardCount, 1);
}

void ImageTextSelectionDynamic::Init() {
  question = GetOption(banks);
  asking = true;
  Random::Shuffle(cards);
  for (int index = 0; index < Count(cards); ++index) {
    const Choice& option = At(question.options, index);
    SelectionCard& card = *cards[index];
    card.text->text = option.text;
    card.audioSource->clip = GetAudioClip(option.audioId);
    // The first option is the right one, so each question needs an option for every card, in that
    // order.
    card.correct = index == 0;
    card.onTouch = [this](SelectionCard& touched) { Run(Judge(touched)); };
    card.Reset();
  }
  image.Show(GetSprite(question.spriteId), GetAudioClip(question.audioId));
  if (optionTextInstruction) {
    PlayInstruction(GetAudioClip(question.audioId), question.text);
  } else {
    PlayInstruction();
  }
}

Task ImageTextSelectionDynamic::Judge(Ref<SelectionCard> card) {
  if (!asking) co_return;
  // Lowered before the first wait, so that a second tap can't start another judgement beside this
  // one. A wrong answer raises it again only after the try-again line has ended.
  asking = false;
  card->Animate();
  FadeOthers(card, 0.5f);
  Report(card->correct, question.optionData);
  co_await Seconds(PlayVerdict(card->correct));
  co_await AudioCR(card->audioSource->clip);
  if (card->correct) {
    co_await FinishDynamic();
    co_return;
  }
  FadeOthers(card, 1);
  co_await PlayTryAgain();
  asking = true;
}

void ImageTextSelectionDynamic::FadeOthers(Ref<SelectionCard> card, float alpha) {
  for (const Ref<SelectionCard>& other : cards) {
    if (other != card) Ui::FadeGroup(other->object->GetOrAdd<CanvasGroup>(), alpha, 0.15f);
  }
}

}  // namespace brinko

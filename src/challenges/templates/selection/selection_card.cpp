/*
 * Builds the cards and the speaking picture that the selection templates share. A tap on a card
 * goes to `onTouch` and nothing else happens by itself: the template judges it, and calls
 * `Animate` to show the verdict. `correct` must therefore be set before `Animate`, which both
 * picks the animation and decides whether the card still takes taps. `Reset` makes a card ready
 * for the next question, but leaves its pictures, caption, clip and `correct` to the template.
 */
#include "challenges/templates/selection/selection_card.h"

#include "challenges/templates/parts/static_grid_layout.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/text/text_style.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko {

void SelectionCard::Reset() {
  canInteract = true;
  look->Reset();
}

void SelectionCard::ShowPictures(Asset<Sprite> first, Asset<Sprite> second) {
  // Must be read before `second` is moved from below, since the moved handle may be empty.
  const bool two = static_cast<bool>(second);
  image->sprite = std::move(first);
  image2->sprite = std::move(second);
  image2->object->SetActive(two);
  // Each of two pictures spans 0.42 of the width. Their places, 0.27 here and 0.73 for `image2`,
  // lie 0.46 apart, which leaves a gap of 0.04.
  theme::PlaceAt(*image->object, two ? theme::Place{.x = 0.27f, .spanX = 0.42f, .spanY = 0.8f}
                                     : theme::Place{.spanX = 0.8f, .spanY = 0.8f});
}

void SelectionCard::Animate() {
  // A wrong card can be tapped again, as far as its template allows it.
  canInteract = !correct;
  if (correct) {
    look->AnimateCorrect();
  } else {
    look->AnimateIncorrect();
    theme::FlashCross(*object, theme::kCornerMark);
  }
}

void SelectionCard::OnPointerDown(const PointerEvent&) {
  if (canInteract && onTouch) onTouch(*this);
}

std::vector<Ref<SelectionCard>> AddSelectionCards(Object& parent, const theme::Place& place,
                                                  int count, int columns, float textSize) {
  StaticGridLayout& grid = AddStaticGrid(parent, "Cards", place, count, columns);
  std::vector<Ref<SelectionCard>> cards;
  while (Count(cards) < count) {
    ChallengeCard& look = AddAnswerCard(*grid.object);
    auto& card = look.object->Add<SelectionCard>();
    card.look = look;
    card.image = look.icon;
    card.image2 = theme::AddPicture(*look.object, "Picture2", {},
                                    {.x = 0.73f, .spanX = 0.42f, .spanY = 0.8f});
    // Stays hidden until `ShowPictures` gets a second picture, so caption cards never need to
    // touch it.
    card.image2->object->SetActive(false);
    card.text = theme::AddLabel(*look.object, "Text", {}, {.w = -14, .h = -3},
                                {.size = textSize, .font = Typeface::PrintBold});
    card.audioSource = SourceOf(*look.object);
    cards.emplace_back(card);
  }
  // The grid is laid out here, once it has all its cards, and so isn't arranged again at the
  // start.
  grid.arrangeOnStart = false;
  grid.Arrange();
  return cards;
}

void SpeakingPicture::Show(Asset<Sprite> picture, Asset<AudioClip> clip) const {
  image->sprite = std::move(picture);
  element->audioSource->clip = std::move(clip);
}

SpeakingPicture AddSpeakingPicture(Object& parent, const theme::Place& place) {
  const theme::Card card = theme::AddCard(parent, "MainPicture", place);
  card.face.color = theme::Lighter(theme::kYellow);
  auto& element = card.object.Add<InteractiveElement>();
  element.audioSource = SourceOf(card.object);
  element.stiffness = 0.1f;
  element.damping = 0.25f;
  element.touchForce = 4;
  // The tap is bound to the same `OnTouch` that a template may call itself to have the picture
  // speak.
  card.object.Add<EventTrigger>()
      .On(PointerEventType::Down)
      .Bind(element, &InteractiveElement::OnTouch);
  return {card.picture, element};
}

}  // namespace brinko

/*
 * Builds a two-faced card and animates it purely by scale: it grows in, turns over and shrinks
 * away. AddMemoryCard makes it face down, Init fills its front, and FlipCR swaps the active face
 * and speaks the word.
 */
#include "challenges/templates/pairs/memory_card.h"

#include "challenges/widgets/answers/challenge_card.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/base/color.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko {

namespace {

constexpr float kGrowSeconds = 0.25f;

}  // namespace

void MemoryCard::Init(const ElementData& element, Asset<AudioClip> clip, Asset<Sprite> picture,
                      OptionData pair) {
  id = element.audioId;
  optionData = std::move(pair);
  audioSource->clip = std::move(clip);
  frontText->text = element.GetText();
  // Has to be asked before the next line moves the picture away.
  if (!picture) theme::PlaceAt(*frontText->object, {.w = -5, .h = -5});
  frontImage->sprite = std::move(picture);
}

void MemoryCard::Start() {
  object->SetLocalScale(0);
  Tween::Scale(object, Vec3(1), kGrowSeconds).Easing(Ease::InOutSine);
}

void MemoryCard::Shrink() {
  Tween::Scale(object, Vec3(0), kGrowSeconds).Easing(Ease::InOutSine);
}

Task MemoryCard::FlipCR(bool faceUp) {
  // Set before the first wait, so a card that is still turning already counts as turned.
  flipped = faceUp;
  // The card narrows to nothing, changes face while it has no width, and widens again. At a
  // flipVelocity of 4 each half takes 0.25 seconds, so the whole turn takes 0.5.
  co_await Tween::ScaleAxis(object, 0, 0, 1 / flipVelocity).Easing(Ease::InOutSine);
  frontFace->SetActive(faceUp);
  backFace->SetActive(!faceUp);
  co_await Tween::ScaleAxis(object, 0, 1, 1 / flipVelocity).Easing(Ease::InOutSine);
  // Turning down is silent, and a card without a clip is done as soon as it has turned.
  if (!faceUp || !audioSource->clip) co_return;
  audioSource->Play();
  co_await Seconds(audioSource->clip->Length());
}

MemoryCard& AddMemoryCard(Object& parent) {
  using namespace theme;
  auto& card = AddBox(parent, "Card").Add<MemoryCard>();
  const Card front = AddCaptionedCard(*card.object, "Front");
  front.object.SetActive(false);
  card.frontFace = front.object;
  card.frontImage = front.picture;
  card.frontText = front.caption;
  card.frontText->fontSize = Units(13);
  card.backFace = AddPanel(*card.object, "Back", {}, {.color = kPurple}).object;
  AddBorder(*card.backFace, kWhite);
  AddIcon(*card.backFace, "star", {.spanX = 0.45f, .spanY = 0.45f}, kYellow);
  card.checkMark = AddCheckmark(*card.object);
  card.audioSource = SourceOf(*card.object);
  return card;
}

}  // namespace brinko

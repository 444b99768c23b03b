#pragma once

#include <functional>

#include "challenges/templates/parts/interactive_element.h"
#include "challenges/widgets/answers/challenge_card.h"
#include "theme/place.h"

namespace brinko {

class Image;
class Label;
class Sprite;

/// A picture or a caption to tap, which its template judges.
class SelectionCard final : public Component, public PointerDownHandler {
 public:
  std::function<void(SelectionCard&)> onTouch;
  Ref<AudioSource> audioSource;
  Ref<Image> image;
  /// Shown beside `image` only when it has a picture.
  Ref<Image> image2;
  Ref<Label> text;
  bool canInteract = true;
  bool correct = false;
  /// Gives it the check mark and the animations, and takes no touches itself.
  Ref<ChallengeCard> look;

  void Reset();
  /// One picture fills the card; two share it.
  void ShowPictures(Asset<Sprite> first, Asset<Sprite> second);
  /// A right card takes no more taps.
  void Animate();

  void OnPointerDown(const PointerEvent& event) override;
};

/// A grid of them.
std::vector<Ref<SelectionCard>> AddSelectionCards(Object& parent, const theme::Place& place,
                                                  int count, int columns, float textSize = 14);

/// A picture on a card that bounces, and plays its source, when it is tapped.
struct SpeakingPicture {
  Ref<Image> image;
  Ref<InteractiveElement> element;

  void Show(Asset<Sprite> picture, Asset<AudioClip> clip) const;
};

SpeakingPicture AddSpeakingPicture(Object& parent, const theme::Place& place);

}  // namespace brinko

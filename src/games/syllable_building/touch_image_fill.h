#pragma once

#include "platform/scene/event.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class AudioSource;
class Image;
}  // namespace brinko

namespace brinko::syllable_building {

/// A picture that fills as a finger rubs it. Lifting the finger before it is full empties it;
/// lifting it once it is full completes it, and it takes no more touches until it is reset.
class TouchImageFill final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  /// Its fill grows with the time that the finger moves on it.
  Ref<Image> m_image;
  Ref<AudioSource> m_audioSource;
  /// Fill gained in a second of rubbing; never below 1.
  float fillSpeed = 1;
  bool mute = false;

  bool pressed = false;
  bool completed = false;
  bool locked = false;

  Event<TouchImageFill&> OnTouch;
  Event<TouchImageFill&> OnComplete;

  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  /// Empty, and open to touches again.
  void ResetState();
  void Complete();

 private:
  Vec2 lastPosition{-1};
};

}  // namespace brinko::syllable_building

#pragma once

#include "challenges/widgets/helpers/callback.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// A button with sounds, which play on its object's own source.
class ClickUI final : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public ClickHandler {
 public:
  std::string buttonId;
  Ref<Image> image;
  Callback<ClickUI&> actionOnClick;
  Asset<AudioClip> pickClip;
  Asset<AudioClip> dropClip;
  /// Its spoken name.
  Asset<AudioClip> audioClip;
  Ref<AudioSource> nameAudioSource;
  bool playButtonNameOnClick = false;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent&) override { actionOnClick(*this); }
};

/// Makes a button of any image, with the usual two sounds and a source for its name.
ClickUI& MakeClickUI(Object& element);

}  // namespace brinko

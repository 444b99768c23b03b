#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/event.h"
#include "platform/ui/label.h"

namespace brinko {

/// Takes the word pills that have its number of syllables.
class LIN_KIN_Classify_Words_Syllables_Bucket final : public Component {
 public:
  int value = 0;
  /// The number, and the caption under it.
  Ref<Label> uiText;
  Ref<Label> uiTextSub;
  /// With its number, for the game to say.
  Event<int> onTouch;

  void Set(int syllables, Asset<Sprite> picture);
  void OnBtn() { onTouch.Emit(value); }
};

using SyllableBucket = LIN_KIN_Classify_Words_Syllables_Bucket;

/// A square for a grid to size. Its texts are in ink, on the lower two thirds of the picture.
SyllableBucket& AddSyllableBucket(Object& parent);

}  // namespace brinko

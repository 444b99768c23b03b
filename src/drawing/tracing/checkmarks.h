#pragma once

#include "challenges/widgets/motion/animate_scale_up_down.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_group.h"
#include "theme/place.h"

namespace brinko {

/// The tick that praises a traced letter or shape, and the ring that follows it. Shown, a group
/// shows and takes touches; hidden, it does neither and its tick rests at no size.
class Checkmarks final : public Component {
 public:
  Ref<CanvasGroup> canvasGroupCheckmark;
  Ref<CanvasGroup> canvasGroupCheckmarkCircle;
  Ref<AnimateScaleUpDown> animCheckmark;
  Ref<AnimateScaleUpDown> animCheckmarkCircle;
  /// Where the praise is said.
  Ref<AudioSource> voice;

  /// The tick grows; after 0.5 s a congratulation is said, the tick shrinks and the ring grows.
  /// With a next button, it shows 1.5 s later.
  Task Show(Ref<CanvasGroup> nextButton = {});
  void Hide();
  static void ShowGroup(CanvasGroup& group, bool shown);
};

/// A green tick and its ring, over the middle of the place, hidden.
Checkmarks& AddCheckmarks(Object& parent, const theme::Place& place);

}  // namespace brinko

#pragma once

#include <functional>
#include <vector>

#include "challenges/kit/piece.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/text.h"
#include "theme/place.h"

namespace brinko {

/// Word cards and the targets that they may be dropped on. The target under a dragged card shows
/// its frame.
class DragTask final : public Component {
 public:
  std::vector<Ref<Object>> sources;
  std::vector<Ref<Object>> targets;
  /// With an index into `sources`. A card that is left active flies back.
  std::function<void(int source, Object& target)> onDrop;

  /// A grid of word cards.
  void AddSources(const theme::Place& place, int count, int columns);
  void AddTarget(Object& target);
  void SetSource(int source, Text text, Asset<AudioClip> clip);

  void Update() override;

 private:
  void Press(Ref<Object> card);
  void Drop(kit::Piece& card, Object& target);

  bool dragging = false;
};

}  // namespace brinko

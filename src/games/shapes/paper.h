#pragma once

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "theme/place.h"

namespace brinko::shapes {

/// A square sheet of paper, as large as `room` allows, on which the shape games draw.
struct Paper {
  Object& paper;
  /// Within the paper's margin: where the pictures and the drawing lie, one over another.
  Object& sheet;

  /// A picture that covers the sheet, above those added before it.
  Image& AddLayer(std::string name) const;
};
Paper AddPaper(Object& room, float margin);

/// A source that plays its clip only when told to.
AudioSource& AddSound(Object& object, Asset<AudioClip> clip = {});
/// A round green sign with a check, hidden until the game shows it.
Image& AddCheckBadge(Object& parent, std::string name, const theme::Place& place);

}  // namespace brinko::shapes

/*
 * Builds the pieces the shape games share: a square sheet with stacked picture layers, a sound
 * source that waits to be played, and a check badge that starts hidden.
 */
#include "games/shapes/paper.h"

#include "platform/ui/fitters.h"
#include "theme/surfaces.h"

namespace brinko::shapes {

Image& Paper::AddLayer(std::string name) const {
  Image& image = theme::AddPicture(sheet, std::move(name));
  // A layer stretches to the sheet, so that layers with differing textures line up.
  image.preserveAspect = false;
  return image;
}

Paper AddPaper(Object& room, float margin) {
  Image& paper = theme::AddPanel(room, "Paper", {}, {.radius = 14});
  paper.object->Add<AspectFitter>(AspectMode::FitInParent, 1.0f);
  return {*paper.object, theme::AddBox(*paper.object, "Sheet", {.w = -margin, .h = -margin})};
}

AudioSource& AddSound(Object& object, Asset<AudioClip> clip) {
  AudioSource& source = object.Add<AudioSource>();
  source.playOnWake = false;
  source.clip = std::move(clip);
  return source;
}

Image& AddCheckBadge(Object& parent, std::string name, const theme::Place& place) {
  Image& badge = theme::AddPanel(parent, std::move(name), place,
                                 {.color = theme::kGreen, .radius = theme::kRound});
  // Insets the icon by 32% of the badge: at 44 units, 14.08 off leaves 29.92.
  theme::AddIcon(*badge.object, "check", {.w = -place.w * 0.32f, .h = -place.h * 0.32f});
  badge.object->SetActive(false);
  return badge;
}

}  // namespace brinko::shapes

#include "games/syllables/word_showcase.h"

#include "content/word_objects.h"

namespace brinko::syllable_games {

Object& DealWordObject(theme::View3D& view, const std::string& id, const VFS& vfs) {
  // A regional word may be another thing altogether: chicken is a hen, chicken_cl is not.
  Object& object = WordObjects::CreateExperience(
      id, {.vfs = &vfs,
           .container = view.Stage(),
           .normalizeId = false,
           .placement =
               ExperienceDataObj{.scale = Vec3(1), .rotation = WordObjects::FacingChild(id, 165)}});
  object.SetActive(false);
  return object;
}

Object& ShowWordObject(theme::View3D& view, Object& object, float share) {
  object.SetActive(true);
  view.FrameThing(share);
  return object;
}

}  // namespace brinko::syllable_games

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/experience_data.h"
#include "platform/base/color.h"
#include "platform/scene/object.h"

namespace brinko {

class VFS;

/// The part of the planet that opens it up.
class EarthLayersHandler {
 public:
  virtual void ShowEarth() = 0;

 protected:
  ~EarthLayersHandler() = default;
};

/// The 3D objects of words, as the games show them.
namespace WordObjects {

inline constexpr int kLayer = 14;

struct Options {
  /// Searched before the built-in templates.
  const VFS* vfs = nullptr;
  /// Without one, the object stands unplaced at the origin.
  Ref<Object> container;
  /// Looks the object up without the "_cl" or "_pelota" of a variant's id.
  bool normalizeId = true;
  /// Above 0, the object is centred and scaled to fit.
  float fitSphereRadio = 0;
  /// Its `ExperienceTouchHandler`s hear of taps, once the `ExperienceRaycaster` is enabled.
  Ref<Object> touch3dCallback;
  /// In place of the word's row of `ExperienceData`.
  std::optional<ExperienceDataObj> placement;
};

std::string NormalizeId(std::string_view wordId);
/// How a game that shows one word's thing alone turns it, by `turn` about the vertical: a thing
/// whose face is its top, as a butterfly's open wings are, is also tipped towards the child, who
/// would see only its edge from the front.
Vec3 FacingChild(std::string_view wordId, float turn);
/// Named with the word's id. A word without a template is logged as missing and shown in writing.
Object& CreateExperience(std::string_view wordId, const Options& options = {});

/// Plays an animation with its sound, and gives the seconds to wait for it.
float AnimateExperience(Ref<Object> object, int animationId = 0, bool playSound = true);
/// One turn, for an object that has no animations.
void DummyAnimation(Object& object, bool playSound = true);
/// Tints what lies below the object, apart from its bones.
void ColorizeExperience(Object& object, Color color, bool removeTextures = false);
void CrossOutExperience(Object& object, Color color, float strikeOffset = 0.1f);

}  // namespace WordObjects
}  // namespace brinko

/*
 * Turns a word's id into an object in the scene, then animates, tints or strikes it out.
 * CreateExperience settles the id, looks for a template and hands it to Build, or writes the id in
 * red when there is none. Build names the object with the full id, and StartAnimation later picks
 * its special cases by that name, so renaming an object between the two calls changes how it
 * moves. AnimateExperience falls back to DummyAnimation when there are no clips to play.
 */
#include "content/word_objects.h"

#include <map>

#include "behaviours/scene_utils.h"
#include "content/experience_raycaster.h"
#include "content/sounds_handler.h"
#include "content/vfs.h"
#include "content/word_assets.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/tween.h"
#include "platform/text/text_3d.h"

namespace brinko::WordObjects {
namespace {

// Both the length of the spin in DummyAnimation and the wait AnimateExperience reports for it, so
// the two stay in step.
constexpr float kSpinSeconds = 3;

// The first hit wins. For "dog_cl" normalised to "dog", the VFS is asked for "Objects/dog", "dog"
// and "dog_cl" in that order, and only then are the built-in prefabs searched for "dog". Without a
// VFS the loop finds nothing and the prefabs decide.
Asset<ObjectTemplate> FindTemplate(const std::string& id, std::string_view fullId, const VFS* vfs) {
  for (const std::string& name : {"Objects/" + id, id, std::string(fullId)}) {
    if (Asset<ObjectTemplate> found = vfs ? vfs->Get<ObjectTemplate>(name) : nullptr) return found;
  }
  return WordAssets::FindInCubes<ObjectTemplate>("Prefabs", id);
}

void Place(Object& object, const ExperienceDataObj& placement) {
  object.SetLocalPosition(placement.position);
  object.SetLocalScale(placement.scale);
  object.SetLocalEuler(placement.rotation);
}

void AddPeculiarities(Object& object, std::string_view id, const ExperienceDataObj& placement) {
  if (id == "volcano") {
    Tween::Rotate(object, {0, -15, 0}, 30).Easing(Ease::OutElastic);
  } else if (id == "island") {
    for (Object* child : object.Children()) {
      if (child->name != "Sea") continue;
      // The opposite yaw counters the turn of the placement: an island placed at a yaw of 30 gives
      // its sea -30.
      child->SetLocalEuler({80, -placement.rotation.y, 0});
      child->SetActive(true);
    }
  } else if (id == "zeppelin") {
    // A holder takes the placement, which leaves the root free to be animated.
    Object& holder = Object::Create("zeppelin", object.Parent());
    Place(holder, placement);
    // The holder was created under the object's old parent, so this slots it in between the two.
    // CreateExperience still returns the inner object, not the holder.
    object.SetParent(holder, Keep::Local);
    Place(object, {.scale = Vec3(1)});
  }
}

Object& Build(const ObjectTemplate& source, const std::string& id, std::string_view fullId,
              const Options& options) {
  // A placement given in the options wins over the word's row, which is looked up by the full id,
  // so a variant can have a row of its own.
  const ExperienceDataObj placement = options.placement.value_or(ExperienceData::GetData(fullId));
  Object& object = source.Instantiate(options.container);
  // Without a container only the template's own scale is carried over; the placement's scale and
  // rotation are not used here.
  Place(object, options.container ? placement : ExperienceDataObj{.scale = object.LocalScale()});
  AddPeculiarities(object, id, placement);
  object.name = fullId;
  // The walk ends at the first "body_parts", so that part and whatever comes after it in the
  // subtree keep the template's layers.
  for (Object* part : object.Subtree()) {
    if (part->name == "body_parts") break;
    part->layer = kLayer;
  }
  // Fitting comes last because it has to measure the object as placed, and it may override the
  // position and scale set above.
  if (options.fitSphereRadio > 0) SceneUtils::FixObjectIntoSphere(object, options.fitSphereRadio);
  return object;
}

// Named with the looked-up id, not the full one. The placement, layer and sphere fitting of Build
// do not apply to it.
Object& BuildPlaceholder(const std::string& id, Ref<Object> container) {
  Object& object = Object::Create(id, container);
  object.Add<Text3D>(id, 50, Color{1, 0, 0});
  object.SetLocalScale(0.01f);
  return object;
}

// The limbs have animators of their own, with triggers derived from their names: "robot_arm" fires
// "arm_mode_display", while "robot_buttons" fires "buttons_move".
void MoveRobot(Object& robot) {
  for (Object* part : robot.Children()) {
    const Ref<Animator> animator = part->Get<Animator>();
    if (!animator) continue;
    const std::string limb = ReplaceAll(part->name, "robot_", "");
    animator->SetTrigger(limb == "buttons" ? "buttons_move" : limb + "_mode_display");
  }
}

void OpenPlanet(Object& planet) {
  // Active parts are tried first, so an inactive handler is used only when no active one answers.
  // The first answer ends the search.
  for (const Search search : {Search::Active, Search::All}) {
    for (Object* part : planet.Subtree(search)) {
      if (part->Send(&EarthLayersHandler::ShowEarth)) return;
    }
  }
}

void StartAnimation(Object& object, Animator& animator, int animationId) {
  struct Choice {
    std::string_view parameter;
    /// Absent takes the caller's.
    std::optional<int> value;
  };
  // With an animationId of 2, "monkey" sets "type" to 2, "hippo" sets "id" to 1 regardless, and a
  // word not listed sets "id" to 2.
  static const std::map<std::string_view, Choice> choices = {
      {"dolphin", {"type", 1}},    {"nest", {"id", 3}},    {"hippo", {"id", 1}},
      {"hippopotamus", {"id", 1}}, {"horse", {"type", 0}}, {"monkey", {"type"}},
      {"rabbit", {"type"}}};

  // Those with moves of their own also get the ordinary trigger, for a model that lacks them.
  if (object.name == "robot") MoveRobot(object);
  if (object.name == "planet") OpenPlanet(object);
  const auto found = choices.find(object.name);
  const Choice choice = found == choices.end() ? Choice{"id"} : found->second;
  if (object.name != "home")
    animator.SetInteger(choice.parameter, choice.value.value_or(animationId));
  if (object.name == "dolphin") animator.SetBool("jump", true);
  // Fired after the parameters are set, so that they already hold this call's values when the
  // trigger is acted on.
  animator.SetTrigger("go");
}

}  // namespace

std::string NormalizeId(std::string_view wordId) {
  // By whole pieces, or "alarm_clock" would lose its "_cl".
  std::vector<std::string> pieces = Split(wordId, '_');
  const auto isVariant = [](const std::string& piece) {
    return piece == "cl" || piece == "pelota";
  };
  // The first piece is kept whatever it is, so the word "pelota" stays itself while "dog_pelota"
  // becomes "dog". This relies on Split giving at least one piece.
  pieces.erase(std::remove_if(pieces.begin() + 1, pieces.end(), isVariant), pieces.end());
  return Join(pieces, "_");
}

Vec3 FacingChild(std::string_view wordId, float turn) {
  struct Tipped {
    std::string_view id;
    float tip;
  };
  static constexpr Tipped kTipped[] = {{"butterfly", 60}};
  // Normalising lets variants share the entry: "butterfly_cl" with a turn of 20 gives {60, 20, 0}.
  const std::string id = NormalizeId(wordId);
  for (const Tipped& tipped : kTipped) {
    if (tipped.id == id) return {tipped.tip, turn, 0};
  }
  return {0, turn, 0};
}

Object& CreateExperience(std::string_view wordId, const Options& options) {
  const std::string id = options.normalizeId ? NormalizeId(wordId) : std::string(wordId);
  const Asset<ObjectTemplate> source = FindTemplate(id, wordId, options.vfs);
  if (!source) LogMissing(fmt::format("Objects/{}", wordId));
  Object& object =
      source ? Build(*source, id, wordId, options) : BuildPlaceholder(id, options.container);
  // The raycaster is given the looked-up id, so with normalising on, a tap on "dog_cl" is
  // registered as "dog". A placeholder can be tapped too.
  if (options.touch3dCallback) object.Add<ExperienceRaycaster>().Set(id, options.touch3dCallback);
  return object;
}

float AnimateExperience(Ref<Object> object, int animationId, bool playSound) {
  if (!object) return 1;
  const Ref<Animator> animator = object->GetInChildren<Animator>();
  if (animator) StartAnimation(*object, *animator, animationId);
  if (!animator || animator->Clips().empty()) {
    DummyAnimation(*object, playSound);
    // The spin runs in either case, but an animator that has a controller and no clips is waited
    // for only 1 second.
    return animator && animator->Controller() ? 1 : kSpinSeconds;
  }

  const Asset<AnimationClip> first = animator->Clips().front();
  AudioSource& source = object->Add<AudioSource>();
  const Ref<SoundsHandler> sounds = object->Get<SoundsHandler>();
  if (const Asset<AudioClip> sound =
          sounds ? sounds->GetSoundByAnimation(first->name, true) : nullptr) {
    if (playSound) source.PlayOneShot(sound);
    // Held between 2 and 5 seconds: a sound of 1.2 gives 2, one of 8 gives 5. With the sound off,
    // the clip's length is held to the same range.
    return std::clamp(playSound ? sound->Length() : first->length, 2.0f, 5.0f);
  }
  // Without a matching sound, a clip of up to 3 seconds is waited for in full; a longer one counts
  // as 4 if idle and 6 otherwise, whatever its real length.
  if (first->length <= 3) return first->length;
  return Contains(first->name, "idle") ? 4 : 6;
}

void DummyAnimation(Object& object, bool playSound) {
  const Ref<SoundsHandler> sounds = object.Get<SoundsHandler>();
  if (playSound && sounds && !sounds->sounds.empty())
    object.Add<AudioSource>().PlayOneShot(sounds->GetRandomSound());
  Tween::Spin(object, kUp, 360, kSpinSeconds).Easing(Ease::InOutSine);
}

void ColorizeExperience(Object& object, Color color, bool removeTextures) {
  for (Object* part : object.Children()) {
    // Skipping a bone skips everything below it as well, since the recursion is not reached.
    if (Contains(part->name, "root") || Contains(part->name, "joint")) continue;
    if (const Ref<MeshRenderer> renderer = part->Get<MeshRenderer>()) {
      for (const Asset<Material>& material : renderer->GetMaterials()) {
        if (color.a < 1) material->blend = BlendMode::Transparent;
        if (removeTextures) material->texture = nullptr;
        material->color = color;
      }
    }
    ColorizeExperience(*part, color, removeTextures);
  }
}

void CrossOutExperience(Object& object, Color color, float strikeOffset) {
  const Vec3 reach{strikeOffset, strikeOffset, 0};
  // Measured before the line is added, so that the line cannot count towards the bounds.
  const Vec3 middle = SceneUtils::ComputeBounds(object).Center();
  LineRenderer& line = object.Add<LineRenderer>();
  // A diagonal from lower left to upper right: an offset of 0.1 runs from 0.1 below and left of
  // the centre to 0.1 above and right of it.
  line.points = {middle - reach, middle + reach};
  line.SetWidth(0.05f);
  line.SetColor(color);
  // The line passes through the middle of the object, whose front would hide it if depth were
  // tested.
  line.GetMaterial()->depthTest = false;
}

}  // namespace brinko::WordObjects

#include "experiences/catalogue/word_experience.h"

#include "ar/brinko_ar_controller.h"
#include "ar/brinko_trackable_event_handler.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "content/word_assets.h"
#include "core/app_modes.h"
#include "core/language.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/word_behaviour.h"
#include "experiences/effects/water_background_display.h"
#include "experiences/effects/water_cube.h"
#include "platform/physics/collider.h"

namespace brinko {
namespace {

/// The node of an environment's props that would sink into a page.
constexpr char kCubeProps[] = "cube_props";
/// The nodes of an environment's props drawn only where a page lifts the cube towards the camera,
/// and only where it does not: there the back of the cube lies under the name and the buttons.
constexpr char kLiftedProps[] = "lifted_props";
constexpr char kUnliftedProps[] = "unlifted_props";

Object& Place(Object& object, const Stance& stance) {
  object.SetLocalScale(stance.scale);
  object.SetLocalPosition(stance.position);
  object.SetLocalEuler(stance.rotation);
  return object;
}

Object& Stand(const ObjectTemplate& model, const Stance& stance, Ref<Object> parent = {}) {
  return Place(model.Instantiate(parent), stance);
}

/// The stance of an object at the root of the scene, at the row's size for a print that stands or
/// for a page that lifts the scene onto its cube. There it shrinks towards the page, where the
/// cube stands.
Stance AtRoot(const Stance& stance, const WordRow& row) {
  if (BrinkoTrackableEventHandler::Shared().rotate90) {
    return {stance.scale * row.standing,
            stance.position * row.standing + Vec3(0, BrinkoGeneration::kUprightRise, 0),
            stance.rotation};
  }
  const float lift = BrinkoGeneration::Lift(true);
  if (BrinkoARController::Shared().arInChallenge || lift == 0 || row.onAPage == 1) return stance;
  const float share = row.onAPage;
  return {stance.scale * share, stance.position * share + Vec3(0, (share - 1) * lift, 0),
          stance.rotation};
}

/// Once for the character and all its copies.
Object& AddBackdrops(Object& shown, const WordRow& row) {
  if (!row.underwaterOn.empty()) {
    shown.Add<WaterBackgroundDisplay>().SetNameTrackable(row.underwaterOn,
                                                         WaterBackgroundDisplay::Kind::Underwater);
  }
  if (!row.spaceOn.empty()) {
    shown.Add<WaterBackgroundDisplay>().SetNameTrackable(row.spaceOn,
                                                         WaterBackgroundDisplay::Kind::Space);
  }
  return shown;
}

}  // namespace

void KeepPropsForTheLift(Object& environment) {
  const bool lifted =
      BrinkoGeneration::Lift(true) > 0 && !BrinkoTrackableEventHandler::Shared().rotate90;
  if (const Ref<Object> other = environment.FindDeep(lifted ? kUnliftedProps : kLiftedProps))
    other->Destroy();
}

Object& AddRowBehaviour(const WordRow& row, Object& character) {
  return row.addBehaviour ? row.addBehaviour(character, row.behaviour)
                          : *character.Add<WordBehaviour>(row.behaviour).object;
}

void WordExperience::Wake() {
  if (row.onCreated) row.onCreated(row);
  SetNamedWord(row.wordId.empty() ? row.slug : row.wordId);
  tPY = row.raise;
}

Ref<Object> WordExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the model of " + row.slug, Need::Required)) return {};
  const bool inChallenge = BrinkoARController::Shared().arInChallenge;
  const Stance& stance = inChallenge ? row.stanceInChallenge.value_or(row.stance) : row.stance;
  const bool contained = row.container && !inChallenge;
  Object& character = Stand(*model, contained ? stance : AtRoot(stance, row));
  if (const Ref<SoundsHandler> clips = character.Get<SoundsHandler>();
      clips && !row.characterAmbience.empty()) {
    SetAudioEnvironmenByClip(character, clips->GetSound(row.characterAmbience));
  }
  Object& tapped = AddRowBehaviour(row, character);
  const TapSphere& sphere = inChallenge ? row.sphereInChallenge.value_or(row.sphere) : row.sphere;
  // A row whose pieces take the taps has none.
  if (sphere.radius > 0) tapped.Add<SphereCollider>(sphere.radius).center = sphere.center;
  if (!contained) return AddBackdrops(character, row);
  Object& container = Object::Create(row.container->name);
  character.SetParent(container, Keep::Local);
  Place(container, AtRoot(row.container->stance, row));
  for (const Stance& copy : row.container->copies)
    Place(character.Copy(container), copy);
  for (const Stance& bare : row.container->bareCopies)
    Stand(*model, bare, container);
  if (const Asset<ObjectTemplate> base =
          row.container->base.empty() ? nullptr : WordAssets::GetPrefab(row.container->base)) {
    Stand(*base, row.container->baseStance, container);
  }
  return AddBackdrops(container, row);
}

Ref<Object> WordExperience::GetEnvironment(const Asset<ObjectTemplate>& model) {
  const Setting& setting = row.setting;
  if (setting.waterCube) {
    // The water is 1.4 widths across: this brings it round the cube, a little wider than it.
    Object& holder = Object::Create("EnvironmentWater");
    Place(holder, AtRoot({0.75f}, row));
    AddWaterCube(*this, holder);
    return holder;
  }
  if (!model) return {};
  Object& environment = Stand(*model, AtRoot(setting.stance, row));
  // A missing extra is logged, and the environment goes on without it.
  if (const Asset<ObjectTemplate> extra =
          setting.extra.empty() ? nullptr : WordAssets::GetPrefab(setting.extra)) {
    Stand(*extra, setting.extraStance, environment);
  }
  for (const auto& [name, stance] : setting.moreExtras) {
    if (const Asset<ObjectTemplate> extra = WordAssets::GetPrefab(name))
      Stand(*extra, stance, environment);
  }
  const Ref<Object> props = environment.FindDeep(kCubeProps);
  if (props && !AppModes::InStandardARMode()) props->Destroy();
  KeepPropsForTheLift(environment);
  if (const Ref<SoundsHandler> clips = environment.Get<SoundsHandler>())
    SetAudioEnvironmenByClip(environment, clips->GetSound(setting.ambience));
  if (setting.sightWordsOutOfEnglish && Language::Is(LANGUAGE::EN)) {
    for (const char* name : {"SightWordController (1)", "SightWordController (2)"}) {
      if (const Ref<Object> words = environment.FindDeep(name)) words->SetActive(false);
    }
  }
  return environment;
}

}  // namespace brinko

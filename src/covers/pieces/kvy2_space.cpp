/*
 * Runs the planet puzzle of the KVY2 cover: a touched planet flies to the first free base, is
 * judged there, and goes home on a later touch. Assemble puts the behaviours on a built model and
 * wires each mover and base to the shared row. From then on touches only change state, while
 * Update flies the planet and calls the base's Evaluate on landing, which sounds the verdict
 * through the row and asks it whether the whole set is right. A base is claimed when the flight
 * starts, not when it ends, so two planets in flight never share one.
 */
#include "covers/pieces/kvy2_space.h"

#include <algorithm>

#include "behaviours/animate_scale_pop_up.h"
#include "challenges/widgets/motion/rotation.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "content/experience.h"
#include "platform/audio/audio_source.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace brinko {

namespace {

constexpr float kArrived = 0.001f;

void StopOrbit(const Ref<Object>& pivot) {
  if (!pivot) return;
  if (const Ref<Rotator> orbit = pivot->Get<Rotator>()) orbit->SetEnabled(false);
}

/// Moves towards `target` by at most `step`, and tells whether it is there.
bool MoveTowards(Object& moving, Vec3 target, float step) {
  // A distance of 5 with a step of 1 goes a fifth of the way. When the step covers the rest, the
  // target itself is used, which prevents overshooting and also keeps a distance of zero out of
  // the division.
  const Vec3 from = moving.Position();
  const float left = glm::distance(from, target);
  moving.SetPosition(left <= step ? target : from + (target - from) / left * step);
  return glm::distance(moving.Position(), target) < kArrived;
}

}  // namespace

// Searches in the order of the list, which Assemble fills from base_1 to base_3. The result is an
// empty reference when each base is claimed.
Ref<Cover_KVY2_Point_Base> Cover_KVY2_Bases::GetFirstEmptyBase() const {
  for (const Ref<Cover_KVY2_Point_Base>& base : bases) {
    if (base && base->empty) return base;
  }
  return {};
}

// True when at least one base is free, not when the whole row is.
bool Cover_KVY2_Bases::BasesEmpty() const {
  return bool(GetFirstEmptyBase());
}

// Asked after each landing, right or wrong. One base that is unfilled or wrongly filled holds the
// companion back, and since SetEmpty clears `ready`, taking a planet away and landing it correctly
// again earns the line once more.
void Cover_KVY2_Bases::Ready() {
  const bool all = std::ranges::all_of(
      bases, [](const Ref<Cover_KVY2_Point_Base>& base) { return base && base->ready; });
  if (all) Run(PlayCompanionInTime());
}

void Cover_KVY2_Bases::PlayCompanion() {
  Run(PlayCompanionInTime());
}

Task Cover_KVY2_Bases::PlayCompanionInTime() {
  // The verdict and the companion share one source, and PlayClip replaces its clip, so the wait
  // gives the verdict a second to be heard.
  co_await Seconds(1);
  PlayClip(companion);
}

void Cover_KVY2_Bases::PlayCorrect() {
  PlayClip(correct);
}

void Cover_KVY2_Bases::PlayWrong() {
  PlayClip(wrong);
}

void Cover_KVY2_Bases::PlayClip(const Asset<AudioClip>& clip) {
  if (!audioBase || !clip) return;
  audioBase->clip = clip;
  audioBase->Play();
}

void Cover_KVY2_Point_Base::Evaluate(int option) {
  // The renderer is kept in `r` because SetEmpty uses it later to turn the base white again.
  r = object->Get<Renderer>();
  if (!r) r = object->GetInChildren<Renderer>();
  ready = option == optionCorrect;
  if (r) r->SetMaterial(ready ? bases->green : bases->red);
  if (ready) {
    bases->PlayCorrect();
  } else {
    bases->PlayWrong();
  }
  // Must come after `ready` is set, as the row reads it from this base too.
  bases->Ready();
}

void Cover_KVY2_Point_Base::SetEmpty() {
  empty = true;
  ready = false;
  if (r) r->SetMaterial(bases->white);
}

void Cover_KVY2_Object_To_Move::OnPressClick() {
  // A touch while it flies out would claim a second base and leave the first claimed for good.
  if (FlyingOut()) return;
  if (inOrigin) {
    // With the whole row claimed, the touch does nothing and the planet stays in its orbit.
    if (!bases || !bases->BasesEmpty()) return;
    // Home is the world position at the moment of the touch, so it is taken afresh for each trip.
    // The orbit is then stopped, or the turning pivot would drag the planet off its way.
    origin = object->Position();
    pointBase = bases->GetFirstEmptyBase();
    // Claimed before the flight: a planet touched while this one is in the air gets the next base
    // instead.
    pointBase->empty = false;
    doneExitPointBase = false;
    const Ref<Object> parent = object->Parent();
    StopOrbit(parent);
    // A moon hangs below further pivots that would carry it along, so up to three ancestors are
    // stopped for it.
    if (object->name.find("moon") != std::string::npos && parent) {
      const Ref<Object> grandparent = parent->Parent();
      StopOrbit(grandparent);
      if (grandparent) StopOrbit(grandparent->Parent());
    }
    stop = false;
    return;
  }
  stop = false;
  // Frees the base just once for each trip. On a second touch during the flight home, another
  // planet may already have claimed it, and clearing it again would undo that claim.
  if (pointBase && !doneExitPointBase) {
    pointBase->SetEmpty();
    doneExitPointBase = true;
  }
}

// Two flags give four states: `inOrigin` with `stop` is at home, `inOrigin` alone is flying out,
// `stop` alone is landed, and neither is flying home. `inOrigin` therefore changes only on
// arrival.
void Cover_KVY2_Object_To_Move::Update() {
  if (stop) return;
  const float step = speed * Time::Delta();
  if (inOrigin) {
    if (!pointBase || !pointBase->point) return;
    if (MoveTowards(*object, pointBase->point->Position(), step)) {
      inOrigin = false;
      stop = true;
      pointBase->Evaluate(option);
      pointBase->empty = false;
    }
  } else if (MoveTowards(*object, origin, step)) {
    inOrigin = true;
    stop = true;
  }
}

void Cover_KVY2_Number::OnPressClick() {
  if (!audio) audio = object->Get<AudioSource>();
  // Assemble sets only the sound, so the pop animation is found here on the first touch and kept.
  if (!anim) anim = object->Get<AnimateScalePopUp>();
  if (audio) audio->Play();
  if (anim) anim->TouchAnimateOneTime();
}

// With a fact to tell, successive touches give name, fact, name, name and so on: `onlyOneInfo`
// lets the fact through once. Without one, each touch gives the name.
void Cover_KVY2_Play_Name_Info::OnPressClick() {
  if (!audioSource) return;
  Asset<AudioClip> clip = namePlanet;
  if (!infoPlanet) {
  } else if (!playedName) {
    playedName = true;
  } else if (onlyOneInfo) {
    playedName = false;
  } else {
    clip = infoPlanet;
    playedName = false;
    onlyOneInfo = true;
  }
  audioSource->clip = clip;
  audioSource->Play();
}

void Cover_KVY2_Intro::Start() {
  if (audioIntro) audioIntro->Play();
}

namespace {

struct Planet {
  const char* node;
  int option;
  float radius;
  const char* label;
};

// The option is matched with a base's number from 1 to 3, so the moon's 4 fits no base and turns
// whichever it lands on red. Its null label means that it has no name to say.
constexpr Planet kPlanets[] = {{"planet_mercury", 1, 0.06f, "mercury"},
                               {"planet_venus", 2, 0.08f, "venus"},
                               {"planet_earth", 3, 0.09f, "earth"},
                               {"moon", 4, 0.05f, nullptr}};

constexpr std::pair<const char*, float> kOrbits[] = {
    {"orbit_1", 36}, {"orbit_2", 24}, {"orbit_3", 15}, {"moon_pivot", 90}};

Ref<AudioSource> Voice(Object& target, Asset<AudioClip> clip) {
  AudioSource& source = target.Add<AudioSource>();
  // Nothing may sound just because the scene was built; the behaviours start each clip themselves.
  source.playOnWake = false;
  source.clip = std::move(clip);
  Experience::SetAudioMixer(source, "Experience", "Character");
  return source;
}

/// A line of this scene in the app's language.
Asset<AudioClip> Said(std::string_view name) {
  return Clips::GetAudioClip(fmt::format("Covers/KVY2/{}", name), ClipKind::ALL);
}

void Assemble(Object& root) {
  // The orbits come before the search for the row, so they turn even on a model without bases,
  // where the rest is left out.
  for (const auto& [name, degrees] : kOrbits) {
    if (const Ref<Object> pivot = root.FindDeep(name)) pivot->Add<Rotator>(Vec3(0, degrees, 0));
  }
  const Ref<Object> row = root.FindDeep("bases");
  if (!row) return;
  Cover_KVY2_Bases& bases = row->Add<Cover_KVY2_Bases>();
  bases.audioBase = Voice(*row, LoadBuiltIn<AudioClip>("Sounds/Covers/KVY2/correct"));
  bases.correct = bases.audioBase->clip;
  bases.wrong = LoadBuiltIn<AudioClip>("Sounds/Covers/KVY2/wrong");
  bases.companion = Said("all_done");
  bases.green = Material::Lit(Color::Hex(0x4caf50));
  bases.red = Material::Lit(Color::Hex(0xe53935));
  bases.white = Material::Lit(kWhite);
  for (int k = 1; k <= 3; ++k) {
    const Ref<Object> base = root.FindDeep(fmt::format("base_{}", k));
    if (!base) continue;
    Cover_KVY2_Point_Base& point = base->Add<Cover_KVY2_Point_Base>();
    point.point = base->FindDeep(fmt::format("point_{}", k));
    point.optionCorrect = k;
    point.bases = bases;
    bases.bases.push_back(point);
    if (const Ref<Object> number = root.FindDeep(fmt::format("number_{}", k))) {
      number->Add<BoxCollider>(Vec3(0.12f)).center = {0, 0.05f, 0};
      number->Add<AnimateScalePopUp>();
      Cover_KVY2_Number& pops = number->Add<Cover_KVY2_Number>();
      pops.audio = Voice(*number, Said(fmt::format("number_{}", k)));
    }
  }
  for (const Planet& each : kPlanets) {
    const Ref<Object> planet = root.FindDeep(each.node);
    if (!planet) continue;
    planet->Add<SphereCollider>(each.radius);
    Cover_KVY2_Object_To_Move& moving = planet->Add<Cover_KVY2_Object_To_Move>();
    moving.option = each.option;
    moving.bases = bases;
    // The moon stops here, after it has been given its collider and mover.
    if (!each.label) continue;
    const Ref<Object> label = root.FindDeep(fmt::format("label_{}", each.label));
    if (!label) continue;
    label->Add<BoxCollider>(Vec3(0.12f, 0.24f, 0.06f)).center = {0, 0.12f, 0};
    Cover_KVY2_Play_Name_Info& says = label->Add<Cover_KVY2_Play_Name_Info>();
    says.audioSource = Voice(*label, Said(fmt::format("name_{}", each.label)));
    says.namePlanet = says.audioSource->clip;
    says.infoPlanet = Said(fmt::format("info_{}", each.label));
  }
  Cover_KVY2_Intro& intro = root.Add<Cover_KVY2_Intro>();
  intro.audioIntro = Voice(root, Said("intro"));
}

}  // namespace

void RegisterKvy2Space() {
  Model::Built().Connect([](Object& root, const Model& model) {
    if (model.name.ends_with("cover_kvy2_ar")) Assemble(root);
  });
}

}  // namespace brinko

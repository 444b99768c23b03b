/*
 * Builds a set of a guitar and its case, and lets taps on either drive sound and animation.
 * GetCharacter nests the pieces and puts a Guitar on the body and a Guitar_Case on each half of
 * the case. In Start these climb the same nesting to find their animators and sounds, so a change
 * of depth in one place has to be made in the other. A tap on the case can also send the guitar in
 * or out through its animator.
 */
#include "experiences/catalogue/guitar.h"

#include "content/async_experience_loader.h"
#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "experiences/catalogue/parts_box.h"
#include "experiences/catalogue/word_experience.h"
#include "experiences/catalogue/word_settings.h"
#include "experiences/effects/particles.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/find.h"

namespace brinko {
namespace {

Object& Placed(Object& object, Vec3 position, Vec3 euler, float scale) {
  object.SetLocalPosition(position);
  object.SetLocalEuler(euler);
  object.SetLocalScale(scale);
  return object;
}

}  // namespace

void GuitarExperience::Wake() {
  SetNamedWord("guitar");
}

Ref<Object> GuitarExperience::GetCharacter(const Asset<ObjectTemplate>& /*model*/) {
  const Ref<AsyncExperienceLoader> loader = object->GetInParents<AsyncExperienceLoader>();
  const Asset<ObjectTemplate> guitar =
      loader ? loader->bank.GetAsset<ObjectTemplate>(kGuitar) : nullptr;
  if (!Checked(guitar, "the guitar's model", Need::Required)) return {};
  Object& set = Object::Create("SetGuitar");
  // The guitar lies on the child's left of its case, its face to a camera that looks down, its neck
  // short of the word above it on the tablet.
  Object& aux = Placed(Object::Create("GuitarAux", set), {-0.3f, 0.1f, 0.3f}, {-80, 180, 0}, 0.75f);
  Object& copy = guitar->Instantiate(aux);
  // The body is the first child of the copy's first child. Guitar::Start climbs these same two
  // steps back to reach the copy's SoundsHandler.
  const Ref<Object> holder = copy.ChildCount() > 0 ? Ref<Object>(copy.Child(0)) : nullptr;
  const Ref<Object> body =
      holder && holder->ChildCount() > 0 ? Ref<Object>(holder->Child(0)) : nullptr;
  if (body) {
    body->Add<BoxCollider>(Vec3(1.5f, 2.6f, 0.5f)).center = {0, -1, -0.2f};
    CapsuleCollider& neck = body->Add<CapsuleCollider>();
    neck.center = {0, 1.2f, 0};
    neck.radius = 0.25f;
    neck.height = 3;
    neck.axis = 1;
    body->Add<Guitar>();
  }
  // The loader needs no test here: without one the guitar would be null, and the method would have
  // returned above.
  const Asset<ObjectTemplate> box = loader->bank.GetAsset<ObjectTemplate>(kCase);
  if (!box) return set;
  Object& open = Placed(box->Instantiate(set), {0.22f, 0.02f, 0}, {0, 180, 0}, 0.4f);
  for (const auto& [half, size, center] :
       {std::tuple{"guitar_case_top", Vec3(1, 0.3f, 2), Vec3(0.46f, 0.05f, -0.1f)},
        {"guitar_case_bottom", Vec3(1, 0.3f, 2), Vec3(0, 0.1f, -0.1f)}}) {
    const Ref<Object> part = open.Find(half);
    if (!part) continue;
    part->Add<BoxCollider>(size).center = center;
    // Each half has its own Guitar_Case with its own flags, but both work the one animator on
    // their parent, so either half takes the tap.
    part->Add<Guitar_Case>();
  }
  return set;
}

Ref<Object> GuitarExperience::GetEnvironment(const Asset<ObjectTemplate>& model) {
  if (!model) return {};
  const Stance& stance = word_settings::kMeadow.stance;
  // The scale of 0 lasts only until the next line sets the one of the stance.
  Object& environment = Placed(model->Instantiate(), stance.position, stance.rotation, 0);
  environment.SetLocalScale(stance.scale);
  KeepPropsForTheLift(environment);
  if (const Ref<SoundsHandler> clips = environment.Get<SoundsHandler>())
    SetAudioEnvironmenByClip(environment, clips->GetSound("guitar_environment"));
  return environment;
}

void Guitar::Start() {
  anim = object->GetInParents<Animator>();
  const Ref<Object> holder = object->Parent();
  const Ref<Object> copy = holder ? holder->Parent() : nullptr;
  soundsHandler = copy ? copy->Get<SoundsHandler>() : nullptr;
  SetAudioGuitar();
}

void Guitar::SetAudioGuitar() {
  sounds = AddAudioSources(*object, 8);
  // The sources follow the order of kClips, and the chords and the opening sound are picked by
  // index, so the order matters. Without a handler the clips stay null.
  for (int k = 0; k < 8; ++k)
    sounds[k]->clip = soundsHandler ? soundsHandler->GetSound(kClips[k]) : nullptr;
  SetAudioMixers(sounds, "Experience", "Character");
  // The notes come out of its sound hole: from its neck, on a guitar lying on its case, they rose
  // past the top of the tablet.
  MusicNotes::AddMusicNotes(*object, sounds, {0, -0.4f, 0.3f}, Vec3(0));
  sounds[7]->PlayDelayed(1);
}

void Guitar::SetColor(Color color) {
  const Ref<Renderer> drawn = object->Get<Renderer>();
  if (!drawn) return;
  // At most the first three materials are tinted, and fewer when the renderer has fewer.
  const int count = std::min(3, drawn->MaterialCount());
  for (int index = 0; index < count; ++index)
    Tint(*drawn->GetMaterial(index), color);
}

void Guitar::Update() {
  // The flag stays set until an animator is there, then the sound plays a single time.
  if (!anim || !firstTime) return;
  firstTime = false;
  sounds[num]->Play();
}

void Guitar::OnPress() {
  const int chord = Random::Range(0, 7);
  // The chord of the last tap is silenced so that two never overlap; a negative numOld means that
  // there was none.
  if (numOld >= 0 && sounds[numOld]->IsPlaying()) sounds[numOld]->Stop();
  sounds[chord]->Play();
  num = numOld = chord;
}

void Guitar_Case::Start() {
  const Ref<Object> box = object->Parent();
  anim = box ? box->Get<Animator>() : nullptr;
  // The copy is found by its name in the scene, so renaming the template breaks the link. The case
  // then still opens and closes, but the guitar stays put.
  if (const Ref<Object> guitar = FindObject("guitar_ar(Clone)"))
    animGuitar = guitar->Get<Animator>();
}

void Guitar_Case::Update() {
  if (!anim) return;
  state = anim->CurrentState();
  // Once the opening state has begun, its request is withdrawn, or the animator could open again
  // unasked. The two flags take turns, so each request is withdrawn once per opening or closing.
  if (caseInOpen && state.IsName(kOpen)) {
    caseInOpen = false;
    caseInClose = true;
    anim->SetBool("open", false);
  } else if (caseInClose && state.IsName(kClose)) {
    caseInClose = false;
    caseInOpen = true;
    anim->SetBool("close", false);
  }
}

void Guitar_Case::OnPress() {
  if (!anim) return;
  // This is the state that the last Update stored. In a state other than these and kClose, the tap
  // does nothing.
  if (state.IsName(kOpen) || state.IsName(kOpenStay)) {
    if (animGuitar) {
      const StateInfo guitar = animGuitar->CurrentState();
      // The guitar is sent in only from rest or from outside; in another state it gets no trigger,
      // while the case closes all the same.
      if (guitar.IsName("Guitar State.guitar_idle") || guitar.IsName("Guitar State.guitar_outside"))
        animGuitar->SetTrigger("inside");
    }
    anim->SetBool("close", true);
  }
  if (state.IsName(kClose)) {
    if (animGuitar) animGuitar->SetTrigger("outside");
    anim->SetBool("open", true);
  }
}

}  // namespace brinko

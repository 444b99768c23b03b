/*
 * Builds a playable xylophone and the wand that strikes it. GetCharacter places and equips the
 * model, then Xylophone::Start turns the bars it finds into keys with a trigger, a sound and
 * musical notes. A tap, or the wand's head entering a trigger, reaches Strike, which plays the
 * note and sets the pressed flag. The spring loop reads that flag at every physics step and moves
 * the bar, while the wand follows the pointer once a frame.
 */
#include "experiences/catalogue/xylophone.h"

#include <fmt/format.h>

#include "content/content_lookup.h"
#include "content/sounds_handler.h"
#include "experiences/brinko_generation.h"
#include "experiences/catalogue/parts_box.h"
#include "experiences/catalogue/pointer_drag.h"
#include "experiences/effects/particles.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr char kFrame[] = "xylophone";
constexpr char kWand[] = "xylophone_wand";

}  // namespace

void XylophoneExperience::Wake() {
  SetNamedWord("xylophone");
}

Ref<Object> XylophoneExperience::GetCharacter(const Asset<ObjectTemplate>& model) {
  if (!Checked(model, "the model of the xylophone", Need::Required)) return {};
  Object& character = model->Instantiate();
  // A page lifts it nearer the camera, where it would run past a phone's sides.
  const bool lifted = BrinkoGeneration::Lift(true) > 0;
  character.SetLocalScale(lifted ? 0.34f : 0.5f);
  character.SetLocalPosition({-0.08f, 0, 0});
  character.SetLocalEuler(Vec3(0));
  character.Add<Xylophone>();
  // The wand strikes the bars' trigger volumes with a sphere round its head.
  if (const Ref<Object> wand = character.FindDeep(kWand)) {
    wand->Add<XylophoneWand>();
    SphereCollider& head = wand->Add<SphereCollider>(0.2f);
    head.center = {0, 0.46f, 0};
    head.isTrigger = true;
    Rigidbody& body = wand->Add<Rigidbody>();
    // FollowPointer places the wand, so physics must neither pull it down nor push it.
    body.isKinematic = true;
    body.useGravity = false;
  }
  return character;
}

Ref<Object> XylophoneExperience::GetEnvironment(const Asset<ObjectTemplate>& model) {
  if (!model) return {};
  Object& environment = model->Instantiate();
  environment.SetLocalPosition({-0.011f, -0.659f, 0.024f});
  environment.SetLocalScale(0.234f);
  return environment;
}

void Xylophone::SetDictionaryNotes() {
  notes = {{1, "DO"},  {2, "RE"}, {3, "MI"}, {4, "FA"},
           {5, "SOL"}, {6, "LA"}, {7, "SI"}, {8, "DO_Minus"}};
}

void Xylophone::Start() {
  soundsHandler = object->Get<SoundsHandler>();
  SetDictionaryNotes();
  const Ref<Object> frame = object->Find(kFrame);
  if (!frame) return;
  // Numbering starts at 1 to match both the part names and the keys of notes. A bar missing from
  // the model is skipped without shifting the numbers of the others.
  for (int i = 1; i <= kBars; ++i) {
    const Ref<Object> bar = frame->Find(fmt::format("xylophone_bar_0{}", i));
    if (!bar) continue;
    AddXylophoneComponents(*bar);
    AddXylophoneKeySound(*bar, i);
  }
}

// A collider that the bar already carries is kept as it is. The key has to be added here because
// AddXylophoneKeySound dereferences it straight afterwards.
void Xylophone::AddXylophoneComponents(Object& bar) {
  // A trigger the size of the bar, which the wand's head may enter.
  if (!bar.Get<Collider>()) AddBoxAroundParts(bar).isTrigger = true;
  bar.Add<XylophoneKey>();
}

void Xylophone::AddXylophoneKeySound(Object& bar, int i) {
  XylophoneKey& key = *bar.Get<XylophoneKey>();
  AddAudioSources(bar, 1);
  key.sounds = bar.GetAll<AudioSource>();
  // A note that the list lacks leaves its bar silent; the spring still moves.
  if (soundsHandler) key.sounds.front()->clip = soundsHandler->GetSound(notes[i]);
  MusicNotes::AddMusicNotes(bar, key.sounds, {xPosNote, 1.1f, 0}, Vec3(0));
  // Each bar that is found moves the next one's notes along x: 0, 0.3, 0.6 and so on.
  xPosNote += 0.3f;
}

void XylophoneKey::Start() {
  sounds = object->GetAll<AudioSource>();
  sp = object->LocalPosition();
  P = sp.y;
  Run(Spring());
}

void XylophoneKey::Strike() {
  pressed = true;
  if (sounds.empty() || !sounds.front()) return;
  AudioSource& note = *sounds.front();
  note.Stop();
  note.Play();
}

void XylophoneKey::OnTriggerEnter(Collider& other) {
  if (other.object->Get<XylophoneWand>()) Strike();
}

void XylophoneKey::OnTriggerExit(Collider& other) {
  if (other.object->Get<XylophoneWand>()) pressed = false;
}

// While pressed, a gain of 1 puts the bar on its target, 0.02 below rest, in one step. Released
// from a standstill there, it covers 0.4 of the gap and stands 0.012 below. Then 0.9 of its speed
// carries over, so it passes about 0.003 below and next about 0.003 above rest before settling.
void XylophoneKey::Step(float dt) {
  const float height = object->LocalPosition().y;
  v *= 1 - Kd;
  P = height + v * dt;
  const float target = pressed ? sp.y - key_h : sp.y;
  const float gain = pressed ? KsP : Ks;
  P += (target - P) * gain;
  v = (P - height) / dt;
  object->SetLocalPosition({sp.x, P, sp.z});
}

Task XylophoneKey::Spring() {
  while (true) {
    co_await PhysicsStep();
    Step(Time::kPhysicsStep);
  }
}

Vec3 XylophoneWand::projectPointer(const Camera& c) const {
  return PointerInCameraPlane(c, *object);
}

void XylophoneWand::Update() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  FollowPointer(*object, projectPointer(*camera), drag, lp, max_distance);
}

}  // namespace brinko

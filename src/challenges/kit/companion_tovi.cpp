/*
 * Builds the mascot from a model and turns requests for gestures into animator triggers. Each way
 * of making it ends in `Equip`, which finds the model's nodes by name and gives the voice and the
 * lips one audio source. The gestures all pass through `Animate`, and `Update` reads back from the
 * animator whether one is playing. `objectToShow` follows what is in the hand, so that
 * `AnimateIdle` can remove it.
 */
#include "challenges/kit/companion_tovi.h"

#include "content/experience.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/tween.h"
#include "shell/speak.h"
#include "theme/view_3d.h"

namespace brinko {
namespace {

// With room for a jump and for the raised hand.
constexpr float kViewHeight = 3.1f;
constexpr Vec3 kViewCenter{0, 1.4f, 0};

}  // namespace

Companion_Tovi& Companion_Tovi::AddTo(Object& parent) {
  return AddTo(parent, *Resources::Load<Model>("Prefabs/Companions/companion_tovi"));
}

Companion_Tovi& Companion_Tovi::AddTo(Object& parent, const Model& model) {
  const BuildScope building;
  Object& root = parent.AddChild("companion_tovi");
  model.BuildInto(root);
  return Equip(root);
}

Companion_Tovi& Companion_Tovi::Equip(Object& root) {
  Companion_Tovi& tovi = root.Add<Companion_Tovi>();
  tovi.m_animator = root.GetInChildren<Animator>();
  tovi.toviHand = root.FindDeep("toviHand");
  tovi.shadow = root.FindDeep("shadow");
  tovi.audioTovi = root.Add<AudioSource>();
  Experience::SetAudioMixer(*tovi.audioTovi, "Challenges", "Character");

  Speak& speak = root.Add<Speak>();
  // The model must have a node "mouth", which is used at once, while the hand and the shadow are
  // only stored.
  speak.rendererCompanion = root.FindDeep("mouth")->Get<MeshRenderer>();
  speak.audioToSpeak = tovi.audioTovi;
  return tovi;
}

Companion_Tovi& Companion_Tovi::AddView(Object& parent, const theme::Place& place) {
  theme::View3D& view = theme::AddView3D(parent, "ToviView", place);
  Camera& camera = view.GetCamera();
  // The visible height grows in proportion to the distance, so one measurement at 1 is enough:
  // with 1.24 visible there, the camera stands 3.1 / 1.24 = 2.5 away.
  const float distance = kViewHeight / camera.ViewSizeAt(1).y;
  camera.object->SetLocalPosition(kViewCenter - camera.object->Forward() * distance);
  return AddTo(view.Stage());
}

void Companion_Tovi::Start() {
  AnimateIdle();
}

void Companion_Tovi::Update() {
  animating = !m_animator->IsInState("idle_1") && !m_animator->IsInState("idle_2");
}

// The default variant of -1 reaches the animator as 0.
void Companion_Tovi::Animate(std::string_view trigger, int id) {
  // The model alternates between its two idles by itself.
  m_animator->SetInteger("id", std::max(id, 0));
  // A request that no state has taken must not fire later.
  for (const std::string_view waiting :
       {"idle", "talking", "congrats", "right_answer", "wrong_answer", "showing_object"}) {
    m_animator->ResetTrigger(waiting);
  }
  // Set after the loop, which would otherwise clear this request along with the old ones.
  m_animator->SetTrigger(trigger);
}

void Companion_Tovi::AnimateIdle(int animationId) {
  Animate("idle", animationId);
  if (objectToShow) objectToShow->Destroy();
}

void Companion_Tovi::AnimateCongratsRandom() {
  Animate(Random::Range(0, 100) < 51 ? "right_answer" : "congrats", 0);
}

void Companion_Tovi::AnimateTalk(float talkingTime, int animationId) {
  Animate("talking", animationId);
  // Not `AnimateIdle`, which would also take away the thing in the hand.
  After(talkingTime, [this] { Animate("idle", 0); });
}

void Companion_Tovi::AnimateTalk(const Asset<AudioClip>& audioTalk, int animationId) {
  AnimateTalk(audioTalk ? audioTalk->Length() : 1, animationId);
  if (audioTalk) object->Get<Speak>()->PlayVoiceSeq(audioTalk);
}

void Companion_Tovi::AnimateShowObject(Asset<ObjectTemplate> thing, bool adjustToAnimation) {
  if (thing && adjustToAnimation) {
    Run(ShowObject(thing));
  } else if (thing) {
    // `objectToShow` follows one thing only; without this the earlier one would stay in the hand.
    if (objectToShow) objectToShow->Destroy();
    objectToShow = thing->Instantiate(toviHand);
  }
  Animate("showing_object", 0);
}

void Companion_Tovi::HoldReady(const Asset<ObjectTemplate>& thing) {
  if (!thing) return;
  if (!heldReady) {
    heldReady = object->AddChild("Held Ready");
    heldReady->SetActive(false);
  }
  thing->Instantiate(heldReady);
}

// Takes the asset by value, so that the coroutine still has its own handle after the wait.
Task Companion_Tovi::ShowObject(Asset<ObjectTemplate> thing) {
  co_await Seconds(2.7f);
  Object& shown = thing->Instantiate(toviHand);
  objectToShow = shown;
  shown.SetLocalScale(0);
  shown.SetLocalEuler(objectToShowRotation);
  Tween::Scale(shown, Vec3(1), 0.5f).Easing(Ease::OutBounce);
  Tween::Scale(shown, Vec3(0), 0.5f).Delay(1.7f).Easing(Ease::OutSine);
  // Just after the shrinking ends, at 1.7 + 0.5 = 2.2 s; counted from the request, the thing is
  // gone after about 2.7 + 2.3 = 5 s.
  shown.DestroyAfter(2.3f);
}

}  // namespace brinko

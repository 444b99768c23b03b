#include "experiences/catalogue/magic_hat.h"

#include <fmt/format.h>

#include "challenges/widgets/motion/movers.h"
#include "content/async_experience_loader.h"
#include "content/sounds_handler.h"
#include "content/word_assets.h"
#include "experiences/catalogue/parts_box.h"
#include "experiences/catalogue/pointer_drag.h"
#include "experiences/effects/particles.h"
#include "experiences/sight_words/sight_word_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

constexpr const char* kBankObjects[] = {"/Objects/elephant", "/Objects/flower", "/Objects/jaguar",
                                        "/Objects/airplane"};
constexpr const char* kLetters[] = {"letter_a", "letter_b", "letter_c"};
/// The scale that each thing is given before it is sized, by its place in `objects`.
constexpr float kScales[] = {1, 1.5f, 1.2f, 1.2f, 3.5f, 3.5f, 3.5f};
constexpr int kAirplane = 3;

/// The distance from the object's origin to the far side of what it draws, in the world.
float Reach(Object& thing) {
  float reach = 0;
  for (const Ref<Renderer>& drawn : thing.GetAllInChildren<Renderer>()) {
    const Bounds bounds = drawn->WorldBounds();
    const Vec3 size = bounds.Size();
    reach = std::max(reach, glm::distance(thing.Position(), bounds.Center()) +
                                std::max({size.x, size.y, size.z}));
  }
  return reach;
}

}  // namespace

void MagicHat::Start() {
  const Ref<AsyncExperienceLoader> loader = object->GetInParents<AsyncExperienceLoader>();
  if (loader) {
    for (const char* name : kBankObjects)
      objects.push_back(loader->bank.GetAsset<ObjectTemplate>(name));
    for (const char* letter : kLetters)
      objects.push_back(WordAssets::GetLetterPrefab(letter));
  }
  SetAudioMagic();
}

void MagicHat::SetAudioMagic() {
  const Ref<Object> parent = object->Parent();
  soundsHandler = parent ? parent->GetInParents<SoundsHandler>() : nullptr;
  sounds = AddAudioSources(*object, 4);
  for (int i = 0; i < 4; ++i) {
    sounds[i]->clip =
        soundsHandler ? soundsHandler->GetSound(fmt::format("magic_effect_{}", i + 1)) : nullptr;
  }
  SetAudioMixers(sounds, "Experience", "Character");
}

void MagicHat::OnTriggerEnter(Collider& other) {
  if (other.object->Get<WandTail>()) Burst();
}

void MagicHat::Burst() {
  if (expl) expl->Play();
  to_emit = emission_count;
  effectToPlay = Random::Range(0, 4);
  AudioSource& effect = *sounds.at(effectToPlay);
  if (!effect.IsPlaying()) effect.Play();
}

void MagicHat::Update() {
  if (objects.empty()) return;
  next_emit += Time::Delta() * emission_rate;
  int count = static_cast<int>(next_emit);
  next_emit -= static_cast<float>(count);
  for (; to_emit > 0 && count > 0; --count, --to_emit)
    Emit();
}

void MagicHat::Emit() {
  const int index = Random::Range(0, Count(objects));
  const Asset<ObjectTemplate>& drawn = objects[index];
  if (!drawn) return;
  // What each thing needs is done to its copy: the templates are shared with the scenes that
  // show these words, and must stay as they are.
  Object& copy = drawn->Instantiate(*object);
  copy.SetLocalScale(kScales[index]);
  for (const Ref<SightWordController>& words : copy.GetAllInChildren<SightWordController>())
    words->SetEnabled(false);
  if (index == kAirplane) {
    if (const Ref<Animator> animator = copy.GetInChildren<Animator>()) animator->SetEnabled(false);
  }
  // A face is too small for the world's gravity to be anything but a sudden drop.
  copy.GetOrAdd<Rigidbody>().useGravity = false;
  MagicObject& thrown = copy.Add<MagicObject>();
  thrown.cone_dir = object->Up();
  thrown.cone_aperture = cone_aperture;
  thrown.force = force;
  thrown.lifetime = lifetime;
  copy.SetPosition(object->Position());
  // Every thing comes out as large as the others, whatever its own size and scale.
  if (const float reach = Reach(copy); reach > 0)
    copy.SetLocalScale(copy.LocalScale() * (objects_size / reach));
}

Vec3 Wand::projectPointer(const Camera* c) const {
  return c ? PointerInCameraPlane(*c, *object) : Vec3(0);
}

void Wand::Update() {
  const Ref<Camera> camera = Camera::Main();
  FollowPointer(*object, projectPointer(camera.Get()), drag, lp, max_distance);
}

Object& AddMagicHat(Object& character, const BehaviourRules& /*rules*/) {
  const Ref<Object> hat = character.FindDeep("hat");
  if (!hat) return character;
  AddBoxAroundParts(*hat).isTrigger = true;
  MagicHat& magic = hat->Add<MagicHat>();
  // In the world a face is 60 units wide: things come out towards the child, growing to half a
  // face.
  magic.force = 20;
  magic.objects_size = 36;
  magic.expl = AddSparkleBurst(*hat);
  magic.expl->playOnEnable = false;
  magic.expl->object->SetLocalPosition({0, 0.6f, 0});
  if (const Ref<Object> wand = character.FindDeep("magic_wand")) {
    wand->Add<Wand>().max_distance = 1.2f;
    if (const Ref<Object> tip = wand->FindDeep("wand_tail")) {
      tip->Add<WandTail>();
      tip->Add<SphereCollider>(0.12f).isTrigger = true;
      Rigidbody& body = tip->Add<Rigidbody>();
      body.isKinematic = true;
      body.useGravity = false;
    }
  }
  return *hat;
}

}  // namespace brinko

/*
 * Makes each fruit of a bowl answer taps by itself. AddFruits gives every fruit node it finds a
 * clip name, an audio source and a collider; OnPress then plays the clip and makes the fruit hop.
 */
#include "experiences/catalogue/fruit_bowl.h"

#include "content/experience.h"
#include "content/sounds_handler.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/tween.h"

namespace brinko {
namespace {

constexpr float kHop = 0.08f;

struct Fruit {
  const char* node;
  /// Its middle, above the node's origin.
  float middle;
};

constexpr Fruit kFruits[] = {
    {"apple", 0}, {"grapes", 0.16f}, {"banana", 0.06f}, {"orange", 0}, {"pear", 0.1f}};

}  // namespace

void FruitsTouch::OnPress() {
  // The clip is looked up at the first tap and kept. If none is found, the tap ends without sound
  // or hop, and the next one tries again.
  if (!clip) {
    const Ref<SoundsHandler> handler =
        object->Parent() ? object->Parent()->GetInParents<SoundsHandler>() : nullptr;
    if (handler) {
      clip = handler->GetSound(nameClip);
    } else {
      LogError("<experience> - SoundHandler NULL");
    }
  }
  if (!clip || !audioSource) return;
  audioSource->clip = clip;
  audioSource->Play();
  // It hops in the bowl as it sounds.
  const Vec3 rest = object->LocalPosition();
  // A tap during a hop only restarts the sound. Otherwise a fruit caught 0.05 up would take that
  // height as its rest and stay there.
  if (!Tween::IsTweening(object))
    Tween::MoveLocal(object, rest + Vec3(0, kHop, 0), 0.15f).PingPong(1);
}

Object& AddFruits(Object& character, const BehaviourRules& rules) {
  character.Add<WordBehaviour>(rules);
  for (const Fruit& fruit : kFruits) {
    const Ref<Object> node = character.FindDeep(fmt::format("fruit_{}", fruit.node));
    if (!node) continue;
    FruitsTouch& touch = node->Add<FruitsTouch>();
    touch.nameClip = fmt::format("fruit_s_{}", fruit.node);
    touch.audioSource = Experience::AddAudioSources(*node, 1).front();
    Experience::SetAudioMixer(*touch.audioSource, "Experience", "Character");
    node->Add<SphereCollider>(0.17f).center = {0, fruit.middle, 0};
  }
  return character;
}

}  // namespace brinko

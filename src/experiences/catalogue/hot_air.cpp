#include "experiences/catalogue/hot_air.h"

#include <utility>

#include "content/sounds_handler.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"

namespace brinko {

void HotAir::Start() {
  if (object->ChildCount() > 0) anim = object->Child(0).Get<Animator>();
  soundsHandler = object->GetInChildren<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

void HotAir::OnPress() {
  Play(fmt::format("balloon_touch_{}", Random::Range(1, 4)));
  ab = object->GetOrAdd<MoveObjectAB>();
  // Later taps only roar: the flight once begun is neither restarted nor turned.
  if (!std::exchange(oneTime, false)) return;
  ab->SetPosition(object->LocalPosition(), kAway, kSpeed, false, true);
  ab->run = true;
}

void RegisterHotAir() {
  Model::Built().Connect([](Object& root, const Model& model) {
    if (model.name != "hot_air") return;
    root.Add<HotAir>();
    // Round the envelope, which is most of what is seen of it.
    root.Add<SphereCollider>(2.3f).center = {0, 4.6f, 0};
  });
}

}  // namespace brinko

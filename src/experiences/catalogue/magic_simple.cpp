/*
 * Hooks into model building to give the star wand its sparkles, tap sphere and behaviour, whose
 * tap then plays a sound at once and runs the sparkles as a timed task.
 */
#include "experiences/catalogue/magic_simple.h"

#include <fmt/format.h>

#include "content/sounds_handler.h"
#include "experiences/effects/particles.h"
#include "platform/base/random.h"
#include "platform/model/model.h"
#include "platform/physics/collider.h"

namespace brinko {

void MagicSimple::Start() {
  soundsHandler = object->Get<SoundsHandler>();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
  // An object with fewer than two children leaves ps empty, and a tap then only plays its sound.
  if (object->ChildCount() > 1) ps = object->Child(1).Get<ParticleSystem>();
}

void MagicSimple::OnPress() {
  // The upper bound is not drawn, so the number runs from 1 to 4.
  Play(fmt::format("magic_effect_{}", Random::Range(1, 5)));
  Run(Sparkle());
}

Task MagicSimple::Sparkle() {
  if (ps) ps->Play();
  co_await Seconds(3);
  if (ps) ps->Stop();
}

void RegisterMagicSimple() {
  Model::Built().Connect([](Object& root, const Model& model) {
    if (model.name != "Magic_Wand") return;
    // Its sparkles are its second child, after the model.
    AddRainbowTrail(root).object->SetLocalPosition({0, 0.9f, 0});
    root.Add<SphereCollider>(0.3f).center = {0, 0.75f, 0};
    root.Add<MagicSimple>();
  });
}

}  // namespace brinko

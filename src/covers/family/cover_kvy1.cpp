#include "covers/family/cover_kvy1.h"

#include <algorithm>

#include "content/content_lookup.h"
#include "covers/family/cover_scene.h"
#include "experiences/word_behaviours.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace brinko {

using namespace cover_scene;

Ref<Object> Cover_KVY1::GetEnvironment(const Asset<ObjectTemplate>& /*model*/) {
  const Ref<Object> ground = FromBank(*this, kGround);
  if (!ground) return {};
  // Its tank of water stands within the screen's sides, on the tablet as on the phone.
  ground->SetLocalScale(0.1f);
  ground->SetLocalPosition({0, -1, 0});
  ground->SetLocalEuler({0, 180, 0});
  SetAudioEnvironment(*ground, "Cube 4/Turtle/Turtle_Environment");
  // The ambient loop first, then the two splashes of the water.
  sounds = AddAudioSources(*ground, 2);
  sounds[1]->clip = LoadBuiltIn<AudioClip>("Sounds/Cube 1/Dolphin/Splash_1");
  sounds[2]->clip = LoadBuiltIn<AudioClip>("Sounds/Cube 1/Dolphin/Splash_2");
  SetAudioMixer(*sounds[1], "Experience", "Character");
  SetAudioMixer(*sounds[2], "Experience", "Character");
  return ground;
}

Ref<Object> Cover_KVY1::GetCharacter(const Asset<ObjectTemplate>& /*model*/) {
  const Ref<Object> turtle = FromBank(*this, kTurtle);
  if (!turtle) return {};
  turtle->SetLocalScale(0.5f);
  turtle->SetLocalPosition({0.012f, -0.77f, -0.363f});
  turtle->SetLocalEuler({0, 180, 0});
  const Ref<Object> joint = turtle->FindDeep("COG_joint");
  if (!joint) return turtle;
  SphereCollider& body = joint->Add<SphereCollider>();
  body.radius = 0.3f;
  body.center = Vec3(0);
  // It answers as the turtle of the catalogue does, on the joint that carries its collider.
  WordBehaviours::AddTo("turtle_ar", *turtle);
  return turtle;
}

}  // namespace brinko

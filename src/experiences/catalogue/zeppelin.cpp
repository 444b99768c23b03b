/*
 * Sets up the zeppelin's ambience, its tap volume and the lights on its screens. AddZeppelin gives
 * a ZeppelinScreen to each part whose name starts with "screen"; that component puts the shader on
 * its material at Start and then feeds it a step count every frame.
 */
#include "experiences/catalogue/zeppelin.h"

#include <cmath>

#include "content/sounds_handler.h"
#include "experiences/catalogue/word_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

/// Rows of coloured lights that run along the screen by one place at each step.
constexpr std::string_view kRunningLights = R"(
uniform float _Offset;
vec4 Surface(vec4 paint) {
  vec2 at = vec2(localPosition.z / 0.46 + 0.5, localPosition.y / 0.13 + 0.5) * vec2(12.0, 3.0);
  vec2 cell = floor(at);
  float lit = mod(cell.x + cell.y * 2.0 - _Offset, 4.0) < 1.5 ? 1.0 : 0.15;
  float dot = smoothstep(0.42, 0.32, length(fract(at) - 0.5));
  vec3 hues[4] = vec3[4](vec3(1.0, 0.35, 0.4), vec3(1.0, 0.8, 0.2), vec3(0.45, 0.9, 0.5),
                         vec3(0.45, 0.75, 1.0));
  vec3 light = hues[int(mod(cell.x - _Offset, 4.0))];
  return vec4(mix(paint.rgb, light * lit, dot), 1.0);
}
)";

}  // namespace

void ZeppelinScreen::Start() {
  const Ref<Renderer> drawn = object->GetInChildren<Renderer>();
  if (!drawn) return;
  mat = drawn->GetMaterial();
  mat->surface = kRunningLights;
  // The shader's colours show as they are, whatever the scene's lighting.
  mat->lit = false;
}

void ZeppelinScreen::Update() {
  v += vel * Time::Delta();
  // Flooring makes the lights jump from place to place instead of sliding: at 3 steps a second, v
  // is 1.5 after half a second and the offset is 1.
  if (mat) mat->SetFloat("_Offset", std::floor(v));
}

Object& AddZeppelin(Object& character, const BehaviourRules& rules) {
  WordBehaviour& behaviour = character.Add<WordBehaviour>(rules);
  // Without a SoundsHandler in the model, this ambience is left out.
  if (const Ref<SoundsHandler> clips = character.GetInChildren<SoundsHandler>())
    behaviour.SetAudioEnvironmenByClip(character, clips->GetSound("zeppelin_environment"));
  // The whole length of the airship answers a tap.
  CapsuleCollider& hull = character.Add<CapsuleCollider>();
  hull.radius = 0.3f;
  hull.height = 2;
  hull.axis = 2;
  for (Object* part : character.Subtree()) {
    if (part->name.starts_with("screen")) part->Add<ZeppelinScreen>();
  }
  return character;
}

}  // namespace brinko

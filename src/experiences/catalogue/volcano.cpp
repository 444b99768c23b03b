/*
 * Runs a volcano whose taps alternate between an eruption and a lava stream. OnClick only sets the
 * starting values; Update then carries both effects forward on separate timers, so an eruption may
 * begin while lava still flows. The stream's stage is read from cut, solif and alf: flowing,
 * turning to rock, fading, gone. Start must run before the first tap, because it fills the sounds
 * and the list of stream materials.
 */
#include "experiences/catalogue/volcano.h"

#include <algorithm>

#include "content/sounds_handler.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "experiences/effects/particles.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace brinko {
namespace {

/// A stream shows from its start, in the crater, down to `_Cut`, which runs from 0 to 1.3 along it,
/// in two colours that ripple down it.
constexpr std::string_view kLava = R"(
uniform float _Cut;
uniform vec4 _A;
uniform vec4 _B;
vec4 Surface(vec4 paint) {
  float along = clamp(-localPosition.y / 0.44, 0.0, 1.0) * 1.3;
  if (along > _Cut) return vec4(0.0);
  float ripple = 0.5 + 0.5 * sin(along * 20.0 - _Cut * 14.0);
  return vec4(mix(_A.rgb, _B.rgb, ripple), paint.a);
}
)";

// The alpha is fixed at 1 because a stream fades through the alpha of _Color, not through these
// colours.
Color Blend(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          1};
}

}  // namespace

void Volcano::Start() {
  soundsHandler = object->GetInParents<SoundsHandler>();
  sounds = AddAudioSources(*object, 4);
  for (int k = 0; k < 3; ++k)
    sounds[k]->clip = soundsHandler
                          ? soundsHandler->GetSound(fmt::format("volcano_eruption_{}", k + 1))
                          : nullptr;
  sounds[3]->clip = soundsHandler ? soundsHandler->GetSound("volcano_lava") : nullptr;
  SetAudioMixers(sounds, "Experience", "Character");
  if (const Ref<Object> lava = object->FindDeep("Lava")) {
    for (Object* stream : lava->Children()) {
      const Ref<Renderer> drawn = stream->GetInChildren<Renderer>();
      if (!drawn) continue;
      Asset<Material> material = drawn->GetMaterial();
      material->surface = kLava;
      material->lit = false;
      material->blend = BlendMode::Fade;
      material->renderQueue = 2999;
      lava_mat.push_back(material);
    }
  }
  // With alf at 0 no stream shows, and Update cannot advance cut until a tap sets alf to 1.
  cut = alf = remain = 0;
  for (const Asset<Material>& material : lava_mat) {
    material->SetFloat("_Cut", 0);
    material->SetColor("_Color", Color(1, 1, 1, 0));
  }
  if (explosion_ps) explosion_ps->Stop();
}

void Volcano::OnClick() {
  if (!do_lava) {
    // remain counts down the current eruption, and a tap during it leaves the turn unchanged.
    if (remain > 0) return;
    do_lava = true;
    if (explosion_ps) explosion_ps->Play();
    sounds[Random::Range(0, 3)]->Play();
    remain = em_time;
    return;
  }
  // The last stream must have faded fully before another starts, since cut, alf and solif serve
  // them all. The check for an empty list also protects the modulo below from dividing by zero.
  if (alf > 0 || lava_mat.empty()) return;
  solif = 0;
  cut = 0;
  alf = 1;
  // The index moves on before the stream is used: with three streams the order is 1, 2, 0.
  lava_id = (lava_id + 1) % static_cast<int>(lava_mat.size());
  sounds[3]->Play();
  do_lava = false;
  steam_vol = 0;
}

void Volcano::Paint(Color a, Color b) {
  lava_mat[lava_id]->SetColor("_A", a);
  lava_mat[lava_id]->SetColor("_B", b);
}

void Volcano::Update() {
  const float dt = Time::Delta();
  if (!lava_mat.empty()) {
    // By default a stream needs 13 seconds to reach 1.3. As it turns to rock its speed falls to
    // zero over the first half of that time: at solif 0.25 it is halved, at 0.5 it stops.
    cut += fall_vel * dt * alf * (1 - std::min(1.0f, 2 * solif / solificication_time));
    Paint(lava_a, lava_b);
    if (cut >= lava_cut_end) {
      if (solif < solificication_time) {
        solif = std::min(solificication_time, solif + dt);
        const float t = std::min(1.0f, 2 * solif / solificication_time);
        Paint(Blend(lava_a, rock_a, t), Blend(lava_b, rock_b, t));
      } else {
        Paint(rock_a, rock_b);
        // Fading from 1 at 0.2 a second takes five seconds. The steam's volume follows alf, so it
        // is already silent when the source stops on a later frame.
        if (alf > 0) {
          alf = std::max(0.0f, alf - dt * lava_fade_speed);
        } else if (steam_sound) {
          steam_sound->Stop();
        }
        if (steam_ps && steam_ps->IsEmitting()) steam_ps->Stop();
        if (steam_sound) steam_sound->volume = alf * steam_sound_volume;
      }
    } else if (cut > 1) {
      // Steam starts once, ten seconds into the flow by default, and its sound swells over about
      // two seconds.
      if (steam_ps && !steam_ps->IsEmitting()) {
        steam_ps->Play();
        if (steam_sound) steam_sound->Play();
      }
      if (steam_vol < 1) steam_vol += dt * steam_sound_speed;
      if (steam_sound) steam_sound->volume = steam_vol * steam_sound_volume;
    }
    lava_mat[lava_id]->SetFloat("_Cut", cut);
    lava_mat[lava_id]->SetColor("_Color", Color(1, 1, 1, alf));
  }
  // Letting remain drop below zero ends this block until the next eruption sets it again.
  if (remain >= 0) {
    remain -= dt;
    if (remain <= 0 && explosion_ps) explosion_ps->Stop();
  }
}

Object& AddVolcano(Object& character, const BehaviourRules& /*rules*/) {
  Volcano& volcano = character.Add<Volcano>();
  if (const Ref<Object> crater = character.FindDeep("explosion_ps")) {
    volcano.explosion_ps = AddEmbers(*crater);
  }
  if (const Ref<Object> foot = character.FindDeep("steam_ps")) {
    volcano.steam_ps = AddSteam(*foot);
    volcano.steam_sound = volcano.steam_ps->object->Add<AudioSource>();
    volcano.steam_sound->playOnWake = false;
    volcano.steam_sound->loop = true;
    if (const Ref<SoundsHandler> clips = character.GetInChildren<SoundsHandler>())
      volcano.steam_sound->clip = clips->GetSound("volcano_steam");
    Experience::SetAudioMixer(*volcano.steam_sound, "Experience", "Character");
  }
  return character;
}

}  // namespace brinko

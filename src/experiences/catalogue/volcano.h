#pragma once

#include <vector>

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/handlers.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"

namespace brinko {

/// A volcano whose taps take turns: an eruption from its crater, then a stream of lava that flows
/// down one of its sides, steams, turns to rock and fades.
class Volcano final : public Experience, public PressHandler {
 public:
  /// The seconds that an eruption lasts; the next one waits for it.
  float em_time = 7;
  /// How fast a stream runs down, in lengths a second.
  float fall_vel = 0.1f;
  /// Where a stream ends.
  float lava_cut_end = 1.3f;
  /// A stream that has reached its end is rock this many seconds later.
  float solificication_time = 1;
  float lava_fade_speed = 0.2f;
  float steam_sound_speed = 0.5f;
  float steam_sound_volume = 0.5f;
  Color lava_a = Color::Hex(0xFF5A00);
  Color lava_b = Color::Hex(0xFFD23F);
  Color rock_a = Color::Hex(0x4A3B33);
  Color rock_b = Color::Hex(0x7A6A60);

  /// The materials of the streams, one of which flows at a time.
  std::vector<Asset<Material>> lava_mat;
  int lava_id = 0;
  bool do_lava = false;
  /// How far the stream has flowed, its alpha, and its seconds of turning to rock.
  float cut = 0;
  float alf = 0;
  float solif = 0;
  float remain = 0;
  float steam_vol = 0;
  Ref<ParticleSystem> explosion_ps;
  Ref<ParticleSystem> steam_ps;
  Ref<AudioSource> steam_sound;

  void OnClick();
  void Start() override;
  void Update() override;
  void OnPress() override { OnClick(); }

 private:
  void Paint(Color a, Color b);
};

/// Gives the volcano its behaviour, its fire and its steam.
Object& AddVolcano(Object& character, const BehaviourRules& rules);

}  // namespace brinko

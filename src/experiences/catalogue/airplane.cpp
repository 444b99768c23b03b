/*
 * Drives a toy plane by its animator's state: a tap in the idle state raises the `flight`
 * parameter, and one in the flight state spins the inner node. `Update` watches for the flight
 * state to lower that parameter again, and `AddAirplane` supplies the node to spin.
 */
#include "experiences/catalogue/airplane.h"

#include "ar/brinko_ar_controller.h"
#include "content/sounds_handler.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/tween.h"

namespace brinko {
namespace {

constexpr float kRollSeconds = 1.2f;

}  // namespace

void Airplane::Start() {
  anim = object->GetInChildren<Animator>();
  soundsHandler = object->GetInChildren<SoundsHandler>();
  const bool inChallenge = BrinkoARController::Shared().arInChallenge;
  sounds = AddAudioSources(*object, inChallenge ? 3 : 2);
  SetAudioMixers(sounds, "Experience", "Character");
  // Inside an activity there is no town to carry the engine's hum.
  if (inChallenge && soundsHandler) {
    // The third source exists only in an activity, so this index relies on the check above.
    AudioSource& hum = *sounds[2];
    hum.clip = soundsHandler->GetSound("airplane_idle");
    hum.loop = true;
    hum.volume = 0.25f;
    hum.Play();
  }
}

void Airplane::Update() {
  if (!anim) return;
  if (anim->IsInState(kFlight) && firstFlightInSky) {
    // Lowered only once the flight has begun; left up, it could send the plane off again after
    // landing.
    anim->SetBool("flight", false);
    firstFlightInSky = false;
  }
}

void Airplane::OnPress() {
  if (!anim) return;
  if (anim->IsInState(kIdle)) {
    anim->SetBool("flight", true);
    Play("airplane_flight");
    firstFlightInSky = true;
  } else if (anim->IsInState(kFlight) && !firstAirplaneTurn && plane) {
    // Stays up for the 1.2 seconds of the spin, so further taps in the air cannot stack rolls.
    firstAirplaneTurn = true;
    Play("airplane_turn");
    Tween::Spin(plane, {0, 0, 1}, 360, kRollSeconds).Then(*this, [this] {
      firstAirplaneTurn = false;
    });
  }
}

Object& AddAirplane(Object& character, const BehaviourRules& /*rules*/) {
  Airplane& airplane = character.Add<Airplane>();
  airplane.plane = character.FindDeep("roll");
  return character;
}

}  // namespace brinko

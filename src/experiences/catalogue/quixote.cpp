/*
 * Answers a tap in the idle state with the horse or a spoken line by turns, while Update watches
 * the animator's states to play the horse's sounds and to fire "return" once the voice ends. Start
 * finds the sounds handler before it calls PrepareVoice, which takes the lines from it. AddQuixote
 * puts Speak on the same object as the behaviour, where PrepareVoice looks for it.
 */
#include "experiences/catalogue/quixote.h"

#include "content/sounds_handler.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace brinko {

void Quixote::Start() {
  anim = object->GetInChildren<Animator>();
  soundsHandler = object->GetInParents<SoundsHandler>();
  PrepareVoice();
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

void Quixote::PrepareVoice() {
  speakCompanion = object->Get<Speak>();
  for (int line = 0; line < kLines; ++line) {
    // The lines are Spanish whatever the app's language.
    sequenceVoice[line] = VoiceSeq(
        soundsHandler ? soundsHandler->GetSound(fmt::format("quixote_voice_es_{}", line + 1))
                      : nullptr);
  }
}

void Quixote::StopTalk() {
  if (speakCompanion && speakCompanion->IsSpeaking()) speakCompanion->StopVoiceSeq();
}

void Quixote::Update() {
  if (!anim) return;
  // With no Speak on the object nothing counts as speaking, so the next update fires "return".
  if (speaking && !(speakCompanion && speakCompanion->IsSpeaking())) {
    anim->SetTrigger("return");
    speaking = false;
  }
  if (anim->IsInState(kHorseUp)) hup = false;
  // Range leaves out its upper bound, so the clip number is 1 or 2.
  const auto play = [this](std::string_view clip, float delay) {
    if (soundsHandler) Play(fmt::format("{}{}", clip, Random::Range(1, 3)), delay);
  };
  // Each flag lets its branch run once per visit to a state: the branch clears its own flag, and
  // the branch of another state sets it again.
  if (quixoteHorseUp && anim->IsInState(kHorseUp)) {
    quixoteIdle = true;
    quixoteHorseUp = false;
    play("horse_up_", 0);
  } else if (quixoteIdle && anim->IsInState(kIdle)) {
    quixoteIdle = false;
    quixoteHorseUp = quixoteSpeak = true;
    play("horse_idle_", static_cast<float>(Random::Range(0, 2)));
  } else if (quixoteSpeak && anim->IsInState(kSpeakUp)) {
    quixoteSpeak = false;
    quixoteIdle = quixoteHorseUp = true;
  }
}

void Quixote::OnPress() {
  if (!anim || !anim->IsInState(kIdle) || speaking || hup) return;
  if (animNum == 1) {
    anim->SetTrigger("speak");
    if (speakCompanion) speakCompanion->PlayVoiceSeq(sequenceVoice[Random::Range(0, kLines)]);
    speaking = true;
    animNum = 0;
  } else {
    anim->SetTrigger("horse_up");
    StopTalk();
    animNum = 1;
    // The animator may still be in idle just after the trigger, so this holds off a second tap
    // until Update sees the horse up.
    hup = true;
  }
  quixoteIdle = false;
}

Object& AddQuixote(Object& character, const BehaviourRules& /*rules*/) {
  Speak& speak = character.Add<Speak>();
  // His mouth rests shut and opens wide with his voice, which is levelled well below its peaks.
  speak.default_value = 0;
  speak.mul = 3;
  if (const Ref<Object> mouth = character.FindDeep("mouth"))
    speak.rendererCompanion = mouth->Get<MeshRenderer>();
  character.Add<Quixote>();
  return character;
}

}  // namespace brinko

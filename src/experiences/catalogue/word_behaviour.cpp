/*
 * Plays a character by its rules. Update looks for an armed state that the animator is in, and
 * Enter plays its cues and disarms it, so that a state held for many frames sounds once. Touch
 * works on the same armed flags before it starts an animation. Both sound through PlayCues, which
 * adds audio sources as the cues call for them.
 */
#include "experiences/catalogue/word_behaviour.h"

#include <algorithm>

#include "content/sounds_handler.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace brinko {
namespace {

// Range leaves out its upper bound, hence the + 1: Draw{0, 1} gives 0 or 1.
int Roll(Draw draw) {
  return Random::Range(draw.first, draw.last + 1);
}

}  // namespace

void WordBehaviour::Start() {
  if (!anim) anim = object->GetInChildren<Animator>();
  if (!anim) anim = object->GetInParents<Animator>();
  soundsHandler = object->GetInParents<SoundsHandler>();
  PlayCues(rules.firstCues);
  if (rules.firstAnimation) Animate(*rules.firstAnimation);
}

void WordBehaviour::Update() {
  if (!anim) return;
  for (StateRule& state : rules.states) {
    if (state.armed && anim->IsInState(state.name)) return Enter(state);
  }
}

void WordBehaviour::Enter(StateRule& entered) {
  // Under BySounding a silent state changes nothing: it stays armed and re-arms no other.
  if (entered.cues.empty() && rules.rearm == BehaviourRules::Rearm::BySounding) return;
  for (StateRule& other : rules.states) {
    const bool reached =
        entered.rearms.empty() || std::ranges::count(entered.rearms, other.name) > 0;
    if (reached && other.name != rules.tap.arms) other.armed = true;
  }
  // Must follow the loop, which can arm this state too; otherwise it would fire again on the next
  // frame.
  entered.armed = false;
  if (!entered.lowers.empty() && anim) anim->SetBool(entered.lowers, false);
  if (!quietStates) PlayCues(entered.cues);
  Entered(entered);
}

bool WordBehaviour::Touch() {
  const TapRule& tap = rules.tap;
  // While it fades out of its idle state it has already answered a tap.
  if (!tap.idle.empty() && (!anim || !anim->IsInState(tap.idle) || anim->IsInTransition()))
    return false;
  for (StateRule& state : rules.states) {
    if (tap.disarmsIdle && state.name == tap.idle) state.armed = false;
    if (tap.armsAll || state.name == tap.arms) state.armed = true;
  }
  if (const std::optional<Draw> ids = tap.animations) {
    Animate(tap.mayRepeat ? Roll(*ids)
                          : ids->first + GetRandomAnimation(ids->last - ids->first + 1));
  } else if (!tap.raises.empty() && anim) {
    anim->SetBool(tap.raises, true);
  } else if (tap.goAlone && anim) {
    anim->SetTrigger("go");
  }
  PlayCues(tap.cues);
  return true;
}

void WordBehaviour::Animate(int id) {
  if (!anim) return;
  anim->SetInteger(rules.tap.parameter, id);
  anim->SetTrigger("go");
}

void WordBehaviour::PlayCues(const std::vector<Cue>& cues) {
  for (const Cue& cue : cues) {
    // Fills the list up to the higher index: source 0 with spare 2 needs three sources.
    while (Count(sounds) <= std::max(cue.source, cue.spare.value_or(0))) {
      sounds.push_back(AddAudioSources(*object, 1).back());
      SetAudioMixer(*sounds.back(), "Experience", "Character");
    }
    const bool overflows = cue.spare && sounds[cue.source]->IsPlaying();
    AudioSource& source = *sounds[overflows ? *cue.spare : cue.source];
    // Drops only this cue, before a variant is drawn, so lastVariants keeps what was really
    // played.
    if ((cue.yields || overflows) && source.IsPlaying()) continue;
    const std::string name = cue.clip + (cue.variants ? std::to_string(Variant(cue)) : "");
    source.Stop();
    source.clip = soundsHandler ? soundsHandler->GetSound(name) : nullptr;
    if (!source.clip) LogMissing(fmt::format("the sound {} of {}", name, object->name));
    source.loop = cue.loop;
    source.volume = cue.volume;
    source.PlayDelayed(static_cast<float>(Roll(cue.delay)) + cue.lag);
  }
}

int WordBehaviour::Variant(const Cue& cue) {
  const Draw draw = *cue.variants;
  int drawn = Roll(draw);
  if (!cue.fresh) return drawn;
  const auto last = lastVariants.find(cue.clip);
  // A range of one value skips the redraw, which could never end.
  while (draw.last > draw.first && last != lastVariants.end() && drawn == last->second)
    drawn = Roll(draw);
  lastVariants[cue.clip] = drawn;
  return drawn;
}

}  // namespace brinko

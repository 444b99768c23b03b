/*
 * Ties an instrument's animation to the length of the clip it plays. A press that Touch accepts
 * starts WaitSound, which plays a random clip, waits until it has run its length and then starts
 * the closing animation. The Piece given at construction supplies the clip names, the animation
 * numbers and the place of the notes.
 */
#include "experiences/catalogue/played_piece.h"

#include <fmt/format.h>

#include "experiences/effects/particles.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/random.h"

namespace brinko {

const PlayedPiece::Piece PlayedPiece::kTrumpet{0, 1, "trumpet_sound_", 6, {0.75f, 0.55f, 0.1f}};
const PlayedPiece::Piece PlayedPiece::kFlute{1, 2, "flute_sound_", 4, {0, 1.3f, 0.2f}};
const PlayedPiece::Piece PlayedPiece::kGramophone{
    1, 2, "gramophone_sound_", 3, {-0.25f, 1.7f, 0.3f}};

void PlayedPiece::Start() {
  WordBehaviour::Start();
  SetAudioSource();
  MusicNotes::AddMusicNotes(*object, sounds, piece.notes, Vec3(0));
}

void PlayedPiece::SetAudioSource() {
  sounds = AddAudioSources(*object, 1);
  SetAudioMixers(sounds, "Experience", "Character");
}

void PlayedPiece::OnPress() {
  if (Touch()) Run(WaitSound());
}

Task PlayedPiece::WaitSound() {
  // The upper end is left out of the draw, hence the + 1: the trumpet's 6 gives "trumpet_sound_1"
  // to "trumpet_sound_6".
  Play(fmt::format("{}{}", piece.clip, Random::Range(1, piece.count + 1)));
  const Asset<AudioClip>& clip = sounds.at(0)->clip;
  // Without a clip there is no length to wait for, so the task ends here.
  if (!clip) co_return;
  co_await Seconds(clip->Length());
  Animate(piece.played);
}

Object& AddTrumpet(Object& character, const BehaviourRules& rules) {
  return *character.Add<PlayedPiece>(rules, PlayedPiece::kTrumpet).object;
}

Object& AddFlute(Object& character, const BehaviourRules& rules) {
  return *character.Add<PlayedPiece>(rules, PlayedPiece::kFlute).object;
}

Object& AddGramophone(Object& character, const BehaviourRules& rules) {
  return *character.Add<PlayedPiece>(rules, PlayedPiece::kGramophone).object;
}

}  // namespace brinko

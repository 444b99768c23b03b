#pragma once

#include "experiences/catalogue/word_behaviour.h"
#include "platform/scene/task.h"

namespace brinko {

/// An instrument that, tapped at rest, starts playing one of its pieces, and moves on to its last
/// animation when the piece ends: the trumpet, the flute and the gramophone.
class PlayedPiece final : public WordBehaviour {
 public:
  struct Piece {
    /// The animations while it plays and once it has played.
    int playing = 0;
    int played = 1;
    /// One of these clips, numbered from 1.
    const char* clip = "";
    int count = 1;
    /// Where its notes rise, in the character's units.
    Vec3 notes{0};
  };

  static const Piece kTrumpet;
  static const Piece kFlute;
  static const Piece kGramophone;

  PlayedPiece(BehaviourRules rules, const Piece& piece)
      : WordBehaviour(std::move(rules)), piece(piece) {}

  void Start() override;
  void OnPress() override;
  void SetAudioSource();
  /// Plays a piece through, then starts the last animation.
  Task WaitSound();

 private:
  Piece piece;
};

Object& AddTrumpet(Object& character, const BehaviourRules& rules);
Object& AddFlute(Object& character, const BehaviourRules& rules);
Object& AddGramophone(Object& character, const BehaviourRules& rules);

}  // namespace brinko

#pragma once

#include <array>

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/physics/handlers.h"
#include "shell/speak.h"

namespace brinko {

/// Don Quixote on his horse: taps take turns, the horse rearing and the knight saying one of his
/// lines. No tap counts while a line plays or the horse is rising.
class Quixote final : public Experience, public PressHandler {
 public:
  static constexpr char kIdle[] = "quixote_idle";
  static constexpr char kHorseUp[] = "quixote_horse_up";
  static constexpr char kSpeakUp[] = "quixote_speak_up";
  static constexpr int kLines = 12;

  bool quixoteIdle = true;
  bool quixoteHorseUp = true;
  bool quixoteSpeak = true;
  bool speaking = false;
  /// The horse is rising: set by a tap, cleared once it has risen.
  bool hup = false;
  /// What the next tap starts: 0 the horse, 1 a line.
  int animNum = 0;
  std::array<VoiceSeq, kLines> sequenceVoice;
  Ref<Speak> speakCompanion;

  void PrepareVoice();
  void StopTalk();

  void Start() override;
  void Update() override;
  void OnPress() override;
};

/// Gives the knight his behaviour and the voice that moves his mouth.
Object& AddQuixote(Object& character, const BehaviourRules& rules);

}  // namespace brinko

#pragma once

#include <vector>

#include "challenges/kit/turn_game.h"
#include "games/nature/firefighters/fire_pieces.h"
#include "platform/audio/audio_source.h"

namespace brinko {
class Label;
}  // namespace brinko

namespace brinko::NAT_VIS_Firemans_1 {

/// Fires break out around the child, who puts them out with a hose by holding a finger on the
/// screen, for two minutes; then the companions come over.
class Challenge_NAT_VIS_Firemans_1 final : public kit::TurnGame {
 public:
  enum class STATES { intro, playing, end };

  /// The game that runs, which its pieces read.
  static inline Ref<Challenge_NAT_VIS_Firemans_1> instance;

  STATES gameState = STATES::intro;
  /// 1 to 4 as the time runs down, and 5 at the end: the hose's strength and the jet's width.
  int phase = 1;
  float timeLeft = 120;
  int score = 0;

  /// 0 the alarm, 1 the running water, 2 the splash, 3 a fire put out, 4 the big explosion, 5 the
  /// dry tank, 6 the refilling.
  std::vector<Ref<AudioSource>> sounds;

  // The scene's parts.
  Ref<Object> cameraEye;
  Ref<FiremansFire> fFire;
  Ref<FiremansWater> fWater;
  std::vector<Ref<WalkToCamera>> companionsWalkers;
  Ref<Label> textTimeLeft;
  Ref<Label> textScore;
  Ref<Object> hud;
  Ref<Object> lightsFire;

  void AddScore();
  /// Steps the clock and the phases by `seconds`.
  void Tick(float seconds);

  void Update() override;

 private:
  void Prepare() override;
  Task Ask() override;
  void End();
  Task EndGame(float t);

  Ref<AudioSource> fireAmbience;
};

}  // namespace brinko::NAT_VIS_Firemans_1

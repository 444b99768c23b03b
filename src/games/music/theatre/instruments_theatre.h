#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "games/music/stage/musical_instrument.h"
#include "platform/base/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace brinko {
class AnimateCamera;
class AudioButton;
class DJMixerLight;
class MusicPlayer;
class MusicTheatreController;
class SimpleButton;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::theatre {

/// The word whose picture, name and model stand for an instrument.
std::string WordOf(std::string_view nameId);

/// A listening quiz in a theatre: the child hears an instrument, and touches its name among two or
/// four. A right answer raises the curtain and the instrument is played on stage in full.
class Challenge_MUS_VIS_Musical_Instruments_1 final : public kit::TurnGame {
 public:
  static constexpr int MUSIC_SAMPLE_TIME = 7;
  static constexpr float MIN_PLAYBACK_TIME = 10;

  std::vector<MusicalInstrument> options;
  /// In `options`.
  int currentIndex = -1;
  std::vector<MusicalInstrumentType> categoriesPlayed;
  int difficult = 0;
  std::shared_ptr<std::vector<Ref<SimpleButton>>> inGameButtons;
  Ref<SimpleButton> correctButton;

  // Set by the scene.
  Ref<AudioButton> audioButton;
  Ref<Object> optionsButtonsContainer;
  Ref<SimpleButton> optionButtonReference;
  Ref<Object> buttonNext;
  Ref<Object> world;
  Ref<MusicPlayer> musicPlayer;
  Ref<AnimateCamera> animateCamera;
  std::vector<Ref<DJMixerLight>> lights;
  Ref<UIParticleSystemFX> confetis;

  const MusicalInstrument& Current() const { return options[currentIndex]; }
  /// The piece is being played and the skip button may shorten it.
  bool IsPerforming() const { return instrumentSoundLength > 0; }
  bool buttonNextVisible = false;
  /// Right answers shown on stage so far.
  int shows = 0;
  void OnNextButtonClick();

  Ref<Object> companion;
  /// What the performer holds, while it is on stage.
  Ref<Object> performer;
  /// The seated audience, in rows before the stage.
  std::vector<Ref<Object>> audience;

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;

  void BuildStage();
  void SeatAudience();
  /// The strap and the sticks of the instrument the companion plays, on its body and in its hands.
  void GiveHolders();
  void PutHoldersAway();
  /// Every figure of the audience claps or cheers, each a moment after the last.
  void AudienceReacts();
  void PickInstrument();
  void CreateButtonOptions();
  void PlayMusicalInstrumentSound(bool showAudioButton, int seconds);
  void CorrectAnswer();
  void WrongAnswer();
  void CleanEnvironment();
  Task AnimateCorrectAnswer();
  Task Walk(Ref<Object> mover, float z, float seconds);
  Task PutAway(bool special);
  Task ShowNextButtonOnTimeout();
  Object& ShowPerformer();
  /// Holds what a right answer puts on stage for this round, hidden, so that it is made ready
  /// before the answer.
  void HoldThePerformerAhead();
  /// On the companion, or on the player of a big instrument.
  void Trigger(std::string_view name) const;
  /// The performer's eyes, at the audience or at the instrument.
  void LookAt(Ref<Object> target) const;

  Ref<MusicTheatreController> musicTheatreController;
  Ref<Object> platform;
  Ref<Object> player;
  std::vector<Ref<Object>> holders;
  Ref<Object> performerAhead;
  kit::Clip clapsClip;
  float instrumentSoundLength = 0;
  bool introduced = false;
};

/// The thirteen instruments, in their order.
std::vector<MusicalInstrument> Instruments();

/// What holds an instrument in the companion's hands besides the hands themselves.
struct HeldWith {
  bool strap = false;
  bool sticks = false;
};
HeldWith HoldersOf(std::string_view nameId);

/// Where an instrument is held, in the space of the companion who plays it or of the platform of
/// its player: its centre, the larger side of its model, and its turn. Absent for an unknown one.
struct HeldPlace {
  std::string_view nameId;
  Vec3 place;
  float size;
  Vec3 turn;
};
const HeldPlace* HeldPlaceOf(std::string_view nameId);
/// The instruments on the buttons of a question: the one asked first, and others drawn at random,
/// of its family while there are two buttons.
std::vector<MusicalInstrument> SlotsFor(const std::vector<MusicalInstrument>& options,
                                        const MusicalInstrument& asked, int difficult);
/// The rectangles of the option buttons at a difficulty, as anchor corners.
std::span<const std::pair<Vec2, Vec2>> ButtonsAt(int difficult);

}  // namespace brinko::theatre

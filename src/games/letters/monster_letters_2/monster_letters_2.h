#pragma once

#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/pick_then_play.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "games/letters/monster_letters_2/ml_carousel.h"
#include "platform/animation/animator.h"
#include "platform/physics/handlers.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/ready_ahead.h"
#include "platform/text/text_3d.h"
#include "platform/ui/canvas_group.h"

namespace brinko {
class AudioPlayer;
}  // namespace brinko

namespace brinko::monster_letters_2 {

enum class GameStatus { Menu = 0, Game = 1 };
enum class ActivitySlug { LIN_VIS_1_Monster_Letters = 0 };

/// A spinning cookie with a letter, dragged to the monster and back to its spot.
class ML_Cookie final : public Component, public PressHandler {
 public:
  Ref<Text3D> cookieText;
  /// The carousel letter it stands for.
  std::string cookieLetter;
  int rotationDirection = 1;
  float rotationSpeed = 20;
  float t = 0;
  bool touchedByUser = false;
  Vec3 initialPosition{0};
  float zDistance = 0;

  void Init(const std::string& letter);
  void SetPosition(Vec3 pos);

  void Update() override;
  void OnPress() override;
  void OnPressDrag() override;
  void OnRelease() override;
};

class ML_CookieManager final : public Component {
 public:
  std::vector<Ref<ML_Cookie>> cookies;
  Ref<Object> cookieContainer;
  Ref<Object> cookieSpots;
  std::vector<Ref<Object>> spots;

  void Init(const VFS& vfs);
  void StartGame(const ML_CarouselItem& item);
  void Restart();
  static Typeface GetFont();
};

/// The monster's speech bubble: a press replays the turn letter's sound, once in 1.5 s.
class ML_BubbleButton final : public Component, public PressHandler {
 public:
  Vec3 initialScale{1};
  float delay = 0;

  void Wake() override;
  void OnPressClick() override;

 private:
  Task Bounce();
};

class ML_Monster final : public Component {
 public:
  Ref<Animator> m_animator;
  Ref<AudioSource> m_audioSource;
  Ref<AudioPlayer> m_audioPlayer;
  VFS soundsVfs;
  Ref<ParticleSystem> particlesEating;
  Ref<ParticleSystem> particlesHappy;
  Ref<ML_BubbleButton> bubbleButton;
  /// Busy: a drop now is not judged.
  bool eating = false;
  float eatTime = 0;

  void Init(const VFS& vfs);
  void PlaySound(std::string_view s);
  void AnimateAngry();
  void AnimateBurp();
  void AnimateEating();
  void AnimateHappy();
  void AnimateHungry();
  void AnimateIdle();
  void AnimateSequenceHappy();

  void Wake() override;
  void Update() override;

 private:
  void Sequence(std::vector<std::string> clips);
  Task Happy();
};

/// The child picks a letter on a strip and feeds the monster the cookies that carry it; three eaten
/// cookies end the turn, and the next letter's turn follows by itself.
///
/// The strip is the grid that the letter is picked from.
class Challenge_LIN_VIS_1_Monster_Letters_2 final : public kit::PickThenPlay,
                                                    public ReadyAhead,
                                                    public kit::PickGrid {
 public:
  enum class cards { UAC_IFMA = 0, UAC_IFM = 1 };
  static inline const std::string PREF_SAVED_STARS_ML = "PREF_SAVED_STARS_ML";
  static inline Ref<Challenge_LIN_VIS_1_Monster_Letters_2> instance;

  GameStatus gameStatus = GameStatus::Menu;
  ActivitySlug slug = ActivitySlug::LIN_VIS_1_Monster_Letters;
  Ref<ML_Carousel> carousel;
  Ref<Object> monsterContainer;
  Ref<ML_CookieManager> cookieManager;
  Ref<ML_Monster> monster;
  Ref<AudioPlayer> m_audioPlayer;
  Ref<CanvasGroup> m_canvasGroupMain;
  Ref<Camera> cam;
  Ref<Object> playArea;
  VFS vfs;
  VFS soundsVfs;
  float blockSize = 0;
  Ref<ML_CarouselItem> current;
  Levels challengeLevels{3};
  UniqueCard UNAME_AC;
  int wins = 0;
  /// World heights: the monster's place in the menu and in a turn, and the line below which a
  /// dropped cookie is judged.
  float monsterMenuY = 0;
  float monsterGameY = 0;
  float dropLine = 0;

  /// A turn whose monster has come down and is not busy.
  bool TakesCookies() const {
    return gameStatus == GameStatus::Game && !monsterMove.IsRunning() && !monster->eating;
  }

  void MakeReady() override;
  void Start() override;

  /// A card on the strip for each letter, with its stars.
  void DealPicks(const kit::Picks& picks, std::function<void(const std::string&)> onPick) override;
  /// The strip ready for a tap, or fading out of a turn.
  void ShowPicks(bool shown) override;
  float SayPick(const std::string& /*letter*/, Asset<AudioClip> /*clip*/) override { return 0; }

  void OnLetterPicked(const std::string& letter);
  void StartCookieGame(ML_CarouselItem& item);
  void EndCookieGameFromCompleteGame();
  void OnDropCorrect(const std::string& id);
  void OnDropWrong(const std::string& id);
  void SetACBySlug(const std::string& value);
  static bool IsLetterNN(const std::string& l);
  Asset<AudioClip> GetAudioLetter(const std::string& letter) const;
  void PlayAudioLetter(const std::string& letter);
  void OnCookieReleased(ML_Cookie& cookie);

 private:
  void PlayPicked(const std::string& letter) override;
  void BackToPick() override;
  Task PlayInstructions();
  Task CheckProgression();
  Task AutoStartNewGameNextLetter();
  Task MoveMonster(float y);
  Task FadeMenu(float to);
  void EndTurn();

  TaskHandle monsterMove;
  TaskHandle nextLetter;
  TaskHandle menuFade;
  Asset<Texture> backdrop;
};

}  // namespace brinko::monster_letters_2

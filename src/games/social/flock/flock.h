#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "platform/physics/handlers.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class Image;
class Label;
}  // namespace brinko

namespace brinko::theme {
class ProgressBar;
}  // namespace brinko::theme

namespace brinko::flock {

enum class GameStatus { INIT, PLAYING, END };

/// A value that a face cloud carries, and the face that it shows.
struct CloudWord {
  std::string_view id;
  std::string_view expression;
};
std::span<const CloudWord> GoodWords();
std::span<const CloudWord> BadWords();

/// How a flight is flown: its birds' places in the sky (x across, z ahead), the speed of the sea,
/// how far ahead of the finger the leader flies, how much of the sky is seen, and the power bar.
struct Flight {
  std::vector<Vec2> places;
  float speed;
  float zAdjust;
  float viewSize;
  int barMaximum;
  int barStart;
};
const Flight& FlightOf(int level);

class Challenge_INTER_KIN_Lead_Flock_1;

/// An albatross. The leader follows the finger; the others follow the bird ahead while the leader
/// is held, and their place in the flock when it is not.
class Bird final : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public DragHandler,
                   public TriggerHandler2D {
 public:
  bool isLeader = false;
  bool isReady = false;
  bool isTouching = false;
  /// In the sky's units.
  Vec2 initialPosition{0};
  Ref<Bird> birdToFollow;
  Ref<Challenge_INTER_KIN_Lead_Flock_1> game;

  /// Flies into place, the more slowly the further back it is.
  void Init(Vec2 place, int index);
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  /// Shakes, as a bad cloud is touched.
  void DamageEffect();

  Vec2 SkyPosition() const;

 private:
  void FlyBy(bool flying);

  Vec2 firstTouchPos{0};
  bool firstTouchSet = false;
  float flap = 0;
  float notLeaderTouchDelay = 0;
  Vec2 finger{0};
};

/// A cloud with a face and a value word, that drifts from the far edge towards the flock.
class FaceCloud final : public Component {
 public:
  bool isBad = false;
  std::string idWord;
  float cloudSpeed = 1;
  bool hit = false;
  Ref<Challenge_INTER_KIN_Lead_Flock_1> game;

  void Init(const CloudWord& word, Asset<Sprite> face, Color color, bool bad);
  void Show();
  void Triggered();
  void Update() override;

  Vec2 SkyPosition() const;

 private:
  Task Hide();
};

/// The sea below: islands and clouds that scroll past the flock, over and over.
class Sea final : public Component {
 public:
  Ref<Challenge_INTER_KIN_Lead_Flock_1> game;
  Ref<Object> containerIslands;
  Ref<Object> containerClouds;

  /// Lays the pieces out once, ahead of the flock.
  void CreateWorld(Asset<Sprite> island, Asset<Sprite> cloud);
  void Update() override;

 private:
  float lastIslandPos = 0;
  float lastCloudPos = 0;
};

/// The child drags the leader of a flock of albatrosses, and the others follow it, to catch the
/// clouds of good values and keep away from those of bad ones, until the flock's power is full:
/// three flights of 3, 5 and 7 birds over a faster sea.
class Challenge_INTER_KIN_Lead_Flock_1 final : public kit::TurnGame {
 public:
  static constexpr int kBirds = 7;

  GameStatus gameStatus = GameStatus::INIT;
  float globalSpeed = 5;
  float zAdjust = 3;
  float viewSize = 10;
  int score = 0;
  bool isTouchingLeader = false;
  std::vector<Ref<Bird>> birdList;
  std::vector<Ref<FaceCloud>> faceList;
  /// The birds and clouds fly here, in the sky's units; the sea lies below.
  Ref<Object> sky;
  Ref<Object> playButton;
  Ref<Label> playText;
  Ref<theme::ProgressBar> powerBar;
  Ref<Label> scoreText;
  int barValue = 0;
  int barMaximum = 1;

  bool IsPlaying() const { return gameStatus == GameStatus::PLAYING; }
  /// A point of the screen, in the sky's units.
  Vec2 SkyPoint(Vec2 pixel) const;
  /// A good cloud caught adds one to the power, a bad one touched takes one.
  void Score(int change);
  void PlayWrongBirdTouch();
  /// The leader is dragged: the hand that showed it goes.
  void HideHandHint() { EndHint(); }
  void PlayOnce(std::string_view clip);
  void OnClickPlayButton();

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;
  Task CelebrateLevel(bool last) override;
  void Update() override;

  Task SpawnFaces();
  Task EndCinematic();
  void DisablePooling();
  void SetSkyScale();

  bool playPressed = false;
  float speakingUntil = 0;
  int currentFaceIndex = 0;
  float randSec = 3;
  float randomSoundAlbatrossTime = 0;
  TaskHandle spawner;
  TaskHandle ending;
  Ref<AudioSource> effects;
};

}  // namespace brinko::flock

#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "platform/base/color.h"
#include "platform/base/math.h"

namespace brinko {
class Button;
class ObjectTemplate;
class CanvasGroup;
class Label;
class Renderer;
}  // namespace brinko

namespace brinko::pets {

class KIN_VIS_Runner_Road;

/// An obstacle the road may carry once the pet runs faster than its speed.
struct ObstacleRunner {
  std::string go;
  float minSpeedToSpawn = 0;
};

/// An endless three-lane runner: the child steers a pet along a road laid out ahead of it from
/// recycled pieces, picks up coins, dodges or jumps obstacles and catches a power-up that lets it
/// run through them for a while. An obstacle ends the run; a panel then offers to run again or to
/// finish. A dog by day, or a cat by night.
class Challenge_KIN_VIS_Runner_Pets_1 final : public kit::TurnGame {
 public:
  enum class gamestatus { Init, Playing, Pause, GameOver };

  struct Variant {
    std::string_view slug;
    std::string_view card;
    std::string_view pet;
    std::string_view controller;
    std::string_view powerUp;
    float startSpeed;
    std::string_view music;
    bool night;
  };
  static std::span<const Variant> Variants();
  static constexpr std::string_view FINISH_OPTION = "FINISH_OPTION";
  static constexpr float roadSize = 3;
  static constexpr int kRoads = 40;

  /// The game that is running, which the road, the pet and the coins answer to.
  static inline Ref<Challenge_KIN_VIS_Runner_Pets_1> instance;

  gamestatus gameStatus = gamestatus::Init;
  /// Forward, in units a second.
  float gameSpeed = 1;
  int totalDistance = 0;
  /// The game-clock second after which the next metre counts.
  int distanceTimer = 0;
  int totalCoins = 0;
  bool powerUpActive = false;
  /// The game-clock second after which the next power-up may be placed.
  int powerUpTimer = 0;
  const std::array<float, 3> xPositions{-0.8f, 0, 0.8f};
  std::vector<Ref<KIN_VIS_Runner_Road>> roadsPool;
  float zLastRoadPos = 0;
  std::vector<ObstacleRunner> obstacles;
  // The coins come in runs of pieces in one lane, with gaps between.
  float xPosCoin = 0;
  int currentGap = 0;
  int minGapRoads = 10;
  int coinsPerSegment = 0;
  int coinCount = 0;
  float sfxCoinPitch = 1;

  Ref<Object> player;
  Ref<Object> powerUpSphere;
  Ref<Object> cameraTransform;
  Vec3 cameraOffset{0, 1.9f, -3.4f};
  Vec3 lookAtOffset{0, 0.3f, 3};
  bool lookAt = true;
  float cameraSmoothSpeed = 0.125f;
  uint32_t layerMaskRoad = 1u << 8;

  Ref<Object> background;
  Ref<Label> uiTextCountdown;
  Ref<CanvasGroup> m_canvasGroup;
  Ref<Button> uiBtnPlayAgain;
  Ref<Button> uiBtnFinish;
  Ref<Object> uiHandA;
  Ref<Object> uiHandB;
  Ref<Object> scoreContainer;
  Ref<Label> uiTextDistance;
  Ref<Label> uiTextCoins;
  Color nightShade = Color::Hex(0x3A4A78);
  Color nightSky = Color::Hex(0x1B2446);

  const Variant& Current() const { return *variant; }
  /// A copy of one of the things that the road carries, made ahead, under `parent`.
  Object& Make(std::string_view name, Object& parent) const;
  bool IsPlaying() const { return gameStatus == gamestatus::Playing; }
  /// The game clock, in seconds.
  static float Clock();

  // What the road pieces ask as they are laid out.
  bool ShouldSpawnCoins();
  bool ShouldSpawnPowerUp();
  bool ShouldSpawnObstacles();
  /// A lane other than `notIn`, in a random order; 0 when none is.
  float GetEmptySpace(float notIn);
  /// One of those that the speed allows.
  const ObstacleRunner& PickObstacle();

  void NewRoad(KIN_VIS_Runner_Road& oldRoad);
  void AddCoin();
  void ActivatePower();
  void RestoreCoinCombo();
  bool IsNearPlayer(const Object& target) const;
  void PlayRunningSound();
  void PlayJumpSound();
  void PlayMoveSound();
  void PlayCrashSound();

  void PlayAgain();
  void EndGame();

  void Wake() override;
  void Update() override;

 private:
  void Prepare() override;
  Task Ask() override;
  void ClearGame() override;

  void ApplyVariant();
  void SpawnPlayer();
  void BuildRoad();
  void LayOut(KIN_VIS_Runner_Road& road, bool powerUps);
  void PlayBGM();
  void PlayBGMPowerUp();
  /// One of the pet's own voices.
  void PetVoice();
  Task DeactivatePower();
  Task ShakeCamera();

  const Variant* variant = nullptr;
  Ref<Object> prototypes;
  std::map<std::string, Ref<Object>, std::less<>> prototypeOf;
  Ref<AudioSource> coinSource;
  Ref<AudioSource> effectSource;
  Ref<AudioSource> musicSource;
  TaskHandle powerUp;
  TaskHandle shake;
  bool cleared = false;
};

}  // namespace brinko::pets

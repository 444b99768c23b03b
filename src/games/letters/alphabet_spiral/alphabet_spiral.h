#pragma once

#include <string>
#include <vector>

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/handlers.h"
#include "platform/render/particle_system.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/button.h"

namespace brinko {
class Canvas;
class Label;
class MeshRenderer;
}  // namespace brinko

namespace brinko::alphabet_spiral {

enum class GAME_STATUS { Loading = 0, Playing = 1, Pause = 2, GameOver = 3 };

/// One piece of the spiral road: its segments, one obstacle, tunnels and the goal marker.
class SPI_Chunk final : public Component {
 public:
  Ref<Object> letterSpawn;
  Ref<Object> obstacle;
  Ref<Object> segments;
  Ref<Object> tunnels;
  Ref<Object> goal;
  std::vector<Ref<MeshRenderer>> meshes;
  std::vector<Ref<BoxCollider>> colliders;
  Vec3 obstacleInitialPosition{0};
  bool isGoal = false;

  void PrepareObstacles();
  void PrepareTunnels();
  void PrepareSegments();
  void Initialize();
  void CreateHole();
  void IsGoal();
  /// Whether one of its segments is cut out.
  bool HasHole() const;
};

/// The camera that rides behind the rider.
class SPI_Camera final : public Component {
 public:
  static inline Ref<SPI_Camera> instance;

  void Initialize(Object& target, Vec3 offPos, Vec3 offRot);
  void Release();
  void Wake() override { instance = *this; }
};

/// The rider: the rig's root turns about the axis, its child shifts between lanes, and the rider
/// rises and falls on it.
class SPI_Companion final : public Component, public TriggerHandler {
 public:
  Ref<Companion_In_Canvas> m_companion_In_Canvas;
  Ref<Animator> animatorBoard;
  Ref<ParticleSystem> particleFriction;
  uint32_t layermask = 1;
  uint32_t layermaskObstacles = 1;
  float gravityTime = 0.0145f;
  float distanceToGround = 0.35f;
  float jumpGravity = 9;
  float jump = 1;
  bool isGrounded = false;
  bool isJumping = false;
  bool firstFall = true;
  float dieTime = 0;
  Vec3 railPosition{0};
  bool isAutoMoving = false;
  int controlPosition = 0;

  void Initialize();
  void Move();
  void Move(int dir);
  void Jump();
  void Fall();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  /// The seconds of one movement step: the frame's, or the physics step's when the game moves
  /// the rider in the physics step.
  static float StepSeconds();
  /// The movement of one step, in steps of the logic rate, 1/60 s.
  static float Steps();
  Task PhysicsSteps();
  std::optional<RayHit> Ground() const;
};

/// The companion rides a board down a spiral road and collects the letters of the alphabet in
/// order; a tap makes it jump over the holes.
class Challenge_LIN_VIS_1_Alphabet_Spiral final : public kit::BaseGame, public ReadyAhead {
 public:
  static constexpr std::string_view ID_CARD = "UAC_SPI";
  static inline Ref<Challenge_LIN_VIS_1_Alphabet_Spiral> instance;

  float spiralHeight = 1.085f;
  float spiralAngle = 75.6f;
  int letterSpawnPercent = 50;
  Vec3 startPosition{0};
  float everyThisSeconds = 2;
  float addThisSpeed = 0.01f;
  float rotateSpeed = 1;
  float jumpForce = 7;
  float gravityMultiplier = 3;
  int createHoleMinRoads = 6;
  int maxChunksInGame = 30;
  int poolAmount = 40;
  std::vector<std::string> lettersToBeUsed;
  std::string lastLetterObtained = "A";

  // Set in the scene.
  std::vector<Color> colors;
  /// The rider moves once a physics step, not once a frame.
  bool useFixedUpdate = false;
  Ref<ParticleSystem> particleEffectLetter;
  int boardType = 1;
  Ref<SPI_Camera> spiCamera;
  Vec3 offsetPosition{0};
  Vec3 offsetRotation{0};
  Ref<Label> scoreText;
  Ref<Button> buttonPlay;
  bool noHoles = false;
  Ref<Canvas> canvas;
  Ref<Companion_In_Canvas> companionInCanvas;

  GAME_STATUS gameStatus = GAME_STATUS::Loading;
  int score = 0;
  std::vector<std::string> lettersObtained;
  bool completedAlphabet = false;
  bool completed = false;
  std::vector<Ref<SPI_Chunk>> listOfChunksPooled;
  std::vector<Ref<SPI_Chunk>> listOfChunksIngame;
  int ingameIndex = 0;
  std::vector<Ref<Object>> listOfChars;
  int roadIndex = 0;
  int holeIndex = 0;
  int letterIndex = 0;
  bool randomLetters = false;
  float initialSpeed = 1;
  bool addSpeed = false;
  bool firstTimeSpawn = false;
  bool goalReached = false;
  bool lostBefore = false;
  Ref<SPI_Companion> companionObject;
  Ref<Object> rig;
  Levels challengeLevels;
  VFS vfs;
  VFS soundsVfs;

  /// The letters a run must collect: 27 in Spanish, 26 in the other languages.
  int LettersToCollect() const;

  void MakeReady() override;
  void Start() override;
  void Update() override;

  void CreatePooling();
  void NewGame();
  void BeginGame();
  void MakeRoad(bool intialRun);
  Ref<SPI_Chunk> GetChunk(bool withHole);
  Ref<Object> GetChar();
  void ClearRoads();
  void ClearLetters();
  void SetRandomHoleSeed();
  Color GetColor() const;
  /// One material for each colour of the road, shared by all the chunks so that they draw together.
  Asset<Material> Paint(Color color, const Asset<Material>& base);
  void SetLetter(const std::string& n);
  void AddLetter();
  void HaveAllAlphabet();
  void SetAudioLetter();
  void AddScore();
  void GameOver();

 private:
  Task StartGame();
  Task ShowCogratsViewCR();
  bool finishing = false;
  std::vector<std::pair<Color, Asset<Material>>> paints;
};

/// "UAC_SPI" and the letter in capitals, "NN" for ñ.
std::string SpiralCard(const std::string& entry);

}  // namespace brinko::alphabet_spiral

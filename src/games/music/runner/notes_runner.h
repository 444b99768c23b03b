#pragma once

#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/color.h"
#include "platform/physics/handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ready_ahead.h"
#include "platform/scene/task.h"

namespace brinko {
class Canvas;
class Label;
class Renderer;
}  // namespace brinko

namespace brinko::runner {

class RUN_Notes;
class RUN_Obstacles;

/// The melody runner: the companion runs down an endless two-lane road; each chunk brings the next
/// note of a song, sometimes with an obstacle. Running through a note plays it; touching an
/// obstacle ends the run, and a button plays again. The song's last note, caught or gone by, wins.
class Challenge_MUS_VIS_1_Notes_Runner final : public kit::BaseGame, public ReadyAhead {
 public:
  enum class GAME_STATUS { waiting, playing, win, lose };

  static constexpr const char* ID_CARD = "UAC_ODXQ";
  static constexpr int roadSize = 10;

  /// The last note caught in this game; a C before the first.
  std::string lastNote = "C";
  int score = 0;
  GAME_STATUS gameStatus = GAME_STATUS::waiting;
  Ref<Object> buttonPlayAgain;
  Ref<Label> scoreText;
  std::vector<Color> chunkColors;
  std::vector<Color> borderColors;
  std::vector<Ref<Renderer>> bordersMeshes;
  float lerpSpeedColor = 1;
  float sideStepSize = 1;
  bool useSongSpeed = false;
  float speed = 14;
  float chunkSizeZ = 20;
  Ref<Object> lastChunk;
  Ref<RUN_Notes> runNotes;
  Ref<RUN_Obstacles> runObstacles;
  Vec3 moveVector{0, 0, -1};
  /// The lane of the first note placed, -1 or 1; 0 until then.
  int firstNoteAtPosition = 0;
  Asset<AudioClip> beatKick;
  Asset<AudioClip> beatClap;
  VFS vfs;
  VFS soundsVfs;
  int beatCounter = 0;
  std::vector<Ref<Object>> chunks;
  Ref<Object> road;
  Ref<Canvas> canvas;
  Ref<Object> swipeHint;

  bool IsPlaying() const { return gameStatus == GAME_STATUS::playing; }

  void MakeReady() override;
  void Start() override;
  void Update() override;

  void StartGame();
  void DestroyChunk(Object& chunk);
  void GameWin();
  void GameOver();

 private:
  void SetUp();
  void BuildRoad();
  Task Intro();
  Task Win();

  int aColor = 0;
  int bColor = 1;
  float tColor = 0;
  bool addingColor = true;
  bool setUp = false;
};

/// A chunk of the road: it moves while the game plays and is recycled once it has gone by.
class RUN_Chunk final : public Component {
 public:
  bool destroy = false;
  Ref<Challenge_MUS_VIS_1_Notes_Runner> game;

  void Update() override;
  void FixedUpdate();

 private:
  void Start() override;
  Task Step();
};

/// The runner: two lanes, swipes or the arrow keys, and what it runs into.
class RUN_Companion final : public Component, public TriggerHandler {
 public:
  enum class SIDE { Left, Right };

  SIDE side = SIDE::Left;
  Vec3 newPos{0};
  bool autoMoveFirstTime = true;
  Ref<Challenge_MUS_VIS_1_Notes_Runner> mainScript;
  float fingerStartTime = 0;
  Vec2 fingerStartPos{0};
  bool isSwipe = false;
  float minSwipeDist = 25;
  float maxSwipeTime = 0.5f;

  void Init();
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void MoveTo(SIDE to);
  void ReadSwipes();
  void ReadKeys();
  std::string lastTrigger;
};

}  // namespace brinko::runner

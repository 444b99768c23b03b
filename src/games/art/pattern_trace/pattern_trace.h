#pragma once

#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/pick_then_play.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "drawing/engine/strokes.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/image.h"
#include "theme/view_3d.h"

namespace brinko {
class Canvas;
class DynamicFreeTracing;
class FunnyDots;
class UIGridGeneric;
class UIParticleSystemFX;
}  // namespace brinko

namespace brinko::art {

/// One attempt at a road: the animal, the road and how strictly it is judged.
struct ExperienceInCurve {
  enum class AnimStateEIC { idle = 0, moving = 1, complete = 2 };

  int level = 1;
  std::string id;
  std::string pattern;
  /// In quarters of the canvas width, from the road's ends.
  Vec2 startOffset{0};
  Vec2 goalOffset{0};
  float maxError = 0.15f;
  /// The animal's moves while it walks and once at its goal.
  int animationId = 0;
  int animationIdGoal = 0;
  /// Its turn about the vertical while it waits, in degrees; it then turns along the road.
  float rotation = 0;
  float animationSpeedMultiplier = 1;
  AnimStateEIC animationState = AnimStateEIC::idle;
  bool picked = false;
};

/// A road of the grid: its card, levels, eating sound and attempts.
/// The road's cards, each with the levels of its road.
inline constexpr CardSet kCards{"CAC_PT",
                                {{"UAC_PT1", 1},
                                 {"UAC_PT2", 1},
                                 {"UAC_PT3", 4},
                                 {"UAC_PT4", 4},
                                 {"UAC_PT5", 2},
                                 {"UAC_PT6", 2}}};

struct Road {
  std::string name;
  UniqueCard card;
  std::vector<int> wins;
  std::string eatingClip;
  std::vector<ExperienceInCurve> attempts;
};
const std::vector<Road>& Roads();

/// Hand control: the child picks a road, traces it while snacks fly in after the finger, and the
/// animal then walks along it, eating them, to its goal.
class Challenge_KIN_VIS_Pattern_Trace_1 final : public kit::PickThenPlay, public ReadyAhead {
 public:
  static inline Ref<Challenge_KIN_VIS_Pattern_Trace_1> instance;
  static constexpr float experienceMovementSpeed = 6.5f;

  Ref<DynamicFreeTracing> dynamic;
  Ref<FunnyDots> funnyDots;
  Ref<UIGridGeneric> gridGeneric;
  /// The view that films the animal, which moves over the board, and the animal on its stage.
  Ref<Image> animal;
  Ref<theme::View3D> experienceContainer;
  Ref<Object> obj3d;
  Ref<Image> expGoalImage;
  /// Stars at the end of a road the child has traced.
  Ref<UIParticleSystemFX> uiParticleSystem;
  /// The part of the screen clear of the banner, the exit button and the level bar.
  Ref<Object> playArea;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> eating;
  Ref<Canvas> canvas;

  std::vector<ExperienceInCurve> curveExps;
  ExperienceInCurve* currentCurveExp = nullptr;
  Levels challengeLevels;
  int currentLevel = 0;
  UniqueCard slugAC;
  std::string selectedOption;
  Pattern strokes;
  std::vector<Vec2> strokePath;
  int ppCurrent = 0;
  int ppNext = 1;
  float moveExpTime = 0;
  float ratio = 90;
  Asset<AudioClip> m_audioSnack;
  VFS vfs;
  VFS soundsVfs;

  void Wake() override;
  /// The lookups, and the grid's pictures sent with the board.
  void MakeReady() override;
  void Start() override;
  void Update() override;
  void HandleActionTQ(const std::string& option);
  void OnEatenSnack();
  void OnAnimalTouch();
  /// The child may trace now.
  bool IsTracing() const;
  const Road& CurrentRoad() const;

 private:
  void PlayPicked(const std::string& option) override;
  void BackToPick() override;
  /// The grid's instruction; the animal and its goal wait off the board.
  void AtTheGrid();
  void CardSelected(const std::string& option);
  Task StartGame(float startDelay);
  /// The next road of the pick, or the level-completed scene first when its level is won.
  Task NextRoad();
  void SetUpAttempt();
  void OnCorrect();
  void OnError();
  void OnAnimationComplete();
  void ClearGame(bool clearEverything);
  Vec3 WorldOf(Vec2 canvasPoint) const;
  /// Where a picture of that screen size stands by an end of the road: at its offset from it,
  /// within the play area, and clear of the end itself.
  Vec3 BesideRoad(Vec3 end, Vec3 offset, Vec2 size) const;
  /// The animal turns towards the way the road goes, a little every frame.
  void TurnAlong(Vec2 direction);

  TaskHandle game;
  /// The animal's turns, in degrees: about the vertical, and forwards.
  float facing = 0;
  float tilt = 0;
};

/// The animal of a road, which eats the snacks it meets while it walks.
class Pattern_Trace_Experience final : public Component {
 public:
  void Update() override;
};

}  // namespace brinko::art

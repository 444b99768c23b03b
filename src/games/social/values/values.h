#pragma once

#include <span>
#include <string>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "platform/physics/handlers.h"
#include "platform/scene/task.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class AudioSource;
class Image;
class Label;
class Sprite;
}  // namespace brinko

namespace brinko::theme {
class ProgressBar;
}  // namespace brinko::theme

namespace brinko::values {

/// A value that a leaf carries: its text's key, "value_help", and whether it is a good one.
struct ValueWord {
  std::string id;
  bool positive = false;
};

/// The values of the workbook edition, or the usual ones.
std::vector<ValueWord> WordList(bool edition);
/// A value's voice: its key without "value_".
std::string VoiceOf(const ValueWord& word);
/// The waypoints of path 0, 1 or 2, as shares of the board from its bottom left corner; each ends
/// past the nest.
std::span<const Vec2> PathOf(int index);

class Challenge_INTER_VIS_Values_Positive_Negative_1;
class Leaf;

/// Walks a path, waypoint after waypoint, with a leaf on its back.
class Ant final : public Component {
 public:
  static constexpr float kSpeed = 0.6f;

  /// In the parent's space.
  std::vector<Vec3> path;
  /// The waypoint walked to, and the share of the way there.
  int index = 1;
  float t = 0;
  /// Segments a second.
  float speed = kSpeed;
  /// Held still by a finger on its leaf.
  bool touched = false;
  /// How fast its legs go.
  float pace = 1;
  Ref<Leaf> leaf;

  void Set(std::vector<Vec3> waypoints, Ref<Leaf> carried, Asset<AudioClip> walk,
           Asset<AudioClip> stand);
  void Stop();
  void Continue(float speedMultiplier);
  void Update() override;

 private:
  void Face(Vec3 towards);

  Asset<AudioClip> audioWalk;
  Asset<AudioClip> audioTouch;
  Ref<AudioSource> audio;
  float stride = 0;
};

/// A value word on a leaf. Pulled away from its ant it is judged as taken; carried into the nest,
/// as let in.
class Leaf final : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public DragHandler,
                   public TriggerHandler2D {
 public:
  /// How far a finger pulls a leaf off its ant, in design units.
  static constexpr float kPull = 34;

  ValueWord valueWord;
  Ref<Ant> ant;
  Ref<Challenge_INTER_VIS_Values_Positive_Negative_1> game;
  bool touched = false;

  void SetData(const ValueWord& word);
  /// Follows the ant, just above it.
  void UpdatePosition(Ant& carrier);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  Vec3 startPos{0};
  Vec3 startPointer{0};
};

/// Ants carry values to their nest: the child pulls away the leaves of the bad ones and lets the
/// good ones in, and the community's mood fills a bar from a sad face to a happy one.
class Challenge_INTER_VIS_Values_Positive_Negative_1 final : public kit::TurnGame {
 public:
  static constexpr int kAnts = 20;
  static constexpr int kTargets[] = {8, 10, 12};

  /// The ants, walking or waiting; the leaf template; the nest; the mood bar and its two faces.
  std::vector<Ref<Ant>> ants;
  Ref<Object> leafModel;
  Ref<Object> field;
  Ref<Object> trails;
  Ref<Object> nest;
  Ref<theme::ProgressBar> mood;
  Ref<Object> sadFace;
  Ref<Object> happyFace;

  /// The bar's value and its top, for this level.
  int moodValue = 0;
  int moodTarget = 0;
  bool levelCompleted = false;
  /// Ants sent by the spawner, in all.
  int antsSent = 0;
  /// Seconds between two ants, drawn as each level's spawner starts.
  int spawnInterval = 0;

  void OnDropCorrect(const std::string& id, bool noVoice);
  void OnDropWrong(const std::string& id, bool noVoice);
  void PlayValueName(const ValueWord& word);

 private:
  void Prepare() override;
  void Deal() override;
  Task Ask() override;
  void ClearGame() override;

  void DrawTrails(int paths);
  std::vector<Vec3> Waypoints(int path) const;
  Task SpawnAnts();
  void SendAnt(Ant& ant);
  void UpdateSliderColor();
  void Pulse(const Ref<Object>& face);

  std::vector<ValueWord> words;
  int indexWord = 0;
  int lastPath = 2;
  std::vector<Ref<Object>> leafs;
  TaskHandle spawner;
};

}  // namespace brinko::values

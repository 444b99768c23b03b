#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "theme/place.h"

namespace brinko {
class AudioSource;
class BoxCollider;
class LineRenderer;
class ObjectTemplate;
class Texture;
}  // namespace brinko

namespace brinko::kit {

class ClawPrize;

/// A figure to put in the machine: a word's `id`, the `word` written on it, the `group` whose box
/// takes it (empty for none) and its `skin`; or, for a game that brings its own figures, the
/// `model` that stands for it, with its word, when it has one, in front. A `color`, when given,
/// paints the parts of the model named "skin"; an `at`, when given, is where along the pit's width,
/// from -1 to 1, the figure falls, in place of the machine's own spread.
struct ClawPrizeRow {
  std::string id;
  Text word;
  std::string group;
  Asset<Texture> skin;
  Asset<ObjectTemplate> model;
  std::optional<Color> color;
  std::optional<float> at;
};

enum class ClawStatus { Loading, Moving, Falling, Catched, GoingUp };

/// A claw machine of wooden toys on a 3D stage: figures fall into its pit and hop about, a claw
/// runs along a rail above them, and, launched over one, takes it down to the box of its group.
/// A figure of a group that has no box is let go where it was taken, with a hop. The machine
/// plays its own motor and figure sounds; the game hears each catch on `onCorrect` and
/// `onIncorrect`, with the figure's id and group (both empty when the figure was gone by the
/// time the claw opened over its box).
///
/// In the machine's space the rail runs along x from -1 to 1 at the height `restHeight`, the pit's
/// floor is at height 0, and the boxes stand side by side in front of it.
class ClawMachine final : public Component {
 public:
  /// Empties the machine, makes a box for each group of `prizes`, each once and in the order in
  /// which they first come, and drops the figures in one every `dropGap` seconds; the claw is free
  /// once the last one is in.
  void NewGame(std::vector<ClawPrizeRow> prizes);
  /// Drops more figures onto those in the machine, one every `dropGap` seconds, whatever the claw
  /// is doing; their groups are to have boxes already.
  void Drop(std::vector<ClawPrizeRow> prizes);
  /// Keeps in the machine, hidden, a box and a figure of each of these rows, so that a round made
  /// of such figures is ready to show: for a game whose first round begins after its first board.
  void Stock(const std::vector<ClawPrizeRow>& prizes);
  /// -1 leftwards, 1 rightwards, 0 to stop. Ignored while the claw is busy, though 0 always stops
  /// its motor's sound: a claw that was moving when launched goes on the same way when it is free.
  void Move(int direction);
  /// Sends the claw down to the figure under it; nothing happens when none is, or the claw is
  /// busy.
  void Launch();
  /// Sends it down to `chosen`, the figure that its plumb line was on as the child pressed to
  /// launch it, while that one is still free in the pit: another that comes under the line in the
  /// moment before the finger is lifted is not taken in its place. Otherwise as `Launch()`.
  void Launch(const Ref<ClawPrize>& chosen);

  ClawStatus Status() const { return status; }
  int Direction() const { return direction; }
  /// Where the claw is along the rail.
  float ClawX() const;
  /// The figure that the claw's plumb line meets, or absent.
  Ref<ClawPrize> Aimed() const;
  /// The figures of this round still in the machine.
  std::vector<Ref<ClawPrize>> Prizes() const;
  /// How many figures the pit's floor holds side by side.
  static int FloorPlaces();
  /// The box that takes a group, whatever its case, or absent.
  Ref<Object> BoxOf(const std::string& group) const;
  /// Where something of the machine's space is in the world.
  Vec3 ToWorld(Vec3 local) const { return object->ToWorld(local); }

  Event<std::string, std::string> onCorrect;
  Event<std::string, std::string> onIncorrect;

  /// The box colours: `paintedColor` for the groups of `paintedGroups`, `boxColor` for others.
  std::vector<std::string> paintedGroups;
  Color paintedColor = kWhite;
  Color boxColor = kWhite;
  float restHeight = 2;
  /// Where along the pit's width, from -1 to 1, the figures fall in turn, the first at the first
  /// point; with none, the machine spreads them itself. A row's own `at` comes first.
  std::vector<float> dropPoints;
  float dropGap = 0.4f;
  /// A figure left standing on another slides off it towards the middle even where the floor is
  /// full: for round figures of one size that should all lie on the floor, their words in sight.
  /// Without it, one slides off only while the floor has room for it.
  bool slideOffOthers = false;

  Ref<Object> claw;
  /// The claw's grip, under which a caught figure rides.
  Ref<Object> grip;
  Ref<Object> boxes;
  Ref<Object> prizes;
  Ref<Object> spawn;
  Ref<BoxCollider> clawCollider;
  Ref<LineRenderer> plumbLine;
  Ref<AudioSource> motor;
  Ref<AudioSource> voices;

  void Start() override;
  void OnDestroy() override;

 private:
  Task Spawn(std::vector<ClawPrizeRow> rows, bool freeTheClaw);
  Task Steer();
  void Aim();
  void Init();
  void SetOpened(bool opened);
  void Catched();
  void MoveToBox();
  void Release();
  void ReleaseIncorrect();
  void GoUp(bool caught);
  void Play(const Ref<AudioSource>& source, const char* clip, float pitch = 1);
  /// Where, along the rail's x, the figure of that index falls from the drop points.
  float DropX(size_t index) const;
  void StopMotor();

  ClawStatus status = ClawStatus::Loading;
  int direction = 0;
  Vec3 initialPosition{0};
  /// Of the next figure's spawning point, kept from round to round.
  float offset = 0;
  Ref<Object> picked;
  Ref<ClawPrize> carried;
  TaskHandle spawning;
  TaskHandle dropping;
  Asset<ObjectTemplate> boxModel;
  Asset<ObjectTemplate> figureModel;

  friend class ClawPrize;
};

/// Builds the machine on a new 3D view under `parent`, framed to fill it.
ClawMachine& AddClawMachine(Object& parent, const std::string& name, const theme::Place& place);

}  // namespace brinko::kit

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {
class Animator;
class AudioSource;
}  // namespace brinko

namespace brinko::rings {

class RIN_Ring;
class RIN_Tower;

/// What sets the two editions of the game apart.
struct Edition {
  std::string_view slug;
  int towers;
  float rotationSpeed;
  /// The swing speeds up at each full tower.
  bool speedGrows;
  /// Steps of the level bar: one a phase.
  int phases;
  int lastLevelPhases;
  /// The draw of the last level: positions from `from` to `to`, excluded, under `limit` rings.
  int lastFrom;
  int lastTo;
  int lastLimit;
  /// Three towers in every phase in the workbook that opens it.
  bool workbookMode;
  /// A ring has a congratulation when a draw from 0 to 99 is this or more.
  int congratulateFrom;
  /// A second late, and at the end of a level always.
  bool congratulateLate;
  /// At the end, the fitted rings go and the companion turns round.
  bool tidyAtEnd;
  /// Without one, throws are not recorded.
  std::string_view card;
};

const Edition& EditionOf(std::string_view slug);

/// `quantity` distinct positions drawn from `from` to `to` (excluded), in draw order; while the
/// towers' rings, position + 1 each, exceed `limit`, every position above 0 is lowered by one and
/// the running total by the number of positions.
std::vector<int> GetRandomNumbers(int from, int to, int quantity, int limit);
/// That lowering, from the rings `total` of the positions drawn.
void LowerUnder(std::vector<int>& positions, int total, int limit);
/// Lowering may bring two positions together: each repeat takes the lowest position still free,
/// so that every tower drawn stands once and the phase can be won.
void KeepDistinct(std::vector<int>& positions, int towers);

/// The companion swings left and right; a tap throws a ring along its facing onto numbered
/// towers, each of which takes as many rings as its number.
class Challenge_MAT_VIS_1_Rings final : public kit::BaseGame, public ReadyAhead {
 public:
  enum class GAME_STATUS { Loading, Playing, Pause, GameOver };
  static constexpr int kTowerLayer = 9;
  static constexpr uint32_t towerLayer = 1u << kTowerLayer;

  const Edition* edition = nullptr;
  GAME_STATUS gameStatus = GAME_STATUS::Loading;
  int level = 1;
  int phase = 1;
  int maxTowerSumTotal = 10;
  /// Each zone's children are its spots.
  std::vector<Ref<Object>> ringTowerZones;
  /// Entry i is the tower numbered i + 1.
  std::vector<Ref<RIN_Tower>> ringTowersList;
  /// At level 1 the tower's number, otherwise positions in `ringTowersList`.
  std::vector<int> randomNumbersToBeUsed;
  int ringGoal = 0;
  int ringCurrent = 0;
  float rotationSpeed = 0.8f;
  int maxRotation = 25;
  bool firstTime = true;
  int timesIncorrect = 0;
  bool canTrow = false;
  Ref<Object> companionTransform;
  Ref<Animator> companionAnimator;
  Ref<Object> arrowIndicator;
  Ref<RIN_Ring> rinRing;
  Asset<ObjectTemplate> ringFit;
  /// What each tower's number says, held from the start.
  std::vector<Asset<AudioClip>> towerNumbers;
  Ref<ParticleSystem> particleRingOk;
  std::vector<Color> colors;
  Color towerSegmentCompleteColor = Color::Hex(0xFFD34E);

  /// The towers standing in this phase.
  std::vector<Ref<RIN_Tower>> ShownTowers() const;

  Color GetColor() const;
  void AddRing();
  /// On the card of that tower number, when the edition keeps cards.
  void RecordThrow(int towerNumber, bool correct) const;
  void PlayClingRing();
  void PlayIntro();
  void PlayOhWasClose();
  void PlayTryAgain();
  void PlayNumberSound(int number);

  void MakeReady() override;
  void Start() override;
  void Update() override;

 private:
  void Build();
  void PrepareGame();
  void ClearRings();
  void PutRingTowers();
  void PlaceTower(RIN_Tower& tower, Object& spot);
  void StartGame();
  void ResetGame();
  void Finish();
  Task Begin();
  Task AllowThrows();
  Task DelayedReset();
  Task Congratulate(float delay);
  Task Finished();

  VFS vfs;
  VFS soundsVfs;
  Ref<AudioSource> voice;
  Ref<AudioSource> effects;
  bool built = false;
  TaskHandle reset;
};

}  // namespace brinko::rings

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "challenges/kit/pick_then_play.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "core/records/activity_info.h"
#include "drawing/surfaces/shape_info.h"
#include "drawing/widgets/grid/ui_grid_generic.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {

class Canvas;
class UIButtonPhoneticSound;

/// The letter-writing games: the child writes print letters, numbers or shapes with a finger, one
/// at a time. With the cubes four levels follow one another; a school, or a workbook, first picks
/// the item from a grid and then writes it in one level. The levels find this shell by its
/// object's name and share its state. Each level is built hidden while the one before plays, or
/// the grid is said, with what it may show and say made ready, so that it shows at once.
class Challenge_C2 : public kit::PickThenPlay, public ReadyAhead {
 public:
  static constexpr char kObjectName[] = "CanvasChallengeDoubleView";

  static inline Level* level = nullptr;
  static inline int numLv = 0;
  static constexpr char ID_UL[] = "UAC_ELU";
  static constexpr char ID_LL[] = "UAC_ELL";
  static constexpr char ID_N[] = "UAC_WNT";
  static constexpr char ID_S[] = "UAC_DFG";
  static constexpr char ID_L3[] = "UAC_WNT2_";
  /// Strokes accepted since the last recording.
  static inline int successCount = 0;

  Ref<Object> gameObjectLevel;
  std::vector<std::string> levels;
  Ref<Canvas> canvas;
  Ref<Object> containerButtonFoneticSound;
  Ref<UIButtonPhoneticSound> uIButtonFoneticSound;
  Levels challengeLevels{3, 3, 3, 3};
  Ref<UIGridGeneric> gridGeneric;
  std::vector<std::string> optionsGrid;
  Ref<Object> companionInCamera;
  bool isShape = false;
  VFS soundsVfs;

  /// The kind of item, by the activity.
  static bool WritesNumbers(std::string_view slug);
  static bool WritesShapes(std::string_view slug);
  /// The workbooks' script activities end in "_Upper" and "_Lower" alone.
  static bool WritesLowercase(std::string_view slug);
  static bool WritesUppercase(std::string_view slug);

  /// "from" to "to".
  static std::vector<std::string> Numbers(int from, int to);
  /// The capitals in order, with ñ after N (under the name given) where it is wanted.
  static std::vector<std::string> Alphabet(std::string_view nn, bool consonantsOnly = false);

  /// The cube play, the school play or the workbook play.
  static bool InCubePlay();
  static bool InSchoolPlay();

  /// The card prefix and question of an item; a letter is its capital, with "NN" for Ñ.
  struct CardAnswer {
    std::string question;
    std::string card;
  };
  static CardAnswer AnswerFor(const std::string& item);

  static void SegmentCompleted() { ++successCount; }
  void SetLevel(Level& lv);
  void NextLevel();
  void CreateLevel();
  /// The grid's choice: says the option, and a second after its voice starts its level.
  void HandleAction(const std::string& option);

  static std::optional<ShapeInfo> GetShapeInfo(int n);
  static void SetDiccionaryShapesNames();
  void SetShape();
  static std::string ReviewNN(const std::string& l);
  void AddAudioChallenge();
  void ShowCompanionInCamera(bool s);
  void SetCompanionInCenter();

  /// The options of school and workbook play, with the instruction and the card prefix.
  struct GridOptions {
    std::string instruction;
    std::vector<std::string> options;
    std::string prefix;
    TYPE_GRID type = TYPE_GRID::TracingUp;
    CATEGORY_ACTIVITY category = CATEGORY_ACTIVITY::UPPER;
  };
  GridOptions ChooseOptions();

  void Start() override;

 protected:
  /// With the cubes, builds the first level with the board.
  void MakeReady() override;

 private:
  /// Starts the one level of the option chosen.
  void PlayPicked(const std::string& option) override;
  /// From a level back to the grid. The cube play has no grid, and its exit leaves.
  void BackToPick() override;
  void PrepareGrid();
  void BuildGrid(const GridOptions& chosen);
  /// The grid's instruction, said and shown over it.
  void SayGrid(const GridOptions& chosen);
  /// Its cards, with the board.
  void DealGrid(const GridOptions& chosen);

  /// The options of the grid, chosen as the board is built.
  GridOptions gridChosen;

  /// The template of the `index`th level with the cubes, or of the level of the option picked.
  std::string LevelName(int index) const;
  /// The next level, hidden, under a holder of the shell's size, with all that its items may
  /// show and say held from then on, beside those of the level that plays.
  void BuildLevelAhead(const std::string& name, int index, const std::vector<std::string>& picked);

  Ref<Object> levelAhead;
  std::string levelAheadName;
  std::vector<Asset<Texture>> picturesNow;
  std::vector<Asset<Texture>> picturesNext;
  std::vector<Asset<AudioClip>> voicesNow;
  std::vector<Asset<AudioClip>> voicesNext;

  static inline std::map<int, ShapeInfo> nameQuestionsShapes;
};

}  // namespace brinko

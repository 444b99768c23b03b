#pragma once

#include <string>
#include <vector>

#include "ar/coloring/drawing_target.h"
#include "backend/endpoint.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "games/art/modeling_clay/modeling_clay.h"
#include "games/art/morvi_ar_view.h"
#include "games/art/morvi_process_window.h"
#include "platform/scene/ready_ahead.h"

namespace brinko::art {

class Challenge_VIS_NAT_3D_Coloring_1;

/// A card of the grid of sheets: its preview and its name.
class UIMorviItemGrid3DColoring final : public Component {
 public:
  Ref<Image> imgObject;
  Ref<Image> background;
  Ref<Label> textObject;
  Ref<Challenge_VIS_NAT_3D_Coloring_1> mainScript;
  UIMorviItemObject3DInfo infoObject;

  /// Its normal look.
  void SetEnabled(Color color);
  /// Chooses its sheet, says its name, opens the window and records the choice; each time.
  void Touch();

 private:
  void PlayNameObject();
};

/// The window of a chosen sheet: it mails the sheet, opens it to print, or opens the camera.
class UIMorviWindowsProcess3DColoring final : public MorviProcessWindow {
 public:
  Ref<Challenge_VIS_NAT_3D_Coloring_1> mainScript;

  void TouchButtonScan();

  /// The printable file of a sheet, or empty for a sheet that has none.
  static std::string FileOf(std::string_view slug);

 protected:
  Async<RestResult> RequestTemplate() override;
  Asset<AudioClip> SentClip() const override;
  std::string PrintableFile() const override;
};

/// Puts the chosen sheet's model on the sheet while the camera sees it, and asks for the sheet
/// again when it is lost. The model changes only when another sheet is chosen.
class MorviColoringMarkerBehaviour final : public Component {
 public:
  Ref<DrawingTarget> drawingTarget;
  Ref<Challenge_VIS_NAT_3D_Coloring_1> mainScript;
  Ref<Object> ob;
  std::string lastSlug;

  void Start() override;

 private:
  void Changed(bool found);
};

/// The camera's view of a coloured sheet: the sheet to show, its model's facts and the photo.
class UIMorviARView3DColoring final : public MorviARView {
 public:
  Ref<Challenge_VIS_NAT_3D_Coloring_1> mainScript;
  Ref<Image> imgObject;
  int lastNumber = 0;
  /// On the target of the chosen sheet, once the tracker has made it.
  Ref<MorviColoringMarkerBehaviour> marker;

  void DisplayARView() override;
  void SetImageObjectInTarget();
  /// Says one of the model's two facts: at random the first time, then the other one each time.
  void PlayDidYouKnow();
  /// From 1 to `max` - 1, never `lastNumber` twice in a row.
  int GetRandomNumber(int max);

 private:
  /// The sheet goes onto its target's object as soon as the tracker has made it.
  Task PutSheetOnTarget(std::string sheet);
};

/// The art brand's 3D colouring: the child picks a sheet, the family prints and colours it, and
/// the camera brings its model to life in the child's colours.
class Challenge_VIS_NAT_3D_Coloring_1 final : public kit::BaseGame, public ReadyAhead {
 public:
  enum class cards { UAC_CE3DO };
  static constexpr CardCode kCard{"CE3DO"};
  /// The instructions, in the order of `instructionsCompanion`.
  static constexpr std::string_view kInstructions[] = {"companion_choose_template_and_print",
                                                       "companion_we_sent_email_with_template",
                                                       "companion_scan_magic_draw"};
  /// The tracker's name of a sheet.
  static std::string SheetName(std::string_view slug) {
    return "marker_morvi_3d_" + std::string(slug);
  }
  /// The picture of a sheet that the camera's view shows, and its model.
  static std::string TargetPicture(std::string_view slug) {
    return "Images/TargetObjects/" + std::string(slug) + "_target_ar";
  }
  static std::string ModelOf(std::string_view slug) { return "Models/MORVI_" + std::string(slug); }

  /// The last sheet chosen, in any run.
  static inline std::string objectSelected;

  std::vector<UIMorviItemObject3DInfo> objects;
  std::vector<Asset<AudioClip>> instructionsCompanion;
  Ref<AudioSource> audioSource;
  VFS vfs;
  std::vector<Ref<UIMorviItemGrid3DColoring>> gridOptions;
  /// 0 while the grid shows, 1 while the camera's view does.
  int nView = 0;
  Ref<CanvasGroup> uiGridShelf;
  Ref<UIMorviWindowsProcess3DColoring> windowsProcess;
  Ref<UIMorviARView3DColoring> viewAR;
  Color yellowColor = Color::Hex(0xFFE9A8);
  Ref<Object> contenScrollView;
  Ref<Object> rowLineContainer;
  Ref<Object> uiMorviItemGridOption;

  void MakeReady() override;
  void Start() override;
  void PlayScanMagicDraw();
  void PlayWeSentEmail();
  void PlayChooseTemplate();
  void PrepareInstructions();
  void BuildGridOptions();
  void PutItemInRow(int index, Object& row, float x, Vec2 cardSize);
  void TouchButtonBack();
  /// Where the card of a column stands, from the grid's left edge.
  static float CardX(int column, int count, int index, float width, float cardWidth, float gap);

 private:
  /// Holds, hidden, the picture and the model of every sheet that may be picked, dressed as the
  /// camera's view shows them, so that the loader makes them ready with the grid.
  void HoldEverySheet();
};

/// The six sheets, in the order of the grid.
const std::vector<UIMorviItemObject3DInfo>& ColoringSheets();

/// Where every sheet draws its model's front view: in the model's units, and on its target. The
/// model's edges are taken a little inside the drawing's, on its outline rather than the paper
/// beyond.
inline constexpr DrawingTarget::SideView kSheetSideView{
    .model = {{-0.618f, -0.018f}, {1.236f, 1.236f}},
    .sheet = {{-0.27f, -0.27f}, {0.54f, 0.54f}},
};
/// The parts of a model that take the sheet's colours are those of this material.
inline constexpr char kSheetMaterial[] = "paper";
/// The model's scale on its sheet, at which it is as large as its drawing.
inline constexpr float kModelScale = 0.45f;

}  // namespace brinko::art

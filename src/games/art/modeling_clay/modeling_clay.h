#pragma once

#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/turn_game.h"
#include "content/asset_bundle_bank.h"
#include "content/vfs.h"
#include "core/modes.h"
#include "games/art/morvi_ar_view.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "theme/place.h"
#include "theme/view_3d.h"

namespace brinko {
class Companion_In_Canvas;
class JsonFields;
class Label;
class ParticleSystem;
class Slider;
}  // namespace brinko

namespace brinko::art {

/// A model of the brand's clay: its product and the clay colours it needs, in the order of the
/// sticks.
struct UIMorviItemObject3DInfo {
  UIMorviItemObject3DInfo() = default;
  explicit UIMorviItemObject3DInfo(MORVIMODE product) : product(product) {}
  UIMorviItemObject3DInfo(std::string slug, MORVIMODE product, std::vector<std::string> colors)
      : slugObject3D(std::move(slug)), product(product), colors(std::move(colors)) {}

  std::string slugObject3D;
  MORVIMODE product = MORVIMODE::None;
  std::vector<std::string> colors;
};

/// A clay colour: its slug names its spoken clip.
struct UIMorviItemObjectColor {
  std::string slugColor;
  Color color;
};

class Challenge_KIN_VIS_Modeling_Clay_1;
class UIMorviTutorialModeling;

/// A stick of one clay colour, standing in a view of its own: it grows, sparkles and says its
/// colour. The touch lands on the view; the stick itself is the 3D one on its stage.
class ClayStick final : public Component, public PointerDownHandler {
 public:
  std::string slugId;
  Ref<AudioSource> m_audioSource;
  /// Of the 3D stick.
  Vec3 initialScale{1};
  Ref<ParticleSystem> psTouch;
  bool interactable = false;
  Ref<Object> stick;

  void Set(const UIMorviTutorialModeling& view, const UIMorviItemObjectColor& color);
  /// The seconds that its colour's name lasts.
  float Animate();
  void OnPointerDown(const PointerEvent&) override {
    if (interactable) Animate();
  }
};

/// The sparkles of a stick, in its colour, that a touch sets off.
ParticleSystem& AddClayHighlight(Object& stick, Color color);

/// The parts of a model that each step of the tutorial adds.
class ClayExperienceSteps final : public Component {
 public:
  struct ClayGroup {
    explicit ClayGroup(std::vector<Ref<Object>> group) : group(std::move(group)) {}
    std::vector<Ref<Object>> group;
  };
  std::vector<ClayGroup> steps;

  void HideAll();
  /// The groups up to `step`, counted from 0.
  void Show(int step);
};

/// A card of the grid of models.
class UIMorviItemGridOptionModeling final : public Component {
 public:
  Ref<Challenge_KIN_VIS_Modeling_Clay_1> mainScript;
  UIMorviItemObject3DInfo info;
  Ref<Label> textObject;
  Ref<Image> imgObject;
  Ref<Image> background;
  Ref<Image> backgroundImgObject;
  Ref<Object> checkmark;

  void Touch();
  void SetEnabled(Color color) { background->color = color; }
  void SetCompleted(Color color) { backgroundImgObject->color = color; }
  void SetUnselected() { checkmark->SetActive(false); }

 private:
  Task Select();
};

/// What is shown of the product whose clay the model needs, and the way to its tutorial.
class UIMorviWindowsProcessModeling final : public Component {
 public:
  Ref<Object> rectWindows;
  Ref<CanvasGroup> canvasGroup;
  Ref<Challenge_KIN_VIS_Modeling_Clay_1> mainScript;
  float w = 0;
  float h = 0;
  Ref<Image> imageProduct;

  void DisplayWindows(const std::string& product);
  void SetSizeWindows();
  void SetProductImage(const std::string& product);
  void TouchSeeTutorial();
  /// Straight to the camera, to scan the product's marker.
  void TouchSeeInAR();
  void HideWindowsProcess();
};

/// The camera's view of the product's package: it asks for the marker printed there, over which
/// the model shows.
class UIMorviARViewModeling final : public MorviARView {
 public:
  Ref<Challenge_KIN_VIS_Modeling_Clay_1> mainScript;
  /// Asks for the marker; absent opens the view silently.
  Asset<AudioClip> audioScanThisSymbol;
  /// Where the marker is found on the product.
  Ref<Label> textLocation;
  /// The marker's picture.
  Ref<Image> imageMarker;

  void DisplayARView() override;
  /// All models of a product share its marker: what it showed goes with the view, so that the next
  /// model chosen is the one placed on it.
  void HideARView() override;
  /// Shows the marker of the chosen model's product.
  void SetImageTrackableTarget();

 private:
  Task SayScanHint();
};

/// The steps of a model's tutorial, from its definition.
struct JsonClay {
  std::string text;
  std::string model;
  int frames = 0;
  void Fields(JsonFields& field);
};
struct JsonClayRootObject {
  std::vector<JsonClay> data;
  void Fields(JsonFields& field);
};

/// The tutorial's steps, each a few still frames that fade into one another, with its instruction.
class VideoTutorialController final : public Component {
 public:
  std::string id;
  int totalSteps = 0;
  int currentStep = 1;
  Ref<Image> videoBottom;
  Ref<Image> videoTop;
  Ref<Label> uiText3dPart;
  Ref<Object> btnPrev;
  Ref<Object> btnNext;
  Ref<Object> btnAgain;
  std::vector<std::vector<Asset<Texture>>> videoSteps;
  Ref<UIMorviTutorialModeling> parentScript;
  Ref<ClayExperienceSteps> m_clayExperienceSteps;
  Ref<AudioSource> m_audioSource;
  JsonClayRootObject jsonClay;
  bool ready = false;
  /// The model whose frames are held, once they are all taken out.
  std::string lastExp;
  bool navigation = true;

  void Initialize(const std::string& slug, UIMorviTutorialModeling& view,
                  const AssetBundleBank& bank);
  /// False, and nothing loaded, for a model without a definition.
  bool LoadJson(const std::string& name);
  void Show(bool fromReplay);
  void Next();
  void Prev();
  void Replay() { Show(true); }

 private:
  Task VideoPreload(const AssetBundleBank& bank);
  Task PlayVideo();
  Task EnableNavigationButtons();
  TaskHandle video;
  TaskHandle loading;
};

/// From the chosen model to its tutorial: the clay colours it needs, then the steps.
class UIMorviTutorialModeling final : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<Challenge_KIN_VIS_Modeling_Clay_1> mainScript;
  Ref<VideoTutorialController> m_videoTutorialController;
  Ref<Object> object3D;
  UIMorviItemObject3DInfo morviInfo;
  Ref<CanvasGroup> screenStart;
  Ref<CanvasGroup> screenTutorial;
  Ref<theme::View3D> container3d;
  /// Where the model stands over the colours it needs, and over the steps, below which the
  /// frames take most of the room.
  theme::Place modelOverColours;
  theme::Place modelOverSteps;
  Ref<Object> containerClaySticks;
  Ref<Object> clayStickModel;
  Ref<Label> uiTextYouWillNeed;
  Ref<Label> uiTextYouSelected;
  Ref<Label> uiTextMorvina;
  /// The letters of the brand's companion, each in its colour.
  std::vector<std::string> morvina;
  Ref<Object> btnStart;
  Ref<Slider> sliderProgress;
  Ref<Label> uiSliderProgressStatus;
  bool showSliderProgress = false;
  /// Percent.
  float loadAsyncProgress = 0;
  AssetBundleBank bank;

  void DisplayTutorialView();
  void ShowTransitionScreen();
  void ShowTutorialScreen();
  void HideTutorialScreen();
  void HideTutorialView();
  void Start() override;
  void Update() override;

 private:
  Task ShowStartScreen();
  Task FirstToSecondTransition();
  /// One letter of the name at a time grows, and moves on every 0.3 s.
  Task AnimateMorvina();
  TaskHandle flow;
  TaskHandle name;
};

/// The finished model, turning, and the mark that it was made.
class UIMorviWindowsFinish final : public Component {
 public:
  /// The button to see the model in the camera.
  Ref<Object> rectButton;
  Ref<CanvasGroup> canvasGroup;
  Ref<Challenge_KIN_VIS_Modeling_Clay_1> mainScript;
  /// 0 until the window first shows.
  float w = 0;
  float h = 0;

  void DisplayWindows();
  void SetSizeWindows();
  void HideWindows();
  void OnArButtonPress();
};

/// The brand's modelling clay: the child picks a model, sees the clay colours it needs, follows
/// its tutorial step by step, and sees it finished.
class Challenge_KIN_VIS_Modeling_Clay_1 final : public kit::BaseGame, public ReadyAhead {
 public:
  static constexpr CardCode kCard{"MCLAY"};
  static inline std::string objectSelected;

  UIMorviItemObject3DInfo itemSelected;
  std::vector<UIMorviItemObject3DInfo> objects;
  std::vector<UIMorviItemObjectColor> colors;
  std::vector<Ref<UIMorviItemGridOptionModeling>> gridOptions;
  bool canTouch = false;
  /// Screens open above the grid.
  int view = 0;
  float blockSize = 30;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> effects;
  Ref<CanvasGroup> canvasGroupGrid;
  Ref<Object> contenScrollView;
  Ref<Object> uiMorviItemGridOption;
  /// Over the grid.
  Ref<Companion_In_Canvas> imgCompanionTop;
  Ref<theme::View3D> container3dEnd;
  Ref<Object> expEndAnimated;
  Ref<UIMorviWindowsProcessModeling> windowsProcess;
  Ref<UIMorviTutorialModeling> tutorial;
  Ref<UIMorviWindowsFinish> finish;
  Ref<UIMorviARViewModeling> viewAR;
  Color redColor = Color::Hex(0xFFE1E1);
  Color greenColor = Color::Hex(0xC9F0DD);
  VFS vfs;
  VFS soundsVfs;

  /// The lookups and the grid, in the frame that builds the scene.
  void MakeReady() override;
  void Start() override;
  float PlayBeforeStart();
  float PlayBeforeStartTwo();
  void PlayYouHadChoosen();
  void ResetOptionGrid();
  void ShowCompanionInTop();
  void HideCompanion();
  void ShowExperience3DAnimated();
  void HideExperience3DAnimated();
  void ConfigureLevelBar(const Levels& levels);
  void ShowLevelBar();
  void HideLevelBar();
  void PlayGridOptionAudio(std::string id);
  void PlayButtonSound(int index);
  void PlayChooseTemplate();
  void TouchButtonBack();
  /// Where the card of a column stands, from the grid's left edge, with three cards to a row.
  static float CardX(int column, int count, float width, float cardWidth, float gap);
  /// The setting that marks a model as made.
  static std::string DoneKey(std::string_view slug) { return "modeling_clay_" + std::string(slug); }

 private:
  void BuildGridOptions();
  /// What the windows after the grid show, for any model chosen: held hidden and sent behind the
  /// loader.
  void HoldWhatTheViewsShow();
  /// A line with its text on the banner, and the seconds it lasts; 1 without its clip.
  float Say(std::string_view id, bool hideWhenDone);
  Task PlayYouHadChoosenCR();
};

const std::vector<UIMorviItemObject3DInfo>& ClayModels();
/// As the game opens: what the product's marker brings in the camera's view, whichever model is
/// chosen, made behind its loader, and what finds the marker read ahead.
void AskForWhatTheCameraBrings();
const std::vector<UIMorviItemObjectColor>& ClayColours();

}  // namespace brinko::art

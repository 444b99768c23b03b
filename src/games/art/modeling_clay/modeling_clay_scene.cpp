/*
 * Builds the clay modelling activity's scene and registers it under its slug. BuildScene adds the
 * game component to the board before the rest, since the helpers that follow need it to link to.
 * Each helper makes a group of panels, puts a component on it and ties the two sides together: the
 * component gets its labels, pictures and buttons, and the game gets the component. Button presses
 * are bound to methods of those components, so once the scene stands, control passes to the game
 * and its views. The model card and the clay stick are built once as inactive templates, not as
 * things to show.
 */
#include "ar/ar_view.h"
#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "content/vfs.h"
#include "core/texts.h"
#include "games/art/modeling_clay/modeling_clay.h"
#include "platform/audio/audio_source.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/slider.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::art {
namespace {

using Game = Challenge_KIN_VIS_Modeling_Clay_1;

// Builds one card and hands its parts to the option component, which works through these fields
// rather than by looking children up by name. BuildScene calls it once, under an inactive holder,
// and keeps the result on the game as the card to use for the grid.
Object& AddCardModel(Object& parent) {
  Image& face = theme::AddPanel(parent, "UIMorviItemGridOptionModeling", {.w = 56, .h = 76});
  Object& card = *face.object;
  card.Add<theme::PressEffect>();
  auto& option = card.Add<UIMorviItemGridOptionModeling>();
  option.background = face;
  option.backgroundImgObject =
      theme::AddPanel(card, "PictureBackground", {.y = 0.6f, .spanX = 0.86f, .spanY = 0.64f},
                      {.color = kWhite, .radius = 8, .shadow = false});
  // Child of the white box, so its 0.9 spans are shares of that box and not of the card, which
  // leaves a white rim round the picture.
  option.imgObject = theme::AddPicture(*option.backgroundImgObject->object, "Picture", {},
                                       {.spanX = 0.9f, .spanY = 0.9f});
  option.textObject =
      theme::AddLabel(card, "Name", {}, {.y = 0.145f, .spanX = 0.92f, .spanY = 0.25f},
                      {.size = 9, .font = Typeface::PrintBold});
  // Pinned to the card's top right corner (x and y at 1) and pulled 4 units inwards on both axes.
  Image& check =
      theme::AddPanel(card, "Check", {.x = 1, .y = 1, .w = 20, .h = 20, .dx = -4, .dy = -4},
                      {.color = theme::kGreen, .radius = theme::kRound});
  theme::AddIcon(*check.object, "check", {.w = -7, .h = -7});
  // A card starts unticked; the option holds the badge's object and can switch it on.
  check.object->SetActive(false);
  option.checkmark = check.object;
  card.Add<Button>().onClick.Bind(option, &UIMorviItemGridOptionModeling::Touch);
  return card;
}

/// Its veil covers the whole screen, as the game's canvas does, not only the board.
void AddProcessWindow(Game& game) {
  // Parented to the game's object, while the tutorial and the finish window go under the board's
  // area.
  const theme::Window window = theme::AddWindow(*game.object, "ProcessWindow");
  auto& process = window.object.Add<UIMorviWindowsProcessModeling>();
  process.rectWindows = window.panel;
  process.canvasGroup = window.group;
  process.mainScript = game;
  process.imageProduct =
      theme::AddPicture(window.panel, "Product", {}, {.y = 0.66f, .spanX = 0.8f, .spanY = 0.44f});
  theme::AddButton(window.panel, "ButtonTutorial", Texts::GetTextActivities("morvi_see_tutorial"),
                   {.y = 0.33f, .w = -24, .h = 32}, theme::kGreen)
      .button.onClick.Bind(process, &UIMorviWindowsProcessModeling::TouchSeeTutorial);
  theme::AddButton(window.panel, "ButtonAR", Texts::GetTextActivities("morvi_see_in_ar"),
                   {.y = 0.13f, .w = -24, .h = 32}, theme::kBlue)
      .button.onClick.Bind(process, &UIMorviWindowsProcessModeling::TouchSeeInAR);
  theme::AddCloseButton(window.panel)
      .onClick.Bind(process, &UIMorviWindowsProcessModeling::HideWindowsProcess);
  // The link goes both ways: the window calls the game through mainScript, and the game reaches
  // the window through this field.
  game.windowsProcess = process;
}

// Builds the two screens of the tutorial, which share one root and one 3D view. ScreenStart lists
// the clay colours and later carries the loading bar; ScreenTutorial plays the steps. The 3D view
// hangs from the root and not from either screen, so it stays up when one screen gives way to the
// other and only has to be moved.
void AddTutorial(Game& game, Object& area) {
  Object& root = theme::AddBox(area, "Tutorial");
  auto& tutorial = root.Add<UIMorviTutorialModeling>();
  tutorial.canvasGroup = root.Add<CanvasGroup>();
  // Hidden through the group until DisplayTutorialView shows it, so the objects below stay active
  // while out of sight.
  tutorial.canvasGroup->SetShown(false);
  tutorial.mainScript = game;
  tutorial.modelOverColours = {.y = 0.8f, .w = 150, .h = 110};
  // From the bottom up: the buttons, the frames, the part's name, and the model in the room left.
  tutorial.modelOverSteps = {.y = 0.5f, .w = 150, .h = -190, .dy = 95, .spanY = 1};
  // Starts in the place used over the colours. ShowTutorialScreen moves it to modelOverSteps, and
  // ShowStartScreen moves it back for the next model.
  tutorial.container3d = theme::AddView3D(root, "Model", tutorial.modelOverColours);

  Object& start = theme::AddBox(root, "ScreenStart");
  tutorial.screenStart = start.Add<CanvasGroup>();
  tutorial.uiTextYouWillNeed =
      theme::AddLabel(start, "YouWillNeed", {}, {.y = 0.56f, .w = -20, .h = 30},
                      {.size = 12, .font = Typeface::PrintBold});
  RowLayout& sticks = theme::AddRow(start, "ClaySticks", {.y = 0.4f, .w = -20, .h = 76}, 10);
  tutorial.containerClaySticks = sticks.object;
  // The template hangs from the root and not from the row, because ShowStartScreen destroys the
  // row's children before it copies new sticks into it.
  theme::View3D& stick = theme::AddView3D(root, "ClayStick", {.w = 32, .h = 76});
  stick.object->Get<Image>()->takesTouches = true;
  // The row lays its children out by preferred size, so each copy has to bring the 32 by 76 of the
  // template with it.
  stick.object->Add<LayoutElement>().preferredSize = theme::Units(Vec2(32, 76));
  stick.object->SetActive(false);
  tutorial.clayStickModel = stick.object;
  Button& begin = theme::AddIconButton(start, "ButtonStart", "play", {.y = 0.14f, .w = 44, .h = 44},
                                       theme::kGreen);
  begin.onClick.Bind(tutorial, &UIMorviTutorialModeling::ShowTransitionScreen);
  tutorial.btnStart = begin.object;
  // This label and the name below it lie over the space of the "you will need" line and the
  // sticks. The transition therefore hides those two before it shows these.
  tutorial.uiTextYouSelected =
      theme::AddLabel(start, "YouSelected", {}, {.y = 0.5f, .w = -20, .h = 30},
                      {.size = 13, .font = Typeface::PrintBold});
  tutorial.uiTextMorvina = theme::AddLabel(start, "Morvina", {}, {.y = 0.4f, .w = -20, .h = 34},
                                           {.size = 16, .font = Typeface::PrintBold});
  tutorial.sliderProgress = theme::AddSlider(start, "Progress", {.y = 0.3f, .w = -60, .h = 20});
  // The slider only displays progress: Update writes its value, and a touch must not move it.
  tutorial.sliderProgress->interactable = false;
  // Child of the slider, so the percentage appears and disappears with it when Update switches the
  // slider's object.
  tutorial.uiSliderProgressStatus = theme::AddLabel(*tutorial.sliderProgress->object, "Status", {},
                                                    {.y = -0.6f, .h = 0}, theme::kNote);

  Object& steps = theme::AddBox(root, "ScreenTutorial");
  tutorial.screenTutorial = steps.Add<CanvasGroup>();
  // Heights are counted from the bottom edge to each part's centre. The buttons reach from 2 to
  // 36, this frame from 40 to 164 (102 plus or minus 62), the part's name from 166 to 186, and the
  // model starts at 190. Changing one height means moving everything above it, modelOverSteps
  // included.
  Object& player = *theme::AddPanel(steps, "Video", {.y = 0, .w = 124, .h = 124, .dy = 102}).object;
  auto& video = root.Add<VideoTutorialController>();
  video.videoBottom = theme::AddPicture(player, "VideoBottom", {}, {.w = -10, .h = -10});
  // Has to lie over VideoBottom at the same size: the player fades this picture out to reveal the
  // next frame beneath it.
  video.videoTop = theme::AddPicture(player, "VideoTop", {}, {.w = -10, .h = -10});
  video.uiText3dPart = theme::AddLabel(steps, "Part", {}, {.y = 0, .w = -20, .h = 20, .dy = 176},
                                       {.size = 12, .font = Typeface::PrintBold});
  Button& prev = theme::AddIconButton(steps, "ButtonPrev", "back",
                                      {.x = 0, .y = 0, .w = 34, .h = 34, .dx = 30, .dy = 19});
  prev.onClick.Bind(video, &VideoTutorialController::Prev);
  Button& next = theme::AddIconButton(steps, "ButtonNext", "next",
                                      {.x = 1, .y = 0, .w = 34, .h = 34, .dx = -30, .dy = 19});
  next.onClick.Bind(video, &VideoTutorialController::Next);
  Button& again = theme::AddIconButton(steps, "ButtonAgain", "replay",
                                       {.y = 0, .w = 30, .h = 30, .dy = 19}, theme::kOrange);
  again.onClick.Bind(video, &VideoTutorialController::Replay);
  video.btnPrev = prev.object;
  video.btnNext = next.object;
  video.btnAgain = again.object;
  video.m_audioSource = root.Add<AudioSource>();
  // Silent on its own; Show picks the clip for each step and plays it.
  video.m_audioSource->playOnWake = false;
  tutorial.m_videoTutorialController = video;
  game.tutorial = tutorial;
}

// Builds the window shown after the last step. Its 3D view belongs to the game as container3dEnd,
// not to the finish component, and the button for another model goes straight to the game as well.
void AddFinish(Game& game, Object& area) {
  const theme::Window window = theme::AddWindow(area, "FinishWindow", {.w = 160, .h = 230});
  auto& finish = window.object.Add<UIMorviWindowsFinish>();
  finish.canvasGroup = window.group;
  finish.mainScript = game;
  theme::AddLabel(window.panel, "Title", Texts::GetTextActivities("morvi_model_finished"),
                  {.y = 0.9f, .w = -16, .h = 24}, theme::kTitle);
  game.container3dEnd = theme::AddView3D(window.panel, "Model", {.y = 0.6f, .w = 120, .h = 110});
  Companion_In_Canvas::AddView(window.panel, {.x = 0.2f, .y = 0.2f, .w = 56, .h = 56});
  theme::AddButton(window.panel, "ButtonDone", Texts::GetTextActivities("morvi_another_model"),
                   {.x = 0.62f, .y = 0.16f, .w = 90, .h = 28}, theme::kGreen)
      .button.onClick.Bind(game, &Game::TouchButtonBack);
  const theme::TextButton seeIt =
      theme::AddButton(window.panel, "ButtonAR", Texts::GetTextActivities("morvi_see_in_ar"),
                       {.y = 0.34f, .w = 120, .h = 40}, theme::kBlue);
  seeIt.button.onClick.Bind(finish, &UIMorviWindowsFinish::OnArButtonPress);
  finish.rectButton = seeIt.button.object;
  game.finish = finish;
}

// The view component sits on the game's object, while the panels it controls are made under the
// area by AddARView.
void AddCameraView(Game& game, Object& area, const kit::Board& board) {
  auto& view = game.object->Add<UIMorviARViewModeling>();
  view.mainScript = game;
  // Found by name under the board's camera. EnableAR and SwitchCameraOff check for null before
  // using it, so a camera without such a child still works.
  view.lightsCamera = board.camera.object->Find("Lights");
  const ARViewParts parts =
      AddARView(area, view, Texts::GetTextActivities("morvi_scan_the_package"));
  view.imageMarker = parts.picture;
  // The name has to match the label that AddARView creates. The result is dereferenced at once, so
  // renaming the label there without changing it here breaks the building of the scene.
  view.textLocation = parts.root.FindDeep("ShowTheSheet")->Get<Label>();
  game.viewAR = view;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Classroom);
  AddArView(*board.camera.object);
  Game& game = board.Add<Game>();
  Object& area = board.area;
  // Two sources on the same object, so that one can be stopped or turned down without touching
  // what the other plays.
  game.audioSource = area.Add<AudioSource>();
  game.audioSource->playOnWake = false;
  game.effects = area.Add<AudioSource>();
  game.effects->playOnWake = false;

  Object& grid = theme::AddBox(area, "Grid");
  game.canvasGroupGrid = grid.Add<CanvasGroup>();
  game.contenScrollView = theme::AddBox(grid, "Content");
  // Over the cards, asking for one. It mostly idles, so its idle is filmed ahead, once.
  game.imgCompanionTop = Companion_In_Canvas::AddFilmedView(
      *game.contenScrollView, {.y = 1, .w = 64, .h = 64, .dy = 26},
      *VFS::InBundles({"/"}).Require<Model>("prefabs/companion_over_grid"));
  // Inactive, so the template card below it is neither drawn nor touchable.
  Object& models = theme::AddBox(area, "Models");
  models.SetActive(false);
  game.uiMorviItemGridOption = AddCardModel(models);

  AddProcessWindow(game);
  AddTutorial(game, area);
  AddFinish(game, area);
  AddCameraView(game, area, board);
}

void Register() {
  Activities::Register({.slug = "KIN_VIS_Modeling_Clay_1",
                        .build = BuildScene,
                        .exitFinishes = true,
                        .prepare = AskForWhatTheCameraBrings,
                        .cards = OneCard(Game::kCard, 3),
                        .cameraOverProduct = true});
}

// Lives at namespace scope, so Register is handed over during start-up and no other code has to
// call it.
const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::art

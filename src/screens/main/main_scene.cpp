/*
 * Builds the main scene in one pass and wires its parts by plain references. Controllers sit on
 * the canvas, the button groups on a page inside it, and the language window, shelf and parents'
 * covers are added to the canvas after the page. The Add functions read fields that earlier steps
 * have set, so the order in BuildMainScene matters. MainSceneLink then receives the new parts,
 * which is how code outside the scene finds them. Content looked up by template path is optional:
 * where no template is registered, that part is left out.
 */
#include "screens/main/main_scene.h"

#include "backend/review_logs.h"
#include "behaviours/i18n_text.h"
#include "content/content_lookup.h"
#include "core/brinko_info.h"
#include "experiences/sight_words/sight_word_switcher.h"
#include "hubs/menu/hubs_controller.h"
#include "hubs/ring/white_circle_intro.h"
#include "menus/shelf/ui_grid_shelf.h"
#include "menus/shelf/ui_visual_reminder.h"
#include "menus/shelf/ui_windows_access_activities.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/easing.h"
#include "platform/scene/object_template.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "screens/main/background_sound.h"
#include "screens/main/language_switch.h"
#include "screens/main/mode_selector.h"
#include "screens/main/parents_flow.h"
#include "screens/main/shelf_flow.h"
#include "screens/main/target_switches.h"
#include "screens/main/ui_controller.h"
#include "screens/main/ui_swich_mode_ar.h"
#include "screens/main/welcome.h"
#include "shell/brinko_reminder_play_tracking.h"
#include "shell/sort_orders.h"
#include "shell/widgets/ui_coins_indicator.h"
#include "shell/widgets/ui_focus_animation.h"
#include "theme/theme.h"

namespace brinko {
namespace {

using namespace theme;

constexpr float kButton = 31;
// 31 + 6 = 37 from one button's centre to the next, which leaves a gap of 6.
constexpr float kStep = kButton + 6;
constexpr float kMargin = 7;
constexpr float kFoot = 12;

// Without a template under this path, root stays as it is and no error is raised.
void BuildIfRegistered(std::string_view path, Object& root) {
  if (const Asset<ObjectTemplate> part = Templates::Find(path)) part->BuildInto(root);
}

/// A box of one button's size that keeps to a corner or an edge, and scales towards it.
Object& AddGroup(Object& parent, std::string name, Vec2 corner) {
  Object& group = AddBox(parent, std::move(name), {.w = kButton, .h = kButton});
  // The margin points inwards from the corner. Top left {0, 1} gives (7, -7), top right {1, 1}
  // gives (-7, -7), and bottom centre {0.5, 0} gives (0, 12), as the foot has its own, larger
  // distance.
  const Vec2 margin((1 - 2 * corner.x) * kMargin, corner.y == 0 ? kFoot : -kMargin);
  group.Rect().SetAnchor(corner).SetPivot(corner).SetAnchoredPosition(Units(margin));
  return group;
}

// References into a button that the scene owns, for wiring it right after it is made.
struct PictureButton {
  Object& object;
  Event<>& onClick;
  Image& picture;
};

PictureButton AddPictureButton(Object& parent, std::string name, Asset<Sprite> picture,
                               const Place& place = {}) {
  Button& button = AddIconButton(parent, std::move(name), "star", place, kWhite);
  // Relies on AddIconButton making the icon its first child. The star it draws is replaced by the
  // given picture, tinted white so that the sprite keeps its own colours.
  Image& icon = *button.object->Child(0).Get<Image>();
  icon.sprite = std::move(picture);
  icon.color = kWhite;
  return {*button.object, button.onClick, icon};
}

AudioSource& AddSource(Object& object, Asset<AudioClip> clip = {}) {
  AudioSource& source = object.Add<AudioSource>();
  // Sound starts when code calls Play, not when the object wakes.
  source.playOnWake = false;
  source.clip = std::move(clip);
  return source;
}

void AddCamera(Scene& scene) {
  Object& camera = *AddBackdrop(scene, Backdrop::Meadow).object;
  camera.name = "ARCamera";
  camera.AddChild("Background");
  camera.AddChild("Lights");
  BuildIfRegistered(MainTemplates::kCamera, camera);
  WhiteCircleIntro::AddTo(camera);
}

UIVisualReminder& AddReminder(UIController& ui, Object& page) {
  ui.scanHints = AddBox(page, "ScanHints");
  UIVisualReminder& panel = UIVisualReminder::AddTo(*ui.scanHints);
  // The panel starts hidden inside ScanHints, which itself stays active.
  panel.object->SetActive(false);
  BrinkoReminderPlayTracking& reminder = ui.object->Add<BrinkoReminderPlayTracking>();
  reminder.visualReminder = panel.object;
  reminder.fillVisualReminder.Bind(panel, &UIVisualReminder::SetProductInUse);
  // Asks the link at the time of the call, so the answer follows the target as it changes; an
  // empty name means that nothing is tracked.
  reminder.isTracking = [] { return !MainSceneLink::Instance().trackedTarget.empty(); };
  ui.reminderTracking = reminder;
  // Swells the picture by 8 percent and back, over and over, to draw the eye.
  Tween::Scale(panel.imgMask->object, Vec3(1.08f), 1.2f).Easing(Ease::InOutSine).PingPong();
  return panel;
}

void AddChildBadge(UIController& ui, Object& page) {
  // The field is assigned and dereferenced in one expression, so the controller holds the same
  // group that is filled here. The other Add functions do likewise.
  Object& group = *(ui.contButtonsTopLeft = AddGroup(page, "ButtonsTopLeft", {0, 1}));
  Object& course = *AddPanel(group, "Course", {.w = 72, .h = 20, .dx = 46, .dy = -16},
                             {.color = kYellow, .radius = 6})
                        .object;
  ui.textNameCourseLash = AddLabel(course, "Text", "", {.w = -8, .h = 12, .dy = -3}, {.size = 8});
  // Hidden with an empty text; the course and child names are not filled in here.
  course.SetActive(false);
  Object& name = *AddPanel(group, "Child", {.w = 96, .h = 24, .dx = 42}, {.radius = kRound}).object;
  ui.textNameChild = AddLabel(name, "Name", "", {.w = -30, .h = -4, .dx = 9},
                              {.size = 12, .font = Typeface::PrintBold});
  ui.avatarBackground = AddPanel(group, "Avatar", {}, {.color = kMint, .radius = kRound});
  AddIcon(*ui.avatarBackground->object, "person", {.spanX = 0.6f, .spanY = 0.6f});
  AddBorder(*ui.avatarBackground->object, kWhite, kRound, 2);
}

void AddTopButtons(UIController& ui, ParentsFlow& parents, Object& page) {
  Object& group = *(ui.contButtonsTop = AddGroup(page, "ButtonsTop", {1, 1}));
  Button& gate = AddIconButton(group, "ButtonParents", "lock", {}, kPurple);
  gate.onClick.Bind(parents, &ParentsFlow::DisplayWindowsAccessMenu);
  ui.focusButtonsParentsSection = UIFocusAnimation::AddTo(*gate.object);
  ui.coinsIndicator = UICoinsIndicator::AddTo(group, {.w = 57, .h = 14, .dx = -18, .dy = -26});
  ui.coinsIndicator->inMain = true;

  BackgroundSound& sound = *(ui.backgroundSound = ui.object->Add<BackgroundSound>());
  sound.source = AddSource(*ui.object, LoadBuiltIn<AudioClip>("Sounds/Background/babys_adventure"));
  sound.source->loop = true;
  sound.source->volume = 0.4f;
  Button& music = AddIconButton(group, "ButtonSound", "speaker", {.dx = -kStep});
  music.onClick.Bind(sound, &BackgroundSound::ChangeSoundBackground);
  // SetSoundBackground writes to this icon and plays the source, so both must be set before the
  // sound is first reviewed.
  sound.icon = music.object->Child(0).Get<Image>();

  // One step down and 18 more, -55 in total, which leaves room for the coins indicator at -26.
  const PictureButton labels = AddPictureButton(group, "ButtonSightWords", {}, {.dy = -kStep - 18});
  labels.onClick.Bind(labels.object.Add<SightWordSwitcher>(),
                      &SightWordSwitcher::SightWordSwitcherController);
}

// Needs ui.modes and its visualReminder to be set already, because the focus animation is attached
// to the reminder's object.
void AddModeSwitch(UIController& ui, Object& page) {
  Object& group = *(ui.contButtonsBottomLeft = AddGroup(page, "ButtonsBottomLeft", {0, 0}));
  UISwichModeAR& swich = *(ui.modes->swichModeAR = ui.object->Add<UISwichModeAR>());
  swich.modes = ui.modes;
  swich.audioEffect = AddSource(*ui.object, LoadBuiltIn<AudioClip>("Sounds/Effects/effect_click"));
  swich.focusVisualReminder = UIFocusAnimation::AddTo(*ui.modes->visualReminder->object);
  const PictureButton button = AddPictureButton(group, "ButtonSwitchMode", {});
  button.onClick.Bind(swich, &UISwichModeAR::TouchInitialIcon);
  swich.buttonSwitchMode = button.object;
  swich.buttonIcon = button.picture;

  Object& bar = *(swich.barAllModesAR = AddBox(group, "BarAllModes"));
  // The three buttons stand at 0, 37 and 74. The tray is 3 * 37 + 3 = 114 high and centred at 36,
  // so it reaches behind them all.
  AddPanel(bar, "Tray", {.w = kButton + 8, .h = 3 * kStep + 3, .dy = kStep - 1},
           {.color = kLilac, .radius = kRound});
  float dy = 0;
  for (const APPTYPE type : {APPTYPE::BRINKO, APPTYPE::TQ, APPTYPE::MORVI}) {
    AddPictureButton(bar, "ButtonMode" + NameOf(type), UISwichModeAR::IconOf(type), {.dy = dy})
        .onClick.Bind(swich, &UISwichModeAR::EnableMode, type);
    dy += kStep;
  }
  bar.SetActive(false);
}

// Both bars occupy the same corner; ModeSelector::SetARBarButtons shows the cubes' bar or the
// products' bar, depending on the mode. The languages and shelf references must be set before this
// runs.
void AddProductBars(UIController& ui, Object& page) {
  Object& group = *(ui.contButtonsBottomRight = AddGroup(page, "ButtonsBottomRight", {1, 0}));
  ModeSelector& modes = *ui.modes;
  modes.barBrinko = AddBox(group, "BarCubes");
  AddIconButton(*modes.barBrinko, "ButtonLanguages", "globe", {})
      .onClick.Bind(ui.languages, &LanguageSwitch::DisplayLanguages, true);
  // No store button is made unless the store's template is registered, so the button can't lead to
  // an absent view.
  if (Templates::Find(kStoreTemplate)) {
    AddPictureButton(*modes.barBrinko, "ButtonStore", Picture("UI/Main/store"), {.dy = kStep})
        .onClick.Bind(ui, &UIController::OpenStore);
  }

  modes.barZazovUzad = AddBox(group, "BarProducts");
  Button& shelf = AddIconButton(*modes.barZazovUzad, "ButtonShelf", "grid", {}, kMagenta);
  shelf.onClick.Bind(modes.shelf, &ShelfFlow::TouchOpenShelf);
  // The sprite is left empty here; SetARBarButtons puts in the icon of the current mode.
  modes.iconSprite =
      AddPicture(*shelf.object, "Product", {}, {.x = 0.1f, .y = 0.9f, .w = 17, .h = 17});
  const PictureButton pets =
      AddPictureButton(*modes.barZazovUzad, "ButtonPets", Picture("UI/Modes/pets"), {.dy = kStep});
  pets.onClick.Bind(modes.shelf, &ShelfFlow::DisplayShelfPetsSelection);
  modes.shelf->buttoShelfPetSelection = pets.object;
}

void AddActivitiesButton(UIController& ui, Object& page, UIWindowsAccessActivities& window) {
  Object& group = *(ui.contButtonsBottom = AddGroup(page, "ButtonsBottom", {0.5f, 0}));
  Button& button =
      AddIconButton(group, "ButtonActivities", "play", {.w = 64, .h = 64, .dy = 26}, kGreen);
  button.onClick.Bind(window, &UIWindowsAccessActivities::ShowWindowsAccessActivities);
  AddBorder(*button.object, kWhite, kRound, 3);
  ui.focusButtonsWindowsActivities = UIFocusAnimation::AddTo(*button.object);
  const Pill caption =
      AddPill(*button.object, "Caption", "", {.y = 0, .w = 70, .h = 19}, {.size = 12});
  // The caption is built empty and gets its words through this text key.
  caption.label.object->Add<I18nText>("ui_main_play");
}

CanvasGroup& AddCover(Object& canvas, std::string name, std::string_view content) {
  Object& cover = AddBox(canvas, std::move(name));
  CanvasGroup& group = cover.Add<CanvasGroup>();
  // Covers start hidden, so opening one is a matter of showing its group and not of building it.
  group.SetShown(false);
  BuildIfRegistered(content, cover);
  return group;
}

void BuildMainScene(Scene& scene) {
  Object& canvas = *Canvas::CreateOverlay("CanvasUI").object;
  BrinkoInfo::ReviewSizeScreen();
  canvas.Add<BrinkoReviewLogs>();
  UIController& ui = canvas.Add<UIController>();
  // The controllers are created before any button, since the functions below bind clicks to them
  // and go through ui.modes and modes.shelf.
  ModeSelector& modes = *(ui.modes = canvas.Add<ModeSelector>());
  ShelfFlow& shelf = *(modes.shelf = canvas.Add<ShelfFlow>());
  ParentsFlow& parents = canvas.Add<ParentsFlow>();
  shelf.ui = parents.ui = ui;
  shelf.audioTitle = AddSource(canvas);

  Object& page = AddBox(canvas, "Interface");
  ui.canvasGroupUIInterface = page.Add<CanvasGroup>();
  ui.welcome = Welcome::AddTo(page).object;
  // The windows of the scene cover it.
  ui.welcome->GetInChildren<theme::View3D>()->restsWhileHidden = true;
  // Comes before AddModeSwitch, which dereferences the reminder.
  modes.visualReminder = AddReminder(ui, page);
  modes.languages = ui.languages = LanguageSwitch::AddTo(canvas);
  UIWindowsAccessActivities& window = UIWindowsAccessActivities::AddTo(canvas);
  window.visualReminder = modes.visualReminder;
  // The hubs are built in hub mode alone; otherwise ui.hubsController is left unset.
  if (HubsController::hubMode) ui.hubsController = HubsController::AddTo(page);
  AddChildBadge(ui, page);
  AddTopButtons(ui, parents, page);
  AddModeSwitch(ui, page);
  AddProductBars(ui, page);
  AddActivitiesButton(ui, page, window);

  // The link is reached through a static Instance and is not made anew here, so its references are
  // pointed at the parts of this build.
  MainSceneLink& link = MainSceneLink::Instance();
  link.view = ui;
  link.modes = modes;
  link.shelf = shelf;
  link.parents = parents;
  link.targetButtons = TargetSwitches::AddTo(page);
  ui.controls = {ui.contButtonsTopLeft,     ui.contButtonsTop,    ui.contButtonsBottomLeft,
                 ui.contButtonsBottomRight, ui.contButtonsBottom, link.targetButtons->object};
  // Drops a target left over from an earlier load, which isTracking would otherwise report as
  // still in view.
  link.trackedTarget.clear();

  AddCamera(scene);
  shelf.canvasGroupShelf = AddCover(canvas, "Shelf", MainTemplates::kShelf);
  // Searches what AddCover has just built, so it must follow that call.
  shelf.gridShelf = shelf.canvasGroupShelf->object->GetInChildren<ProductShelf>(Search::All);
  parents.canvasGroupUIMenu = AddCover(canvas, "ParentsMenu", MainTemplates::kParentsMenu);
  parents.canvasGroupUITestAccessMenu =
      AddCover(canvas, "ParentsGate", MainTemplates::kParentsGate);
  // The gate gets a sort order of its own, while the menu keeps its place in the canvas.
  Canvas::AddSorted(*parents.canvasGroupUITestAccessMenu->object, SortOrder::kParentsGate);
}

}  // namespace

void RegisterMainScene() {
  // Registered before the scene can be built: BuildIfRegistered would otherwise find no shelf and
  // leave that cover empty.
  Templates::Register(MainTemplates::kShelf, UIGridShelf::Build);
  Scenes::Register("Main", BuildMainScene);
  Welcome::RehearseAsTheAppOpens();
}

}  // namespace brinko

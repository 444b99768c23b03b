/*
 * Builds the scene of the sticker collage and registers the activities that play in it, all with
 * the same builder. BuildPaintingScene makes the game with its painting canvas; the helpers then
 * add the sticker panel, the round buttons and the exit window. They store what they make in the
 * game's fields, where its methods find it, and bind the buttons to those methods. The helpers
 * read canvasGroupPainting, drawer and the Models object, so they can run only after the painting
 * scene exists.
 */
#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/variants.h"
#include "challenges/widgets/touch/touch_gesture.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "core/texts.h"
#include "drawing/surfaces/brush_drawer.h"
#include "games/art/painting/frame_scene.h"
#include "games/art/stickers/sticker_element.h"
#include "games/art/stickers/stickers.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/fitters.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/scroll_view.h"
#include "shell/sort_orders.h"
#include "theme/controls.h"
#include "theme/palette.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_Stickers_Histories_1;

// The picture must keep the name "Icon", since AddButtons looks it up by that name to fill
// soundBtn.
Button& AddRoundButton(Object& parent, std::string name, Asset<Sprite> icon,
                       const theme::Place& place, Color color) {
  Image& face =
      theme::AddPanel(parent, std::move(name), place, {.color = color, .radius = theme::kRound});
  theme::AddPicture(*face.object, "Icon", std::move(icon), {.w = -9, .h = -9});
  face.object->Add<theme::PressEffect>();
  return face.object->Add<Button>();
}

// Makes the list from which stickers are chosen, the two models for its buttons and for placed
// stickers, and the glow. The panel starts without any sticker buttons: here it gets only the
// layout that will arrange them.
void AddPanel(Game& game) {
  Object& painting = *game.canvasGroupPainting->object;
  Image& frame = theme::AddPanel(painting, "StickersPanel", {.y = 0.64f, .w = 150, .h = 170},
                                 {.color = theme::kPaper, .radius = 12});
  game.stickersContainer = frame.object;
  // The panel is its own viewport, and shows and hides with it.
  ScrollView& scroll = ScrollView::AddTo(*frame.object, kVertical);
  GridLayout& grid = scroll.content->Add<GridLayout>();
  // Three buttons as wide as the StickerButton model come to 3 x 40 = 120, which fits the panel's
  // width of 150.
  grid.constraintCount = 3;
  // The content takes its height from its rows, so the list can grow taller than the panel and
  // scroll.
  scroll.content->Add<ContentFitter>(kVertical);
  game.stickersScroll = scroll;
  // PanelShown reads this same active flag, so it answers false until the panel is first shown.
  scroll.object->SetActive(false);

  Object& models = *game.object->Find("Models");
  Object& button = theme::AddBox(models, "StickerButton", {.w = 40, .h = 40});
  // A clear image over the whole 40 by 40 square takes the touches, so a tap beside the drawn
  // sticker still presses the button.
  button.Add<Image>(kClear).takesTouches = true;
  theme::AddPicture(button, "Image", {}, {.w = -4, .h = -4});
  button.Add<theme::PressEffect>();
  button.Add<Button>();
  game.stickerPrefab = button;

  Image& sticker = theme::AddPicture(models, "StickerElement", {}, {.w = 40, .h = 40});
  sticker.takesTouches = true;
  sticker.object->Add<TouchGesture>();
  // The element gets the very picture it sits on, so whoever copies this model must make sure that
  // the copy refers to its own picture.
  sticker.object->Add<StickerElement>().image = sticker;
  game.stickerElement = sticker.object;

  // The glow belongs to the drawer, not to a sticker. At 80 it is twice the default stickerSize of
  // 40.
  Image& glow = theme::AddPanel(
      *game.drawer->object, "StickerGlow", {.w = 80, .h = 80},
      {.color = theme::kYellow.WithAlpha(0.45f), .radius = theme::kRound, .shadow = false});
  // Touches pass through the glow to what lies below it.
  glow.takesTouches = false;
  game.sticketGlow = glow.object;
}

void AddButtons(Game& game) {
  // The round buttons hang on the drawer's parent, beside the canvas and not inside it, so the
  // drawer must have one.
  Object& paper = *game.drawer->object->Parent();
  game.uiSpriteSoundOn = theme::Icon("speaker");
  game.uiSpriteSoundOff = LoadBuiltIn<Sprite>("Images/Art/sound_off");
  Button& sound =
      AddRoundButton(paper, "ButtonSound", game.uiSpriteSoundOn,
                     {.x = 0, .y = 1, .w = 24, .h = 24, .dx = 14, .dy = -14}, theme::kBlue);
  sound.onClick.Bind(game, &Game::SetMute);
  game.buttonSound = sound.object;
  // soundBtn is the icon's image, not the button's face: a new sprite on it changes the symbol and
  // leaves the blue disc as it is.
  game.soundBtn = sound.object->Find("Icon")->Get<Image>();
  Button& reset =
      AddRoundButton(paper, "ButtonReset", theme::Icon("trash"),
                     {.x = 1, .y = 1, .w = 24, .h = 24, .dx = -14, .dy = -14}, theme::kRed);
  reset.onClick.Bind(game, &Game::ResetCanvas);
  game.buttonReset = reset.object;
  Button& play = AddRoundButton(paper, "ButtonPlayStickers", theme::Icon("play"),
                                {.y = 0, .w = 30, .h = 30, .dy = 16}, theme::kGreen);
  play.onClick.Bind(game, &Game::AnimateStickers);
  game.buttonPlayStickers = play.object;
  Object& painting = *game.canvasGroupPainting->object;
  // These names must match those that the painting scene gives its tools, because they are found
  // by name alone.
  for (const char* name : {"toolBar", "undoButton", "redoButton", "ColorSelector", "WidthSelector"})
    game.hideForScreenshot.push_back(painting.Find(name));
  for (const Ref<Object>& button : {game.buttonSound, game.buttonReset, game.buttonPlayStickers})
    game.hideForScreenshot.push_back(button);
}

void AddExitWindow(Game& game) {
  // It dims the whole screen, the banner and the exit button too, as it waits for an answer.
  Canvas& canvas = Canvas::CreateOverlay("ExitCanvas", SortOrder::kGameWindow);
  const theme::Window window = theme::AddWindow(*canvas.object, "ExitWindow", {.w = 160, .h = 210});
  game.exitWindowContainer = window.group;
  Companion_In_Canvas::AddView(window.panel, {.y = 0.8f, .w = 70, .h = 70});
  theme::AddLabel(window.panel, "Question", Texts::GetTextActivities("stickers_leave_question"),
                  {.y = 0.58f, .w = -16, .h = 30}, {.size = 11, .font = Typeface::PrintBold});
  // The three buttons stand 0.16 of the window apart: 0.16 x 210 = 33.6, which leaves 7.6 between
  // buttons 26 high.
  theme::AddButton(window.panel, "ButtonSaveAndLeave",
                   Texts::GetTextActivities("stickers_save_and_leave"),
                   {.y = 0.4f, .w = -20, .h = 26}, theme::kGreen)
      .button.onClick.Bind(game, &Game::TakePictureAndLeave);
  theme::AddButton(window.panel, "ButtonLeave", Texts::GetTextActivities("stickers_leave"),
                   {.y = 0.24f, .w = -20, .h = 26}, theme::kRed)
      .button.onClick.Bind(game, &Game::GoBackSelector, true);
  theme::AddButton(window.panel, "ButtonStay", Texts::GetTextActivities("stickers_stay"),
                   {.y = 0.08f, .w = -20, .h = 26}, theme::kBlue)
      .button.onClick.Bind(game, &Game::HideExitWindows);
}

void BuildScene(Scene& scene) {
  // This call comes first because it returns the game whose canvas the helpers below extend.
  Game& game = BuildPaintingScene<Game>(scene, theme::Backdrop::Party,
                                        {.templateUnder = true, .places = true});
  AddPanel(game);
  AddButtons(game);
  AddExitWindow(game);
  game.stickerAudioOpen = Clips::GetAudioClip("Effects/water_pick", ClipKind::EN);
  game.stickerAudioClose = Clips::GetAudioClip("Effects/water_drop", ClipKind::EN);
}

void Register() {
  // The slug member names each activity. BuildScene receives only the scene, so nothing passed
  // here tells it which variant is running.
  kit::RegisterVariants(StickersVariants(), &StickersVariant::slug,
                        {.scene = "Challenge_VIS_NAT_Stickers_Histories_1",
                         .build = BuildScene,
                         .exitFinishes = true},
                        [](const StickersVariant& variant, Activity& entry) {
                          entry.cards = OneCard(variant.card, 6);
                        });
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::art

/*
 * Builds the scene of the 3D colouring activity and registers it, along with the toys. BuildScene
 * adds the game to the board, then the grid's empty list, the hidden models of a card and a row,
 * the window and the camera's view, and hands the game a reference to each. No card is placed
 * here: the game's BuildGridOptions copies the models into the list. The window and the view in
 * turn get a reference back to the game through `mainScript`.
 */
#include "ar/ar_view.h"
#include "challenges/cards/card_rows.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "core/texts.h"
#include "games/art/coloring_3d/coloring_3d.h"
#include "games/art/coloring_3d/toys.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::art {
namespace {

using Game = Challenge_VIS_NAT_3D_Coloring_1;

constexpr char kSlug[] = "VIS_NAT_3D_Coloring_1";

// Makes the one card that PutItemInRow copies for each sheet. The size given here is only a
// starting one, since every copy is resized; the parts inside are laid out by spans, as shares of
// the card. Picture and name stay empty until the copy is given its sheet.
Object& AddCardModel(Object& parent) {
  Image& face = theme::AddPanel(parent, "UIMorviItemGrid3DColoring", {.w = 60, .h = 86});
  Object& card = *face.object;
  card.Add<theme::PressEffect>();
  auto& option = card.Add<UIMorviItemGrid3DColoring>();
  option.background = face;
  Image& paper =
      theme::AddPanel(card, "PictureBackground", {.y = 0.6f, .spanX = 0.86f, .spanY = 0.66f},
                      {.color = kWhite, .radius = 8, .shadow = false});
  option.imgObject =
      theme::AddPicture(*paper.object, "Picture", {}, {.spanX = 0.94f, .spanY = 0.94f});
  option.textObject =
      theme::AddLabel(card, "Name", {}, {.y = 0.13f, .spanX = 0.92f, .spanY = 0.18f},
                      {.size = 9, .font = Typeface::PrintBold});
  card.Add<Button>().onClick.Bind(option, &UIMorviItemGrid3DColoring::Touch);
  return card;
}

/// Its veil covers the whole screen, as the game's canvas does, not only the board.
void AddProcess(Game& game) {
  auto& process = game.object->Add<UIMorviWindowsProcess3DColoring>();
  process.mainScript = game;
  const ProcessWindowPages pages =
      AddProcessWindow(*game.object, process, Texts::GetTextActivities("morvi_template_sent"));
  // Both pages get the button, so the camera can be opened from whichever one is showing.
  for (Object* page : {&pages.view1, &pages.view2}) {
    theme::AddButton(*page, "ButtonScan", Texts::GetTextActivities("morvi_scan_drawing"),
                     kGoOnPlace, theme::kGreen)
        .button.onClick.Bind(process, &UIMorviWindowsProcess3DColoring::TouchButtonScan);
  }
  game.windowsProcess = process;
}

void AddCameraView(Game& game, Object& area, const kit::Board& board) {
  auto& view = game.object->Add<UIMorviARView3DColoring>();
  view.mainScript = game;
  view.lightsCamera = board.camera.object->Find("Lights");
  const ARViewParts parts =
      AddARView(area, view, Texts::GetTextActivities("ar_coloring_show_sheet"));
  view.imgObject = parts.picture;
  // Wide apart, for the stick of a toy that flies to stand between them.
  theme::AddIconButton(parts.root, "ButtonDidYouKnow", "question",
                       {.x = 0.16f, .y = 0, .w = 48, .h = 48, .dy = 30}, theme::kBlue)
      .onClick.Bind(view, &UIMorviARView3DColoring::PlayDidYouKnow);
  // The photo button already comes with the parts from AddARView and is only moved here, found by
  // its name. At 0.84 it mirrors the fact button at 0.16.
  theme::PlaceAt(*parts.root.Find("ButtonPhoto"), {.x = 0.84f, .y = 0, .w = 48, .h = 48, .dy = 30});
  game.viewAR = view;
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Paper);
  AddArView(*board.camera.object);
  Game& game = board.Add<Game>();
  Object& area = board.area;
  game.audioSource = area.Add<AudioSource>();
  game.audioSource->playOnWake = false;

  Object& grid = theme::AddBox(area, "Grid");
  game.uiGridShelf = grid.Add<CanvasGroup>();
  ScrollView& list = theme::AddList(grid, "Shelf", {}, 0);
  // The height is provisional: BuildGridOptions sets the real one from the number of rows.
  game.contenScrollView = theme::AddBox(*list.content, "Content", {.h = 10});
  Object& models = theme::AddBox(area, "Models");
  // Hiding the parent keeps both models off the screen, while their copies go under the list's
  // content and can show.
  models.SetActive(false);
  game.uiMorviItemGridOption = AddCardModel(models);
  game.rowLineContainer = theme::AddBox(models, "RowSelector");

  AddProcess(game);
  AddCameraView(game, area, board);
}

void Register() {
  // The sheet names come from the same SheetName that the camera's view uses to find its target.
  // Their slugs must agree with those of ColoringSheets: a sheet added there but not here would be
  // missing from the names registered for the camera.
  Activities::Register({.slug = kSlug,
                        .build = BuildScene,
                        .exitFinishes = true,
                        .cards = OneCard(Game::kCard, 6),
                        .cameraSheets = {{"Morvi3DColoring"},
                                         {Game::SheetName("flower"), Game::SheetName("balloon"),
                                          Game::SheetName("palace"), Game::SheetName("zeppelin"),
                                          Game::SheetName("planet"), Game::SheetName("rainbow")}}});
  RegisterToys();
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::art

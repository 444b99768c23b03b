#include "ar/ar_view.h"
#include "challenges/cards/card_rows.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "core/texts.h"
#include "games/art/ar_coloring/ar_coloring.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/surfaces.h"

namespace brinko::art {
namespace {

constexpr char kSlug[] = "VIS_NAT_3D_Coloring_Zeppelin";
constexpr CardCode kCard{"3DCZ"};
/// The workbook's colouring page of the zeppelin.
constexpr char kSheet[] = "marker_vkt56_zeppelin";
constexpr char kSheetDatabase[] = "Brinko_TQ_VKT56";

/// Where the page draws the zeppelin's side view, in the model's own units and on the page's
/// target (one unit wide, z up the print): the drawing fills the picture box above the caption.
/// The picture grabbed takes in a rim of the plate's paper all round it, clear of the fins' tips.
constexpr DrawingTarget::SideView kZeppelinOnPage{
    .model = {{-0.435f, 0.075f}, {0.87f, 0.45f}},
    .sheet = {{-0.319f, -0.135f}, {0.638f, 0.33f}},
};

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Sky);
  AddArView(*board.camera.object);
  auto& game = board.Add<ARColoringSceneBase>();
  game.objectId = "zeppelin";
  game.UNAME_AC = kCard.Unique();

  Object& sheet = scene.AddRoot("DrawingTarget");
  auto& drawing = sheet.Add<DrawingTarget>();
  drawing.sideView = kZeppelinOnPage;

  auto& view = game.object->Add<ARColoringObjectView>();
  game.objectView = view;
  view.challengeSlug = kSlug;
  view.sheetName = kSheet;
  view.drawingTarget = drawing;
  view.canvasGroup = board.area.Get<CanvasGroup>();
  view.lightsCamera = board.camera.object->Find("Lights");
  view.audioInstruction = game.object->Add<AudioSource>();
  view.audioTakePhoto = game.object->Add<AudioSource>();
  view.audioTakePhoto->clip = kit::Effect("Art/camera_shutter");

  Image& reminder = theme::AddPanel(board.area, "ReminderTarget", {.y = 0.63f, .w = 150, .h = 180},
                                    {.color = kWhite.WithAlpha(0.94f)});
  view.reminderTarget = reminder.object;
  view.imgObject =
      theme::AddPicture(*reminder.object, "TargetPicture", {}, {.y = 0.6f, .w = 120, .h = 120});
  theme::AddLabel(*reminder.object, "ShowTheSheet",
                  Texts::GetTextActivities("ar_coloring_show_sheet"),
                  {.y = 0.14f, .w = -16, .h = 40}, {.size = 11, .font = Typeface::PrintBold});

  theme::AddIconButton(board.area, "ButtonDidYouKnow", "question",
                       {.x = 0.3f, .y = 0, .w = 48, .h = 48, .dy = 30}, theme::kBlue)
      .onClick.Bind(view, &ARColoringObjectView::PlayDidYouKnow);
  theme::AddIconButton(board.area, "ButtonPhoto", "camera",
                       {.x = 0.7f, .y = 0, .w = 48, .h = 48, .dy = 30}, theme::kGreen)
      .onClick.Bind(view, &ARColoringObjectView::TouchTakeScreeshot);
}

void Register() {
  Activities::Register({.slug = kSlug,
                        .build = BuildScene,
                        .exitFinishes = true,
                        .cards = OneCard(kCard, 1),
                        .cameraSheets = {{kSheetDatabase}, {kSheet}}});
}

const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::art

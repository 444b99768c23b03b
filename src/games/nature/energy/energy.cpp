/*
 * Builds the scene of a two-part game about energy and registers it as an activity. The pairing
 * part sits on the board and is shown first; the placing part is laid out on a copy of the board's
 * area and stays inactive until the pairing part switches over to it. BuildPlacing creates the
 * objects and hands them to the placing game through its fields, so the game's code relies on the
 * names and components given here.
 */
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "games/nature/energy/energy_pairing.h"
#include "games/nature/energy/power_plants.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

namespace brinko::NAT_VIS_Sources_Energy_1 {
namespace {

using Pairing = Challenge_NAT_VIS_Sources_Energy_1;
using Placing = Challenge_NAT_VIS_Sources_Energy_p2_1;

/// The landscape above, the sources and the battery in the middle, and the plants below.
void BuildPlacing(Object& part, Object& area, Placing& game) {
  theme::View3D& view = theme::AddView3D(area, "Landscape", {.y = 0.76f, .w = -8, .h = 118});
  view.object->Get<Image>()->color = kWhite;
  game.stage3d = view.Stage();
  game.landscapeView = view.object;
  // ButtonPlantIcon::OnDropped compares the target's name with "DropTarget", so renaming this
  // object would make every drop be ignored.
  Object& zone = *theme::AddDropZone(*view.object, "DropTarget", {.w = 36, .h = 36}).object;
  game.dropZone = game.dropTarget = zone;
  game.dropImage = theme::AddPicture(zone, "DropImage", {}, {.w = 32, .h = 32});
  game.dropImageGood =
      theme::AddIcon(zone, "check", {.x = 1, .y = 1, .w = 16, .h = 16}, theme::kGreen).object;
  game.dropImageBad =
      theme::AddIcon(zone, "close", {.x = 1, .y = 1, .w = 16, .h = 16}, theme::kRed).object;

  // Shares the landscape's place at 0.76, so an explanation covers the view while it is shown.
  Image& box = theme::AddPanel(area, "MsgBox", {.y = 0.76f, .w = -16, .h = 110});
  game.msgBox = box.object;
  game.msgBoxImage = theme::AddPicture(*box.object, "Picture", {}, {.x = 0.22f, .w = 62, .h = 62});
  game.msgBoxText = theme::AddLabel(*box.object, "Text", {}, {.x = 0.68f, .w = 100, .h = -14});

  game.iconsButtonsContainer =
      theme::AddBox(area, "Icons", {.x = 0.44f, .y = 0.45f, .w = -40, .h = 54});
  // The game fetches this CanvasGroup each time it turns the icons on or off, so it has to exist
  // before the first stage.
  game.iconsButtonsContainer->Add<CanvasGroup>().interactable = false;
  game.containerPlants = theme::AddBox(area, "Plants", {.y = 0.15f, .w = -8, .h = 60});

  Image& battery = theme::AddPanel(area, "Battery", {.x = 0.92f, .y = 0.45f, .w = 22, .h = 52},
                                   {.color = Color::Hex(0x2B2738), .radius = 5});
  Object& bar = *theme::AddPanel(*battery.object, "Bar", {.y = 0, .w = -6, .h = -6, .dy = 3},
                                 {.color = Color::Hex(0x4CB84F), .radius = 3, .shadow = false})
                     .object;
  // With the pivot on the bottom edge, scaling y from 0 to 1 makes the charge grow upward from the
  // battery's base.
  bar.Rect().SetPivot({0.5f, 0});
  bar.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
  bar.Rect().SetSizeDelta(theme::Units(Vec2(16, 46)));
  bar.Rect().SetAnchoredPosition({0, theme::Units(3.0f)});
  BatterySourceEnergy& meter = battery.object->Add<BatterySourceEnergy>();
  meter.bar = bar;
  meter.m_audioSource = battery.object->Add<AudioSource>();
  game.m_batterySourceEnergy = meter;
  game.plantLoop = part.AddChild("PlantLoop").Add<AudioSource>();
}

void BuildScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Meadow);
  Object& second = board.canvas.object->AddRectChild("Part2");
  second.Rect().Stretch();
  // Copied before pairing.Build fills the first area, so the second part starts without the
  // pairing's columns.
  Object& secondArea = board.area.Copy(second);
  secondArea.name = "Board";
  Pairing& pairing = board.Add<Pairing>();
  pairing.headingsHeight = kHeadingsHeight;
  pairing.Build(board);
  pairing.part = board.area;
  pairing.nextPart = second;
  Placing& placing = second.Add<Placing>();
  placing.canvas = board.canvas;
  placing.board = secondArea.Get<CanvasGroup>();
  BuildPlacing(second, secondArea, placing);
  // One bar over both parts: a step for each pair of the first, and one for each stage of the
  // second.
  pairing.barLevels = placing.barLevels = Levels{9, 4};
  // Starts the placing part at index 1 of the shared bar, the 4 stages. The 9 steps at index 0 are
  // the pairs of the first part's boards, 2 + 3 + 4.
  placing.barFirstLevel = 1;
  // Turned off once everything is wired; Pairing's NextPart turns it on.
  second.SetActive(false);
}

void Register() {
  Activities::Register({.slug = "NAT_VIS_Sources_Energy_1",
                        .build = BuildScene,
                        .cards = kCards,
                        .experience = "energy_sources"});
}

// Constructed during static initialization, so the activity needs no explicit call here to be
// registered.
const Activities::Registration kRegistration(Register);

}  // namespace
}  // namespace brinko::NAT_VIS_Sources_Energy_1

/*
 * Runs a colouring game that goes round a list of pictures without end. Each round loads a
 * picture's textures, offers its colours on the palette and keeps the fill view paused until the
 * palette reports the right choice; painting then drives the bar, and a full region leads to the
 * next round. The scene builder at the end creates the views, wires them into the component and
 * fills in its patterns, all of which must be in place before Start begins the first round.
 */
#include "games/shapes/colour_by_region.h"

#include "challenges/kit/game.h"
#include "challenges/kit/turn_game.h"
#include "content/clips.h"
#include "content/content_lookup.h"
#include "core/texts.h"
#include "games/shapes/paper.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::shapes {
namespace {

using Challenge_VIS_NAT_1::ColorPalette;
using Challenge_VIS_NAT_1::FillPattern;
using Challenge_VIS_NAT_1::FillView;

Asset<AudioClip> Line(std::string_view name) {
  return Clips::GetAudioClip(fmt::format("Colouring/{}", name), ClipKind::ALL);
}

}  // namespace

void ColourByRegion::Start() {
  view->init([this] { NextPattern(); });
}

void ColourByRegion::NextPattern() {
  // Starting from -1, the first call shows picture 0; with four patterns, 3 + 1 wraps to 0. The
  // list must not be empty, as its count is the divisor.
  current = (current + 1) % Count(patterns);
  colourChosen = false;
  const FillPattern& pattern = patterns[current];
  const std::string base = "Images/Challenges/Colouring/" + pattern.TextureName();
  if (lines) lines->texture = LoadBuiltIn<Texture>(base + "_line");
  if (name) name->text = Texts::GetTextWords(pattern.experience).Capitalized();
  // Empties the bar at once, since from the second round on it still stands at 100.
  bar->SetProgressImmediate(0);
  bar->SetProgress(0);
  palette->GenerateColors(
      pattern.color_id, Count(pattern.colors), pattern.colors, [this] { OnColorSelected(); },
      [] {});
  // The view reports the covered share from 0 to 1, while the bar counts to 100: 0.5 shows as 50.
  view->StartPattern(
      LoadBuiltIn<Texture>(base + "_mask_1"), palette->GetColor(pattern.color_id),
      [this] { OnPatternCompleted(); }, [this](float p) { bar->SetProgress(p * 100); });
  // Pausing comes after StartPattern so that the new pattern waits for OnColorSelected to call
  // Continue.
  view->Pause();
  Run(SayColour());
}

Task ColourByRegion::SayColour() {
  const Ref<AudioSource> voice = view->paintWhitColor;
  if (!voice) co_return;
  co_await Seconds(0.4f);
  voice->Play();
  // PlayOneShot would sound over the phrase, so the colour's name waits for the phrase's whole
  // length; without a clip it follows at once.
  if (voice->clip) co_await Seconds(voice->clip->Length());
  if (palette->colorNameCorrect) voice->PlayOneShot(palette->colorNameCorrect);
}

void ColourByRegion::OnColorSelected() {
  colourChosen = true;
  // A frame later, so that the touch that chose the colour paints nothing.
  After(Time::kFrame, [this] { view->Continue(); });
}

void ColourByRegion::OnPatternCompleted() {
  ++done;
  bar->SetProgress(100);
  After(2, [this] { NextPattern(); });
}

namespace {

struct Crayon {
  const char* name;
  Color color;
};

// Patterns refer to these by position, so reordering or inserting a crayon changes which colours
// the pictures use: id 3 is Green.
constexpr Crayon kCrayons[] = {
    {"Red", Color::Hex(0xE63946)},    {"Blue", Color::Hex(0x2F80ED)},
    {"Yellow", Color::Hex(0xFFC83D)}, {"Green", Color::Hex(0x2DB36F)},
    {"Orange", Color::Hex(0xFF8C2B)}, {"Purple", Color::Hex(0x8E5CE0)},
    {"Pink", Color::Hex(0xFF7EB6)},   {"Brown", Color::Hex(0x8B5A3C)},
    {"Black", Color::Hex(0x2B2D3A)},
};

void BuildScene(Scene& scene) {
  theme::AddBackdrop(scene, theme::Backdrop::Paper);
  Canvas& canvas = Canvas::CreateOverlay("Canvas");
  Object& screen = *canvas.object;
  Object& area = theme::AddBox(screen, "Board", {.w = -16, .h = -40});
  ColourByRegion& game = area.Add<ColourByRegion>();

  Image& tag =
      theme::AddPanel(area, "Name", {.y = 0.955f, .w = 150, .h = 30}, {.radius = theme::kRound});
  game.name = theme::AddLabel(*tag.object, "Text", {}, {.w = -12, .h = -4}, theme::kTitle);
  Object& room = theme::AddBox(area, "Room", {.y = 0.59f, .spanY = 0.62f});
  const Paper paper = AddPaper(room, 16);
  Object& sheet = paper.sheet;
  Image& highlight = paper.AddLayer("Region");
  Image& under = paper.AddLayer("Drawing Under");
  Image& over = paper.AddLayer("Drawing Over");
  Image& lines = paper.AddLayer("Lines");
  game.lines = lines;

  Object& drawerObject = theme::AddBox(sheet, "Fill View");
  // Fully transparent, so it hides none of the layers beneath it while it gives the fill view an
  // image over the whole sheet.
  drawerObject.Add<Image>(Color(0, 0, 0, 0));
  FillView& view = drawerObject.Add<FillView>();
  view.thick = 0.04f;
  view.min_per = 0.95f;
  view.drawing_over = over;
  view.drawing_under = under;
  view.fill_hl = highlight;
  view.h_color1 = theme::kYellow.WithAlpha(0.7f);
  view.h_color2 = theme::kRed.WithAlpha(0.7f);
  view.errs = AddSound(drawerObject, kit::Effect("Touch/card_wrong"));
  view.invalidRegionAudio = AddSound(drawerObject, Line("should_be_paint_inside_figure"));
  view.colorUnselectedAudio = AddSound(drawerObject, Line("choose_right_color"));
  view.paintWhitColor = AddSound(drawerObject, Line("paint_with_color"));
  game.view = view;

  game.bar = AddLinearProgressBar(area, "Progress", {.y = 0.2f, .w = -40, .h = 18});
  game.bar->speed = 80;

  Object& row = theme::AddBox(area, "Palette", {.y = 0.07f, .h = 40});
  ColorPalette& palette = row.Add<ColorPalette>();
  palette.canvas = area;
  palette.button_sep = 0.3f;
  palette.button_size = 0.17f;
  for (const Crayon& crayon : kCrayons)
    palette.colors.push_back({crayon.name, crayon.color, {}});
  palette.good_audio = AddSound(row, kit::Effect("Touch/card_success"));
  palette.bad_audio = AddSound(row, kit::Effect("Touch/card_wrong"));
  game.palette = palette;

  // color_id is the right answer and must also be among colors, or the child could not pick it:
  // the frog takes 3, Green, offered with 4, Orange, and 0, Red.
  game.patterns = {
      {.experience = "apple", .color_id = 0, .colors = {0, 1, 2}},
      {.experience = "frog", .color_id = 3, .colors = {4, 3, 0}},
      {.experience = "sun", .color_id = 2, .colors = {1, 5, 2}},
      {.experience = "whale", .color_id = 1, .colors = {6, 3, 1}},
  };
}

}  // namespace

void RegisterColourByRegion() {
  Scenes::Register("ColourByRegion", BuildScene);
}

const Activities::Registration kRegistration(RegisterColourByRegion);

}  // namespace brinko::shapes

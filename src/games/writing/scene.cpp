/*
 * Registers the templates of the writing games by path and builds the scene they run in. A level
 * template puts a top row, with the model card and the companion, above a writing room that holds
 * one or two containers. The Instancer in a container refers to the surface template by path, so
 * the names given to Find and to add must agree. BuildSurface hands the canvases, guide and marks
 * it makes to Challenge_C2_Draw, which reaches them through those references. BuildWritingScene
 * adds the game, the grid and the phonetic button, but no level.
 */
#include "games/writing/scene.h"

#include "challenges/framework/companion/companion_in_canvas.h"
#include "challenges/kit/board.h"
#include "challenges/kit/game.h"
#include "drawing/challenges/ui_button_phonetic_sound.h"
#include "drawing/surfaces/render_texture_canvas.h"
#include "games/writing/challenge_c2.h"
#include "games/writing/levels.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "theme/art.h"
#include "theme/palette.h"
#include "theme/surfaces.h"

namespace brinko::writing {
namespace {

constexpr char kFolder[] = "Prefabs/Challenges/C2/";
/// The pen's half-width, as a share of the surface: a child's finger line.
constexpr float kPenThickness = 0.032f;
// Height kept clear for the card and the companion: both are 70 high and centred 37 below the top
// edge, so they end at 72 and leave 6 above the writing room.
constexpr float kTopRow = 78;
/// The side of a one-character surface: on a phone it keeps the model card's margin.
constexpr float kSurfaceSide = 166;
constexpr Color kGuide = theme::kBlue;

Object& AddCanvasLayer(Object& parent, std::string name) {
  Object& layer = parent.AddRectChild(std::move(name));
  // Writing reads the pointer from Input rather than from touches on these images, so a layer has
  // no need to catch them.
  layer.Add<Image>().takesTouches = false;
  return layer;
}

/// The surface's parts, stacked: the tile, the model picture, the written strokes, the stroke
/// being written, the guide and the three marks.
void BuildSurface(Object& root) {
  root.MakeRect();
  Image& tile = theme::AddPanel(root, "Background Letter", {}, {.radius = 14, .shadow = true});
  tile.takesTouches = false;
  Object& picture = AddCanvasLayer(root, "LetterImage");
  picture.Get<Image>()->color = kWhite.WithAlpha(0.6f);
  Object& base = AddCanvasLayer(root, "BaseCanvas");
  base.Add<RTCanvas>().thick = kPenThickness;
  Object& live = AddCanvasLayer(root, "DrawCanvas");
  live.Add<RTCanvas>().thick = kPenThickness;
  // The component sits on the live canvas, so that object's rectangle turns pointer positions into
  // stroke coordinates. Its parent, this root, is where Init looks for the tile by the name
  // Background Letter.
  Challenge_C2_Draw& surface = live.Add<Challenge_C2_Draw>();
  surface.letter_image = picture.Get<Image>();
  surface.base_canvas = base.Get<RTCanvas>();
  surface.draw_canvas = live.Get<RTCanvas>();
  // Blue is for the child's stroke and sky for the example. Green and red go on the live canvas
  // once a stroke is judged; purple is for the base canvas, which keeps the accepted strokes.
  surface.draw_color = theme::kBlue;
  surface.example_color = theme::kSky;
  surface.good_color = theme::kGreen;
  surface.bad_color = theme::kRed;
  surface.base_color = theme::kPurple;
  // Speed of the example pen, in shorter sides of the surface per second: a segment 0.4 long takes
  // 0.5 s.
  surface.veloc = 0.8f;

  Image& guide = theme::AddPanel(root, "GuidePoint", {.w = 16, .h = 16},
                                 {.color = kGuide, .radius = theme::kRound, .shadow = true});
  guide.takesTouches = false;
  theme::AddBorder(*guide.object, kWhite, theme::kRound, 2.5f);
  surface.guide_point = guide.object;

  const auto mark = [&](std::string name, std::string_view icon, Color color) -> Object& {
    // Mostly inside the tile's corner: a tile at the edge of the screen leaves little beyond it.
    Image& badge = theme::AddPanel(root, std::move(name),
                                   {.x = 1, .y = 1, .w = 34, .h = 34, .dx = -10, .dy = -10},
                                   {.color = color, .radius = theme::kRound});
    badge.takesTouches = false;
    theme::AddIcon(*badge.object, icon, {.w = 22, .h = 22});
    // Hidden until showObject turns it on, which first hides the mark shown before.
    badge.object->SetActive(false);
    return *badge.object;
  };
  surface.bad_object = mark("Bad", "close", theme::kRed);
  surface.good_object = mark("Good", "check", theme::kGreen);
  Object& job = mark("GoodJob", "star", theme::kYellow);
  // The star gives up the corner place that mark gave it and stands larger in the middle of the
  // tile.
  job.Rect().SetSize(theme::Units(Vec2(64)));
  job.Rect().SetAnchor({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
  surface.good_job = job;

  LetterCanvas& sizer = root.Add<LetterCanvas>();
  sizer.rectImageLetter = picture;
  sizer.rectDrawCanvas = live;
  sizer.rectBaseCanvas = base;
}

/// Below the top row, where the child writes.
Object& WritingRoom(Object& level) {
  // The negative height makes the room 78 shorter than its parent. Moving the centre down by half
  // of that, 39, takes the whole cut from the top and leaves the bottom edge where it was.
  return theme::AddBox(level, "WritingRoom", {.h = -kTopRow, .dy = -kTopRow / 2});
}

Object& AddSurfaceContainer(Object& room, std::string name, const theme::Place& place) {
  Object& container = theme::AddBox(room, std::move(name), place);
  // The container holds a template, not a surface, so there is nothing to write on until the
  // Instancer has made its copy.
  container.Add<Instancer>().tmpl = Templates::Find(std::string(kFolder) + "LetterCanvas");
  return container;
}

/// The model card: child 0 the picture of a thing, child 1 a number on its cube's colour.
void AddModelCard(Object& level, const theme::Place& place) {
  Object& card = theme::AddBox(level, "CardWord", place);
  theme::AddCard(card, "PictureCard");
  Image& numberCard = theme::AddPanel(card, "NumberCard", {}, {.radius = 12});
  Image& colour = theme::AddPanel(*numberCard.object, "ColorImageCard", {.w = -8, .h = -8},
                                  {.radius = 9, .shadow = false});
  theme::AddLabel(*colour.object, "Number", {}, {.w = -6, .h = -6},
                  {.size = 34, .color = kWhite, .font = Typeface::PrintBold});
  card.Add<Image>(kClear);
  Challenge_C2_Card& model = card.Add<Challenge_C2_Card>();
  // The button is on the box around both faces, so a touch reaches CardTouch whether the picture
  // or the number is showing.
  card.Add<Button>().onClick.Bind(model, &Challenge_C2_Card::CardTouch);
}

void AddCompanion(Object& level, const theme::Place& place) {
  Object& holder = theme::AddBox(level, "companion_in_canvas", place);
  Companion_In_Canvas::AddView(holder, {});
}

/// The top row of every level: the card on the left, the companion on the right.
void AddTopRow(Object& level) {
  AddModelCard(level, {.x = 0.5f, .y = 1, .w = 70, .h = 70, .dx = -50, .dy = -37});
  AddCompanion(level, {.x = 0.5f, .y = 1, .w = 70, .h = 70, .dx = 52, .dy = -37});
}

template <class LevelClass>
void BuildSingleLevel(Object& root) {
  root.MakeRect();
  root.Add<LevelClass>();
  AddTopRow(root);
  AddSurfaceContainer(WritingRoom(root), "LetterCanvasContainer",
                      {.w = kSurfaceSide, .h = kSurfaceSide});
}

void BuildTwoDigitLevel(Object& root, float side) {
  root.MakeRect();
  root.Add<Challenge_C2_Level_3_4N>();
  AddTopRow(root);
  Object& room = WritingRoom(root);
  Image& tile = theme::AddPanel(room, "Background Letter", {.w = 2 * side + 14, .h = side + 14},
                                {.radius = 16});
  tile.takesTouches = false;
  // With a side of 76 the centres lie 40 either way: the surfaces span -78 to -2 and 2 to 78, with
  // a gap of 4 between them. The tile is 166 wide, which leaves 5 at each outer end.
  const float offset = side / 2 + 2;
  AddSurfaceContainer(room, "LetterCanvasContainer1", {.w = side, .h = side, .dx = -offset});
  AddSurfaceContainer(room, "LetterCanvasContainer2", {.w = side, .h = side, .dx = offset});
}

void BuildWordLevel(Object& root) {
  root.MakeRect();
  root.Add<Challenge_C2_Level_4>();
  AddTopRow(root);
  Object& room = WritingRoom(root);
  Object& strip = theme::AddBox(room, "Word", {.y = 0, .w = kSurfaceSide, .h = 32, .dy = 161});
  theme::AddPanel(strip, "Shelf", {},
                  {.color = kWhite.WithAlpha(0.7f), .radius = 10, .shadow = false})
      .takesTouches = false;
  strip.Add<Chall2Word>().tmpl = Templates::Find(std::string(kFolder) + "LetterTile");
  // Measured from the bottom of the room, the surface spans 1 to 141 and the strip of letters 145
  // to 177. A change to either height or offset has to keep that gap of 4.
  AddSurfaceContainer(room, "LetterCanvasContainer", {.y = 0, .w = 140, .h = 140, .dy = 71});
}

void BuildLetterTile(Object& root) {
  root.MakeRect();
  Image& tile = root.Add<Image>();
  tile.takesTouches = false;
  // A narrow letter keeps its proportions instead of being stretched to the tile.
  tile.preserveAspect = true;
}

}  // namespace

void RegisterTemplates() {
  const auto add = [](std::string_view name, ObjectTemplate::Builder builder) {
    Templates::Register(std::string(kFolder) + std::string(name), std::move(builder));
  };
  add("LetterCanvas", BuildSurface);
  add("LetterTile", BuildLetterTile);
  add("Level1", BuildSingleLevel<Challenge_C2_Level_1>);
  add("Level2", BuildSingleLevel<Challenge_C2_Level_2>);
  add("Level3", BuildSingleLevel<Challenge_C2_Level_3>);
  add("Level4S", BuildSingleLevel<Challenge_C2_Level_4S>);
  add("Level4", BuildWordLevel);
  // A builder receives just the root, so each lambda fixes the side for its template: 76 here, 96
  // for the one below.
  add("Level3_4N", [](Object& root) { BuildTwoDigitLevel(root, 76); });
  add("Level3_4NT", [](Object& root) { BuildTwoDigitLevel(root, 96); });
}

// Constructed at static initialisation, this hands RegisterTemplates to Activities without a call
// from elsewhere in the file.
const Activities::Registration kRegistration(RegisterTemplates);

void BuildWritingScene(Scene& scene) {
  const kit::Board board(scene, theme::Backdrop::Paper);
  board.area.name = Challenge_C2::kObjectName;
  Challenge_C2& game = board.area.Add<Challenge_C2>();
  game.gridGeneric = AddGridGeneric(*board.canvas.object);

  // The letter's sound, between the model card and the companion.
  UIButtonPhoneticSound& phonetic =
      AddPhoneticSoundButton(board.area, {.x = 0.5f, .y = 1, .w = 34, .h = 34, .dy = -37});
  // Starts hidden in all the writing activities. SetSoundLetter gives it a letter only where the
  // slug names neither numbers nor shapes.
  phonetic.containerButton->SetActive(false);
  game.containerButtonFoneticSound = phonetic.containerButton;
  game.uIButtonFoneticSound = phonetic;
}

}  // namespace brinko::writing

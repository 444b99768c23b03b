/*
 * Drives three drawing scenes: free painting, colouring a shape in, and scratching a cover off a
 * picture. In the first, buttons change the settings of the brush drawer's canvas directly. The
 * other two share a kind of round: load a picture, reset the surface and the bar, measure coverage
 * when a stroke ends, and past a threshold count it as done, complete it and move on after a
 * delay. The scene builders set the views' references and lists, which Start relies on, and place
 * each scene on the same frame of backdrop, board and square paper.
 */
#include "games/shapes/painting.h"

#include "challenges/kit/game.h"
#include "content/content_lookup.h"
#include "drawing/widgets/progress/linear_progress_bar.h"
#include "games/shapes/paper.h"
#include "platform/render/sprite.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/linear_layout.h"
#include "theme/art.h"
#include "theme/layouts.h"
#include "theme/press_effect.h"
#include "theme/surfaces.h"

namespace brinko::shapes {
namespace {

// Same value as kPaints[0], so the starting colour is one the child can get back from the row of
// buttons.
constexpr Color kPaintsFirst = Color::Hex(0xE63946);

}  // namespace

void PaintingView::Start() {
  drawer->Init();
  UseColor(kPaintsFirst);
  UseBrush();
}

void PaintingView::UseColor(Color color) {
  drawer->drawingCanvas.pen_color = Pixel::From(color);
  // Picking a colour while erasing returns to the brush, since otherwise the new colour would only
  // erase; a pencil stays a pencil.
  if (drawer->drawingCanvas.eraserMode) UseBrush();
}

void PaintingView::UseBrush() {
  UseTool(0.03f, 0, 0.0001f, false);
}

void PaintingView::UsePencil() {
  UseTool(0.005f, 1, 0, false);
}

void PaintingView::UseEraser() {
  UseTool(0.05f, 0, 0, true);
}

// Every tool sets all four values, so nothing of the last tool, such as the pencil's noise or the
// eraser mode, carries over.
void PaintingView::UseTool(float size, float noise, float fade, bool erases) {
  drawer->SetPenSize(size);
  drawer->drawingCanvas.brushNoise = noise;
  drawer->drawingCanvas.brushFade = fade;
  drawer->drawingCanvas.eraserMode = erases;
}

void PaintingView::Undo() {
  drawer->drawingCanvas.Undo();
  // The canvas steps back through its history first; the texture on show is then refreshed from
  // it.
  drawer->UpdateTexture();
}

void PaintingView::Redo() {
  drawer->drawingCanvas.Redo();
  drawer->UpdateTexture();
}

void PaintingView::ClearAll() {
  drawer->Clear();
}

void ColourInView::Start() {
  colouring->onStrokeEnd = [this] { OnStrokeEnd(); };
  Next();
}

void ColourInView::Next() {
  current = (current + 1) % Count(shapes);
  const auto& [shape, color] = shapes[current];
  const Asset<Texture> mask =
      LoadBuiltIn<Texture>("Challenges/Patterns/Drawings/" + shape + "_fill");
  if (outline)
    outline->texture = LoadBuiltIn<Texture>("Images/Challenges/Drawings/" + shape + "_prefill");
  colouring->Clear();
  if (mask) colouring->SetTemplate(*mask);
  colouring->drawing_canvas.pen_color = Pixel::From(color);
  colouring->locked = false;
  bar->SetProgressImmediate(0);
  bar->SetProgress(0);
}

void ColourInView::OnStrokeEnd() {
  const float covered = colouring->GetProgress();
  bar->SetProgress(covered * 100);
  // With the threshold at 0.8, a stroke ending at 0.75 only moves the bar to 75, and one ending at
  // 0.85 completes the shape.
  if (covered < threshold) return;
  ++done;
  colouring->Fill();
  // Locked through the delay, so that no further stroke can end and count the same shape again.
  colouring->locked = true;
  bar->SetProgress(100);
  After(1.5f, [this] { Next(); });
}

void ScratchView::Start() {
  Show(0);
}

void ScratchView::Show(int index) {
  // LateUpdate does not pick the picture; Show receives current + 1 unwrapped, and after picture 3
  // of four, index 4 becomes 0.
  current = index % Count(pictures);
  picture->texture = LoadBuiltIn<Texture>("Images/Challenges/Colouring/" + pictures[current]);
  cover->Restore();
  cover->object->SetActive(true);
  bar->SetProgressImmediate(0);
  bar->SetProgress(0);
}

void ScratchView::LateUpdate() {
  // One pixel of the cover is one unit of its own, so it is scaled to cover the sheet.
  const Vec2 room = sheet->Rect().Size();
  // A square cover 160 pixels wide on a sheet of 200 by 200 units gets the scale 1.25; the smaller
  // side keeps it within the sheet. A width of 0 is skipped, as it cannot be divided by.
  if (cover->width > 0) cover->object->SetLocalScale(std::min(room.x, room.y) / cover->width);
}

void ScratchView::DrawOnPointerDraw() {
  // Starts the sound only when it is silent, so that repeated draw calls do not restart it; the
  // source may be absent.
  if (scratching && !scratching->IsPlaying()) scratching->Play();
}

void ScratchView::DrawOnPointerUp(float filledPercent) {
  bar->SetProgress(filledPercent);
  // A hidden cover means the picture was already revealed, so a late call cannot count it twice.
  if (filledPercent < revealAt || !cover->object->IsActiveSelf()) return;
  ++done;
  cover->object->SetActive(false);
  bar->SetProgress(100);
  After(2, [this] { Show(current + 1); });
}

namespace {

/// A round button with a picture, for the tools.
Button& AddTool(Object& row, std::string name, std::string_view picture, Color color) {
  Image& face = theme::AddPanel(row, std::move(name), {.w = 24, .h = 24},
                                {.color = color, .radius = theme::kRound});
  face.object->Add<LayoutElement>().preferredSize = Vec2(theme::Units(24));
  // Colour buttons pass an empty picture and show only their coloured face.
  if (!picture.empty()) {
    theme::AddPicture(*face.object, "Icon", LoadBuiltIn<Sprite>(std::string(picture)),
                      {.w = -8, .h = -8});
  }
  face.object->Add<theme::PressEffect>();
  return face.object->Add<Button>();
}

struct Frame {
  Object& area;
  Paper paper;
};

/// A backdrop, a canvas, and a square sheet of paper at the top of it.
Frame AddFrame(Scene& scene, theme::Backdrop backdrop, float paperShare) {
  theme::AddBackdrop(scene, backdrop);
  Object& area =
      theme::AddBox(*Canvas::CreateOverlay("Canvas").object, "Board", {.w = -16, .h = -40});
  // Centred so that its top edge meets the board's: a share of 0.7 gives a centre of 0.65 and a
  // span from 0.3 to 1.
  Object& room = theme::AddBox(area, "Room", {.y = 1 - paperShare / 2, .spanY = paperShare});
  return {area, AddPaper(room, 16)};
}

constexpr Color kPaints[] = {Color::Hex(0xE63946), Color::Hex(0xFFC83D), Color::Hex(0x2F80ED),
                             Color::Hex(0x2DB36F), Color::Hex(0x8E5CE0), Color::Hex(0x2B2D3A)};

void BuildPainting(Scene& scene) {
  const Frame frame = AddFrame(scene, theme::Backdrop::Paper, 0.7f);
  PaintingView& view = frame.area.Add<PaintingView>();

  Image& painting = frame.paper.AddLayer("Painting");
  painting.takesTouches = true;
  // Added after the painting, so the lines lie over the paint.
  Image& lines = frame.paper.AddLayer("Lines");
  lines.texture = LoadBuiltIn<Texture>("Images/Challenges/Colouring/frog_line");
  BrushDrawer& drawer = painting.object->Add<BrushDrawer>();
  drawer.image = painting;
  drawer.imageOutline = lines;
  view.drawer = drawer;

  RowLayout& colours = theme::AddRow(frame.area, "Colours", {.y = 0.19f, .h = 30}, 4);
  colours.controlChildWidth = true;
  for (const Color color : kPaints) {
    AddTool(*colours.object, "Colour", "", color)
        .onClick.Bind(view, &PaintingView::UseColor, color);
  }
  RowLayout& tools = theme::AddRow(frame.area, "Tools", {.y = 0.07f, .h = 30}, 4);
  tools.controlChildWidth = true;
  AddTool(*tools.object, "Brush", "Images/Painting/brush", theme::kBlue)
      .onClick.Bind(view, &PaintingView::UseBrush);
  AddTool(*tools.object, "Pencil", "Images/Painting/pencil", theme::kBlue)
      .onClick.Bind(view, &PaintingView::UsePencil);
  AddTool(*tools.object, "Eraser", "Images/Painting/eraser", theme::kMagenta)
      .onClick.Bind(view, &PaintingView::UseEraser);
  AddTool(*tools.object, "Undo", "Images/Painting/undo", theme::kPurple)
      .onClick.Bind(view, &PaintingView::Undo);
  AddTool(*tools.object, "Redo", "Images/Painting/redo", theme::kPurple)
      .onClick.Bind(view, &PaintingView::Redo);
  AddTool(*tools.object, "Clear", "Images/Painting/clear", theme::kRed)
      .onClick.Bind(view, &PaintingView::ClearAll);
}

void BuildColourIn(Scene& scene) {
  const Frame frame = AddFrame(scene, theme::Backdrop::Classroom, 0.74f);
  ColourInView& view = frame.area.Add<ColourInView>();
  Image& surface = frame.paper.AddLayer("Colouring");
  DrawingCanvas& colouring = surface.object->Add<DrawingCanvas>();
  colouring.imageView = surface;
  colouring.penThickness = 0.04f;
  view.colouring = colouring;
  Image& outline = frame.paper.AddLayer("Outline");
  view.outline = outline;
  view.bar = AddLinearProgressBar(frame.area, "Progress", {.y = 0.12f, .w = -40, .h = 18});
  // Pairs each shape's texture name with a paint by its position in kPaints: the star is yellow,
  // kPaints[1].
  view.shapes = {
      {"star", kPaints[1]}, {"heart", kPaints[0]}, {"hexagon", kPaints[3]}, {"circle", kPaints[2]}};
}

void BuildScratch(Scene& scene) {
  const Frame frame = AddFrame(scene, theme::Backdrop::Night, 0.74f);
  ScratchView& view = frame.area.Add<ScratchView>();
  Image& picture = frame.paper.AddLayer("Picture");
  view.picture = picture;

  Image& cover = theme::AddPicture(frame.paper.sheet, "Cover", {}, {.w = 160, .h = 160});
  cover.preserveAspect = false;
  cover.takesTouches = true;
  cover.texture = LoadBuiltIn<Texture>("Images/Painting/scratch_cover");
  DrawInTexture& scratch = cover.object->Add<DrawInTexture>();
  scratch.brushType = BrushType::Rounded;
  scratch.brushSize = 9;
  scratch.filterMode = Texture::Filter::Smooth;
  // The board object carries the ScratchView, which is the listener for the drawing callbacks.
  scratch.callbackGameObject = frame.area;
  view.cover = scratch;
  view.sheet = frame.paper.sheet;

  view.bar = AddLinearProgressBar(frame.area, "Progress", {.y = 0.12f, .w = -40, .h = 18});
  view.pictures = {"whale", "apple", "frog", "sun"};
}

}  // namespace

void RegisterPaintingScenes() {
  Scenes::Register("Painting", BuildPainting);
  Scenes::Register("ColourIn", BuildColourIn);
  Scenes::Register("Scratch", BuildScratch);
}

const Activities::Registration kRegistration(RegisterPaintingScenes);

}  // namespace brinko::shapes

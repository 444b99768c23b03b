/*
 * Two painting surfaces that keep their pixels in a `DCanvas` and copy them to a texture shown by
 * an image. `BrushDrawer` begins a stroke on a pointer event, follows the pointer in `Update`
 * until it is released, and lets physics steps fade the sound. `DrawingCanvas` polls the pointer
 * for the start of a stroke as well, and with a template it can fill the shape. Both measure their
 * object once during set-up, so the texture and the canvas have the same size.
 */
#include "drawing/surfaces/brush_drawer.h"

#include <cmath>

#include "behaviours/scene_utils.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"

namespace brinko {

void BrushDrawer::Start() {
  Init();
}

void BrushDrawer::Init() {
  if (started) return;
  // Set-up turns drawing on, so a game that wants strokes refused must switch it off after this.
  canDraw = true;
  started = true;
  area.SetRectTransform(image ? image->object : object);
  // A texture needs at least one pixel each way, even when the object has no size yet.
  const int width = std::max(1, area.canvasWidth);
  const int height = std::max(1, area.canvasHeight);
  texture = MakeAsset<Texture>(width, height);
  texture->name = object->name + " painting";
  drawingCanvas.Resize(width, height);
  drawingCanvas.InitHistory();
  drawingCanvas.pen.emplace(static_cast<int>(penThickness * width),
                            static_cast<int>(penThickness * height), 1.0f);
  drawingCanvas.pen_color = {0, 0, 0, 255};
  if (image) image->texture = texture;
}

void BrushDrawer::SetPenSize(float w) {
  Init();
  penSize = w;
}

void BrushDrawer::Clear() {
  Init();
  drawingCanvas.Clear();
  UpdateTexture();
  // Restarted after the wipe, so that undo does not bring the old painting back.
  drawingCanvas.InitHistory();
}

void BrushDrawer::UpdateTexture() {
  // Undo and redo may change pixels anywhere, so the whole canvas is marked before the copy.
  drawingCanvas.TouchAll();
  drawingCanvas.CopyTo(*texture);
}

void BrushDrawer::StartDrawing(Asset<Texture> outline) {
  Init();
  if (imageOutline) imageOutline->texture = std::move(outline);
}

void BrushDrawer::PrepareDrawing(Asset<Texture> outline) {
  StartDrawing(std::move(outline));
  Clear();
}

void BrushDrawer::SetColor(Color c) {
  drawingColor = c;
  // The tint lies on the image, so it also changes the look of what is already painted.
  if (image) image->color = c;
}

void BrushDrawer::OnPointerDown(const PointerEvent& event) {
  Init();
  const Vec2 p = area.Screen2Canvas(event.position);
  if (!canDraw) return;
  drawing = true;
  const int width = drawingCanvas.w;
  const int height = drawingCanvas.h;
  // The pen is rebuilt for each stroke, which is why size changes wait for the next one. On a
  // canvas 1000 wide, a `penSize` of 0.03 and a `baseSize` of 2 give 60 pixels.
  drawingCanvas.pen.emplace(static_cast<int>(penSize * width * baseSize),
                            static_cast<int>(penSize * height * baseSize), 1.0f);
  // Saved before the first mark, so that undo takes back the whole stroke.
  drawingCanvas.SaveState();
  drawingCanvas.BeginBrushStrokeF(p);
  lastMousePos = p;
}

void BrushDrawer::Update() {
  if (!started) return;
  const Vec2 p = area.Screen2Canvas(Input::PointerPosition());
  if (drawing) {
    const float moved = glm::distance(p, lastMousePos);
    // The level jumps to the largest recent move and falls only in `FixedUpdate`, so a frame
    // without movement does not cut the sound. An infinite distance resets it to 0.
    noiseV = std::max(noiseV, moved);
    noiseV = std::isfinite(noiseV) ? std::min(noiseV, 2.0f) : 0.0f;
    drawingCanvas.NextBrushStrokeF(p);
    if (Input::PointerReleased()) drawing = false;
  }
  lastMousePos = p;
  drawingCanvas.CopyTo(*texture);
}

void BrushDrawer::FixedUpdate() {
  // With the default factors a level of 0.4 drops to 0.2 and gives a volume of 0.3; the next step
  // gives 0.15.
  noiseV *= noiseDamp;
  if (noise) noise->volume = std::min(1.0f, noiseV * noiseFactor);
}

void DrawingCanvas::Start() {
  Run(InitNextFrame());
}

Task DrawingCanvas::InitNextFrame() {
  // Waits a frame before the object is measured. `SetTemplate` may set the canvas up sooner, and
  // `setUp` makes the later call do nothing.
  co_await NextFrame();
  InitCanvas();
}

void DrawingCanvas::InitCanvas() {
  if (setUp) return;
  setUp = true;
  const Rect screen = SceneUtils::ComputeScreenRect(*object);
  width = std::max(1, static_cast<int>(screen.size.x));
  height = std::max(1, static_cast<int>(screen.size.y));
  drawing_texture = MakeAsset<Texture>(width, height);
  drawing_texture->name = object->name + " colouring";
  drawing_canvas.Resize(width, height);
  drawing_canvas.pen.emplace(static_cast<int>(penThickness * width),
                             static_cast<int>(penThickness * height), 1.0f);
  drawing_canvas.pen_color = Pixel::From(penColor);
  if (imageView) imageView->texture = drawing_texture;
}

void DrawingCanvas::SetTemplate(const Texture& templateTexture) {
  InitCanvas();
  drawing_canvas.createTester(templateTexture);
}

void DrawingCanvas::Clear() {
  if (!setUp) return;
  drawing_canvas.Clear();
  drawing_canvas.CopyTo(*drawing_texture);
}

void DrawingCanvas::Fill() {
  if (!setUp || !drawing_canvas.HasMask()) return;
  const Pixel pen = drawing_canvas.pen_color;
  for (size_t i = 0; i < drawing_canvas.pixels.size(); ++i) {
    // Colour comes from the pen and alpha from the template, so a half-transparent edge pixel
    // stays half transparent whatever the pen's alpha.
    drawing_canvas.pixels[i] = {pen.r, pen.g, pen.b, drawing_canvas.vali_color[i].a};
  }
  drawing_canvas.TouchAll();
  drawing_canvas.CopyTo(*drawing_texture);
}

void DrawingCanvas::Update() {
  if (locked || !setUp) return;
  const Rect screen = SceneUtils::ComputeScreenRect(*object);
  const Vec2 pointer = Input::PointerPosition();
  const Vec2 p = screen.ShareOf(pointer);
  bool changed = false;
  if (drawing) {
    drawing_canvas.DrawLineF(previous_point, p);
    const Vec2 moved = glm::abs(p - previous_point);
    // Under half a pixel on both axes the copy to the texture is skipped. At a width of 400 that
    // is a share of 0.00125.
    changed = moved.x > 0.5f / width || moved.y > 0.5f / height;
    if (Input::PointerReleased()) {
      drawing = false;
      if (onStrokeEnd) onStrokeEnd();
    }
  } else if (Input::PointerPressed() && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) {
    if (onStrokeStart) onStrokeStart();
    // A line from the point to itself leaves a mark for a mere tap. Only the press has to be
    // inside the surface; the stroke may then run out and back.
    drawing_canvas.DrawLineF(p, p);
    drawing = true;
    changed = true;
  }
  // Kept up to date between strokes too, as the next frame's line starts here.
  previous_point = p;
  if (changed) drawing_canvas.CopyTo(*drawing_texture);
}

}  // namespace brinko

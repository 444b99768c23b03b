#pragma once

#include <functional>

#include "challenges/widgets/helpers/physics_stepped.h"
#include "drawing/engine/canvas.h"
#include "drawing/engine/drawer.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// The free-painting surface of the painting games: a textured brush over the image on its own
/// object, with undo and redo, an eraser, and a scratching sound that follows the finger. The games
/// reach into `drawingCanvas` for the history, the eraser, the brush's grain and fade and the pen's
/// colour.
class BrushDrawer final : public PhysicsStepped, public PointerDownHandler {
 public:
  /// Shows the painting.
  Ref<Image> image;
  /// Shows a picture over or under the painting.
  Ref<Image> imageOutline;
  /// Of the canvas's size, for the first pen.
  float penThickness = 0.1f;
  /// Of the canvas's size, for the next stroke.
  float penSize = 0.03f;
  /// Multiplies `penSize`; the games set it from a slider.
  float baseSize = 1;
  DCanvas drawingCanvas;
  Asset<Texture> texture;
  DDrawingArea area;
  Ref<AudioSource> noise;
  /// Of the sound's level at each physics step.
  float noiseDamp = 0.5f;
  float noiseFactor = 1.5f;
  float noiseV = 0;
  /// Off refuses new strokes; one under way goes on.
  bool canDraw = true;
  bool drawing = false;
  Vec2 lastMousePos{0};
  Color drawingColor = kWhite;
  bool started = false;

  void Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;

  /// Sets the widget up once; later calls do nothing.
  void Init();
  /// For the next stroke: 0.03 is the normal brush, 0.05 the wide one, 0.005 the pencil.
  void SetPenSize(float w);
  /// Clears the painting and its history.
  void Clear();
  /// Shows the canvas's pixels; the games call it after undo and redo.
  void UpdateTexture();
  void StartDrawing(Asset<Texture> outline);
  /// As `StartDrawing`, on a cleared painting.
  void PrepareDrawing(Asset<Texture> outline);
  void GoDraw() {}
  /// Tints the painting's image.
  void SetColor(Color c);
  /// The covered share of a mask that a game set on `drawingCanvas`.
  float progress() const { return drawingCanvas.getEval(); }

 protected:
  void FixedUpdate() override;
};

/// A colour-in surface over a template shape: a plain pen that paints only the shape, and tells how
/// much of it is covered. The games set a template per option and lock the canvases between turns.
class DrawingCanvas final : public Component {
 public:
  Ref<Image> imageView;
  /// Of the canvas's size.
  float penThickness = 0.05f;
  Color penColor = kBlack;
  /// The pointer is ignored.
  bool locked = false;
  std::function<void()> onStrokeStart;
  std::function<void()> onStrokeEnd;
  DCanvas drawing_canvas;
  Asset<Texture> drawing_texture;
  int width = 0;
  int height = 0;
  bool drawing = false;
  Vec2 previous_point{0};

  void Start() override;
  void Update() override;

  /// Painting then counts over the pixels whose alpha there is 3 or more, from none covered.
  void SetTemplate(const Texture& templateTexture);
  /// The covered count stays as it was.
  void Clear();
  /// The whole template in the pen's colour, with the template's own edges.
  void Fill();
  /// From 0 to 1; meaningful once a template with a pixel in it is set.
  float GetProgress() const { return drawing_canvas.getEval(); }

 private:
  void InitCanvas();
  Task InitNextFrame();

  bool setUp = false;
};

}  // namespace brinko

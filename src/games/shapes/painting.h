#pragma once

#include <vector>

#include "drawing/surfaces/brush_drawer.h"
#include "drawing/surfaces/draw_in_texture.h"

namespace brinko {
class LinearProgressBar;
}  // namespace brinko

namespace brinko::shapes {

/// Free painting over a picture's lines, with brushes, colours, an eraser and the history.
class PaintingView final : public Component {
 public:
  Ref<BrushDrawer> drawer;

  void Start() override;

  void UseColor(Color color);
  void UseBrush();
  void UsePencil();
  void UseEraser();
  void Undo();
  void Redo();
  void ClearAll();

 private:
  void UseTool(float size, float noise, float fade, bool erases);
};

/// Colours a shape in until enough of it is covered; it then fills the rest and takes the next.
class ColourInView final : public Component {
 public:
  Ref<DrawingCanvas> colouring;
  Ref<Image> outline;
  Ref<LinearProgressBar> bar;
  /// Covered share at which the shape is filled.
  float threshold = 0.8f;
  std::vector<std::pair<std::string, Color>> shapes;
  int current = -1;
  int done = 0;

  void Start() override;

 private:
  void Next();
  void OnStrokeEnd();
};

/// A cover to scratch off a picture.
class ScratchView final : public Component, public DrawInTextureListener {
 public:
  Ref<DrawInTexture> cover;
  Ref<Object> sheet;
  Ref<Image> picture;
  Ref<LinearProgressBar> bar;
  Ref<AudioSource> scratching;
  std::vector<std::string> pictures;
  /// Share scratched off, in percent, at which the picture shows whole.
  float revealAt = 85;
  int current = 0;
  int done = 0;

  void Start() override;
  void LateUpdate() override;
  void DrawOnPointerDraw() override;
  void DrawOnPointerUp(float filledPercent) override;

 private:
  void Show(int index);
};

}  // namespace brinko::shapes

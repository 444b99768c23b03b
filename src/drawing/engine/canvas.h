#pragma once

#include <array>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "drawing/engine/pen.h"
#include "platform/render/texture.h"

namespace brinko {

/// A picture in memory that a finger paints with a round, antialiased pen: row 0 at the bottom,
/// pixel (x, y) at x + y * w. An optional template mask keeps the paint within a shape and measures
/// how much of it is covered, and a short history undoes and redoes strokes. Its owner copies the
/// pixels into a texture to show them (`CopyTo`). All of it runs on the main thread.
class DCanvas final {
 public:
  using Pixels = std::vector<Pixel>;

  DCanvas() = default;
  DCanvas(const DCanvas&) = default;
  DCanvas(DCanvas&&) = default;
  DCanvas& operator=(const DCanvas&) = default;
  DCanvas& operator=(DCanvas&&) = default;
  /// The pictures and the history go back to the system beside the game, not in the frame that
  /// closes the scene.
  ~DCanvas();

  /// Transparent white, of the new size. The history and the mask stay as they are: an owner that
  /// resizes sets the mask again.
  void Resize(int W, int H);
  /// Transparent black.
  void Clear();
  /// Sets every pixel, as a fill of the owner's would.
  void Fill(Pixel color);

  /// A capsule of the pen's radius around the segment, in pixels. Throws without a pen.
  void DrawLine(float x0, float y0, float x1, float y1);
  /// In canvas units, each end taken to the whole pixel below it.
  void DrawLineF(Vec2 a, Vec2 b);
  void DrawStampF(Vec2 v) { DrawLineF(v, v); }
  /// A stroke in pixels: the first paints a dot, each next one a line from the last point.
  void BeginStroke(float x, float y);
  void NextStroke(float x, float y);
  /// The same in canvas units, not taken to whole pixels.
  void BeginStrokeF(Vec2 a) { BeginStroke(a.x * w, a.y * h); }
  void NextStrokeF(Vec2 a) { NextStroke(a.x * w, a.y * h); }

  /// The template mask: pixels of `image` (sampled at the canvas's size) whose alpha is 3 or more.
  /// From then on paint lands only on them, and `getEval` tells the share of them painted.
  void createTester(const Texture& image);
  /// From 0 to 1. An empty mask, or none, has nothing covered: 0.
  float getEval() const;
  /// A mask set before the canvas was resized is not in force until it is set again.
  bool HasMask() const { return !vali.empty() && vali.size() == pixels.size(); }
  /// Over the bytes, from 0 to 510.
  static float dis32(Pixel a, Pixel b);

  /// Call `InitHistory` when setting up, and `SaveState` as each stroke begins, before painting.
  /// States saved before the canvas was resized are let go rather than restored.
  void InitHistory();
  void SaveState();
  void Undo();
  void Redo();

  // The brush of the painting games: bristles, paint that runs dry, grain, build-up and an eraser.
  // It paints into the same pixels with the same pen, and takes no notice of the mask.

  void BeginBrushStroke(float x, float y);
  void NextBrushStroke(float x, float y);
  void BeginBrushStrokeF(Vec2 a) { BeginBrushStroke(a.x * w, a.y * h); }
  void NextBrushStrokeF(Vec2 a) { NextBrushStroke(a.x * w, a.y * h); }
  void DrawBrushLine(float x0, float y0, float x1, float y1);
  /// The grain at a position, from 0 to 1.
  static float rand(Vec2 p);

  /// Copies what changed since the last copy into the texture that shows the canvas, which has
  /// the canvas's size. Only that area goes to the GPU. After `Resize` the whole picture is due.
  void CopyTo(Texture& texture);
  /// The pixels changed since the last `CopyTo`.
  PixelRect Changed() const { return changed; }
  /// Marks the whole picture changed, after writing `pixels` directly.
  void TouchAll() {
    changed = {0, 0, w, h};
    blank = false;
  }
  /// Nothing has been painted since the last `Resize` or `Clear`: every pixel is transparent.
  bool IsBlank() const { return blank; }

  Pixels pixels;
  bool canUndo = false;
  bool canRedo = false;
  int maxUndo = 4;
  std::vector<Pixels> hpool;
  /// Newest at the back; when full, the oldest state gives way.
  std::deque<Pixels> hundo;
  std::vector<Pixels> hredo;
  std::optional<DPen> pen;
  Pixel pen_color{0, 0, 255, 255};
  int w = 0;
  int h = 0;
  /// Empty while no mask is set.
  std::vector<bool> vali;
  Pixels vali_color;
  /// After a line that painted no mask pixel; after every line without a mask.
  bool err = false;
  int valid_pixels = 0;
  int valid_c = 0;
  float sX = 0;
  float sY = 0;

  float brushL = 0;
  float brushFade = 0.0001f;
  std::vector<float> brushPattern;
  float brushNoise = 0.4f;
  float brushNoiseDetail = 10.3f;
  bool eraserMode = false;
  bool brushStart = false;

 private:
  struct Box {
    int x0, y0, x1, y1;
  };
  /// The pixels within the pen's reach of the segment; empty when x0 > x1 or y0 > y1.
  Box Reach(float x0, float y0, float x1, float y1, float radius) const;
  void Touch(const Box& box);
  Pixels TakeBuffer();
  float Radius() const;

  PixelRect changed;
  bool blank = true;
  /// Buffers for the history at the size of the last `Resize`, made beside the game; a copy of the
  /// canvas shares them, and the first to need them takes them.
  std::shared_ptr<std::future<std::vector<Pixels>>> preparedHistory;
};

/// Lays a drawing over a base picture of the same size, each pixel by the drawing's alpha: all four
/// channels blend towards the drawing's, and are truncated to bytes.
void ComposeOver(std::span<Pixel> base, std::span<const Pixel> drawing);

}  // namespace brinko

/*
 * Plays a picture's strokes as steps by moving a window over the pattern: `strokeIndex` is the
 * first stroke not yet handed out and `strokeCount` the size of the step. `MakeTemplate` sets the
 * count and the pen, `NextStroke` pushes a state for that window and moves the index past it, and
 * `RepeatStroke` reaches back by the same count. The state draws its strokes in turn, pops itself
 * and then calls the owner back.
 */
#include "drawing/steps/morvi_step_tracing.h"

#include <algorithm>

namespace brinko {

MorviStepTracing::PenDrawingState::PenDrawingState(MorviStepTracing& steps, int first, int count)
    : StrokeExampleState(steps, first), si(first), strokeCount(count), steps(&steps) {
  // Strokes of 1.5 and 0.5 units with a duration of 2 give a speed of 1. Without a duration or a
  // length the speed is simply 1, which avoids dividing by zero.
  float length = 0;
  for (int k = first; k < first + count; ++k)
    length += PolylineLength(steps.pattern.at(static_cast<size_t>(k)));
  // A step takes about the same time whatever its size.
  steps.animationVel = steps.fixedDuration > 0 && length > 0 ? length / steps.fixedDuration : 1;
}

void MorviStepTracing::PenDrawingState::Start() {
  StrokeExampleState::Start();
  steps->PlayNoiseSoon();
}

void MorviStepTracing::PenDrawingState::Update() {
  StrokeExampleState::Update();
}

void MorviStepTracing::PenDrawingState::OnStrokeFinish() {
  if (steps->noise) steps->noise->Stop();
  if (--strokeCount <= 0) {
    // The owner is taken out first because the state's own members are not to be used once it is
    // popped. The callback comes after the pop, so it can push the next step.
    MorviStepTracing& owner = *steps;
    owner.stateMachine->PopState();
    if (owner.onStrokeAnimationFinish) owner.onStrokeAnimationFinish();
    return;
  }
  Restart(++si);
  steps->PlayNoiseSoon();
}

void MorviStepTracing::InitDrawing(const Pattern& newPattern) {
  strokeIndex = 0;
  strokeCount = 0;
  stateMachine->Clear();
  pattern = newPattern;
  Clear();
  if (!pattern.empty() && !pattern.front().empty()) lastStrokePoint = pattern.front().front();
}

void MorviStepTracing::MakeTemplate(int count, bool eraser, float thickness) {
  drawingCanvas.pen_color = eraser ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
  exampleHand = eraser ? eraserRT : pencilRT;
  // What the last step drew becomes part of the picture.
  if (strokeIndex > 0) PasteDrawing();
  drawingCanvas.pen.emplace(
      static_cast<int>(penThickness * static_cast<float>(canvasWidth) * thickness),
      static_cast<int>(penThickness * static_cast<float>(canvasHeight) * thickness), 1.0f);
  // Set before the eraser returns, since `NextStroke` needs the count although an eraser step has
  // no template.
  strokeCount = count;
  if (eraser) return;

  drawingCanvas.pen_color = templateColor;
  const int last = std::min(strokeIndex + count, static_cast<int>(pattern.size()));
  for (int k = strokeIndex; k < last; ++k) {
    const Stroke& stroke = pattern[static_cast<size_t>(k)];
    drawingCanvas.BeginStrokeF(stroke.front());
    drawingCanvas.DrawStampF(stroke.front());
    for (size_t p = 1; p < stroke.size(); ++p)
      drawingCanvas.DrawLineF(stroke[p - 1], stroke[p]);
  }
  UpdateTextureOver();
  // Pasted into the picture so that the `ClearOver` of a repeat wipes the step's strokes and
  // leaves the template.
  PasteDrawing();
  drawingCanvas.pen_color = Pixel{0, 0, 0, 255};
}

void MorviStepTracing::NextStroke() {
  if (strokeCount <= 0 || strokeIndex + strokeCount > static_cast<int>(pattern.size())) return;
  stateMachine->PushState(std::make_unique<PenDrawingState>(*this, strokeIndex, strokeCount));
  strokeIndex += strokeCount;
}

void MorviStepTracing::RepeatStroke() {
  // The index is already past the step: after steps of 2 and 3 strokes it is 5, and 5 - 3 gives
  // the first stroke, 2.
  if (strokeCount <= 0 || strokeIndex < strokeCount) return;
  ClearOver();
  stateMachine->PushState(
      std::make_unique<PenDrawingState>(*this, strokeIndex - strokeCount, strokeCount));
}

void MorviStepTracing::PlayNoiseSoon() {
  if (noise) noise->PlayDelayed(0.05f);
}

}  // namespace brinko

/*
 * Teaches and judges the tracing of a pattern of strokes, as a stack of states updated once a
 * frame. StartDrawing plays the whole pattern as an example, which gives way to DrawingState,
 * where the finger is followed along the current stroke. A reaction may be put on top when a
 * stroke ends, and a wrong stroke is then shown again before drawing resumes. Points are shares of
 * the traced element, from 0 to 1. Ink goes to an upper layer, and finished strokes are pasted
 * into a layer under it, so that clearing the upper one leaves them.
 */
#include "drawing/tracing/dynamic_free_tracing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "challenges/kit/held_ready.h"
#include "drawing/engine/drawer.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"

namespace brinko {
namespace {

constexpr float kCursiveJoint = 0.01f;
constexpr float kNoMotion = 1e-8f;

// A stroke of one point has no segment; it gets length 0, so Animate ends it as soon as `t` is
// above 0.
float SegmentLength(const Stroke& stroke, int segment) {
  if (segment + 1 >= static_cast<int>(stroke.size())) return 0;
  return glm::distance(stroke[static_cast<size_t>(segment)],
                       stroke[static_cast<size_t>(segment + 1)]);
}

Vec2 SegmentEnd(const Stroke& stroke, int segment) {
  return stroke[std::min(static_cast<size_t>(segment + 1), stroke.size() - 1)];
}

/// Moves the pen point on by the time gathered in `t`; true once the stroke is over.
template <class State>
bool Animate(State& state, const Stroke& stroke, DCanvas& canvas) {
  // Whole segments are used up and the rest of `t` carries over, so a slow frame loses nothing and
  // cuts no corner. With segments of 0.1 and 0.3, `t` = 0.25 draws the first to its end and leaves
  // 0.15 for the second, where PenPoint gives the middle.
  while (state.t > state.segmentLength) {
    state.t -= state.segmentLength;
    canvas.NextStrokeF(SegmentEnd(stroke, state.segmentIndex));
    ++state.segmentIndex;
    if (state.segmentIndex > static_cast<int>(stroke.size()) - 2) return true;
    state.segmentLength = SegmentLength(stroke, state.segmentIndex);
  }
  return false;
}

template <class State>
Vec2 PenPoint(const State& state, const Stroke& stroke) {
  const Vec2 a = stroke[static_cast<size_t>(state.segmentIndex)];
  if (state.segmentLength <= 0) return a;
  return glm::mix(a, SegmentEnd(stroke, state.segmentIndex), state.t / state.segmentLength);
}

}  // namespace

// The line fit of the distances.

float DynamicFreeTracing::LinearErrorCalculator::AddValue(float y) {
  // Fits a line to the values against their count by running means, variance and covariance,
  // without keeping the values. The error is the newest value's distance from a line that already
  // includes it: for 0, 0, 3 the means are 2 and 1, the slope is 1.5, the line gives 2.5 at the
  // third and the error is 0.5.
  n += 1;
  const float x = static_cast<float>(n);
  const float dx = x - meanX;
  const float oldMeanY = meanY;
  const float share = static_cast<float>(n - 1) / static_cast<float>(n);
  meanX += dx / static_cast<float>(n);
  meanY += (y - oldMeanY) / static_cast<float>(n);
  varX += (dx * share * dx - varX) / static_cast<float>(n);
  covXY += ((y - oldMeanY) * share * dx - covXY) / static_cast<float>(n);
  // The first value has no spread in x, so the slope is 0 and so is the error.
  const float slope = varX != 0 ? covXY / varX : 0;
  error = std::abs(y - (slope * x + meanY - slope * meanX));
  maxError = std::max(error, maxError);
  return error;
}

void DynamicFreeTracing::LinearErrorCalculator::Reset() {
  maxError = 0;
  covXY = 0;
  n = 0;
  meanX = 0;
  meanY = 0;
  varX = 0;
}

// Set-up and the frame.

void DynamicFreeTracing::MakeReady() {
  if (started || canvasReady) return;
  Ui::LayOutNow();
  ComputeRects();
  Vec2 size = screenRec.size;
  // InitCanvas will scale the base image to a square of its shorter side, so the size foretold
  // here is that square: 400 by 300 becomes 300 by 300. With another size MakeCanvas would build
  // the layers again.
  if (imageBase && size.y > 0) size = Vec2(std::min(size.x, size.y));
  MakeCanvas(size);
  canvasReady = true;
  // Held with the board, though they are shown only from the first frame.
  kit::HoldPictures(*object, {textureOver, textureUnder});
}

void DynamicFreeTracing::Start() {
  SetUp();
}

void DynamicFreeTracing::Update() {
  Frame();
}

void DynamicFreeTracing::Frame() {
  stateMachine->Update();
}

void DynamicFreeTracing::SetUp() {
  if (endingDistance == 0) endingDistance = penThickness;
  if (started) return;
  pointCache.assign(static_cast<size_t>(std::max(maxPoints, 1)), Vec2(0));
  InitCanvas();
  *stateMachine = kit::StateMachine();
  if (imageUnder) imageUnder->color = colorStroke;
  if (imageOver) imageOver->color = colorStroke;
  ClearOver();
  ClearUnder();
  started = true;
  ShowMarker(helperCircle, false);
}

void DynamicFreeTracing::InitCanvas() {
  ComputeRects();
  if (imageBase) {
    const Vec2 size = screenRec.size;
    if (size.y > size.x) {
      imageBase->object->SetLocalScale({1, size.x / size.y, 1});
    } else if (size.y > 0) {
      imageBase->object->SetLocalScale({size.y / size.x, 1, 1});
    }
    // Measured again, as the new scale changes the rectangle that the canvas takes its size from.
    ComputeRects();
  }
  MakeCanvas(screenRec.size);
  drawingCanvas.pen.emplace(static_cast<int>(penThickness * static_cast<float>(canvasWidth)),
                            static_cast<int>(penThickness * static_cast<float>(canvasHeight)),
                            1.0f);
  drawingCanvas.pen_color = {255, 255, 255, 255};
  if (imageOver) imageOver->texture = textureOver;
  if (imageUnder) imageUnder->texture = textureUnder;
  if (helperCircle && imageBase) {
    const float side = endingDistance * imageBase->object->Rect().Height() * 0.4f;
    helperCircle->Rect().SetSize({side, side});
  }
}

void DynamicFreeTracing::MakeCanvas(Vec2 size) {
  int width = static_cast<int>(size.x);
  int height = static_cast<int>(size.y);
  if (aspectRatioFix) width = height = std::max(width, height);
  width = std::max(width, 1);
  height = std::max(height, 1);
  // What was made ahead at this size is kept.
  if (std::exchange(canvasReady, false) && width == canvasWidth && height == canvasHeight) return;
  canvasWidth = width;
  canvasHeight = height;
  pixelsUnder.assign(static_cast<size_t>(canvasWidth * canvasHeight), Pixel{});
  drawingCanvas.Resize(canvasWidth, canvasHeight);
  // Made with the canvas's pixels, in place of zeros that the first copy would overwrite.
  textureOver = TextureOf(canvasWidth, canvasHeight, drawingCanvas.pixels);
  textureOver->name = object->name + " over";
  // A new texture is transparent black, as the layer under is.
  textureUnder = MakeAsset<Texture>(canvasWidth, canvasHeight);
  textureUnder->name = object->name + " under";
  // Lets ClearUnder skip its fill and upload until something is pasted.
  underBlank = true;
}

// Run before each conversion between screen, canvas and world, so an element that has moved or
// been resized is measured as it stands.
void DynamicFreeTracing::ComputeRects() {
  const Object& element = imageBase ? *imageBase->object : *object;
  const ElementBounds bounds = MeasureElement(element);
  worldRec = bounds.world;
  screenRec = bounds.screen;
}

// May come before Start: SetUp is then run from here, and Start finds it done. The strokes are
// checked before anything is changed, so a pattern that throws leaves the running trace as it was.
// From here on each stroke has a point, which the states rely on when they take its front and
// back.
void DynamicFreeTracing::StartDrawing(const Pattern& newPattern, Asset<Texture> templateTexture) {
  // A stroke text may hold a stroke of no points, which leaves nothing to trace.
  Pattern strokes;
  std::ranges::copy_if(newPattern, std::back_inserter(strokes),
                       [](const Stroke& stroke) { return !stroke.empty(); });
  if (strokes.empty()) throw ScriptError("a pattern to trace needs a stroke with a point");
  if (!started) SetUp();
  stateMachine->Clear();
  StartPointRecording();
  if (imageBase) imageBase->texture = std::move(templateTexture);
  TintOver(colorStroke);
  if (imageUnder) imageUnder->color = colorStroke;
  pattern = std::move(strokes);
  ClearOver();
  ClearUnder();
  lastStrokePoint = pattern.front().front();
  stateMachine->PushState(std::make_unique<ExampleState>(*this));
}

void DynamicFreeTracing::Cancel() {
  stateMachine->Clear();
}

kit::StateMachine::State* DynamicFreeTracing::CurrentState() const {
  return stateMachine->state();
}

void DynamicFreeTracing::SetShowDrawIndicator(bool show) {
  showDrawIndicator = show;
  if (!show) ShowMarker(drawIndicator, false);
}

// The surface.

Vec2 DynamicFreeTracing::Screen2Canvas(Vec2 s) {
  ComputeRects();
  return screenRec.ShareOf(s);
}

Vec3 DynamicFreeTracing::Canvas2World(Vec2 p, float z) {
  ComputeRects();
  return Vec3(worldRec.At(p), z);
}

float DynamicFreeTracing::Canvas2WorldSize(float size) {
  ComputeRects();
  return worldRec.size.x * size;
}

void DynamicFreeTracing::Clear() {
  ClearOver();
  ClearUnder();
}

void DynamicFreeTracing::ClearOver() {
  const Pixel pen = drawingCanvas.pen_color;
  drawingCanvas.Fill({pen.r, pen.g, pen.b, 0});
  UpdateTextureOver();
}

void DynamicFreeTracing::ClearUnder() {
  if (underBlank) return;
  std::ranges::fill(pixelsUnder, Pixel{});
  UpdateTextureUnder();
  // Set after the upload, which marks the layer as not blank.
  underBlank = true;
}

void DynamicFreeTracing::PasteDrawing() {
  // The drawing must be in the layer under before ClearOver wipes it.
  ComposeOver(pixelsUnder, drawingCanvas.pixels);
  UpdateTextureUnder();
  ClearOver();
}

void DynamicFreeTracing::UpdateTextureOver() {
  if (textureOver) drawingCanvas.CopyTo(*textureOver);
}

void DynamicFreeTracing::UpdateTextureUnder() {
  if (textureUnder) textureUnder->SetPixels(pixelsUnder);
  underBlank = false;
}

void DynamicFreeTracing::StartPointRecording() {
  pointWait = 0;
  pointCount = 0;
  pointStep = 1;
}

// Keeps a trace of any length in a fixed cache. When it is full, every second point is dropped and
// the wait between points doubles: a, b, c, d in a cache of four become a, c, the new point goes
// third and, if the step was 1, the next 2 calls are skipped.
void DynamicFreeTracing::RecordPoint(Vec2 p) {
  if (pointWait > 0) {
    --pointWait;
    return;
  }
  if (pointCache.empty()) return;
  if (pointCount >= static_cast<int>(pointCache.size())) {
    for (int k = 0; 2 * k < pointCount; ++k)
      pointCache[static_cast<size_t>(k)] = pointCache[static_cast<size_t>(2 * k)];
    pointCount /= 2;
    pointStep *= 2;
  }
  pointCache[static_cast<size_t>(pointCount++)] = p;
  pointWait = pointStep;
}

void DynamicFreeTracing::ShowMarker(Ref<Object> marker, bool shown) {
  if (marker) marker->SetActive(shown);
}

void DynamicFreeTracing::PlaceMarker(Ref<Object> marker, Vec2 at) {
  if (marker) marker->SetPosition(Canvas2World(at, marker->Position().z));
}

void DynamicFreeTracing::TintOver(Color color) {
  if (imageOver) imageOver->color = color;
}

void DynamicFreeTracing::EndTrigger() {
  if (!helperCircle) return;
  if (const Ref<Animator> animator = helperCircle->Get<Animator>()) animator->SetTrigger("end");
}

// The example of the whole pattern.

void DynamicFreeTracing::ExampleState::Start() {
  t = 0;
  strokeIndex = 0;
  segmentIndex = 0;
  const Stroke& stroke = dynamic->pattern.front();
  segmentLength = SegmentLength(stroke, 0);
  dynamic->drawingCanvas.BeginStrokeF(stroke.front());
  dynamic->ShowMarker(dynamic->exampleHand, true);
}

void DynamicFreeTracing::ExampleState::Update() {
  DynamicFreeTracing& judge = *dynamic;
  t += judge.animationVel * Time::Delta();
  // A long frame may finish several strokes, and what is left of `t` goes into the next one. Each
  // stroke has its own BeginStrokeF, so that it starts at its own first point.
  while (Animate(*this, judge.pattern[static_cast<size_t>(strokeIndex)], judge.drawingCanvas)) {
    ++strokeIndex;
    segmentIndex = 0;
    if (strokeIndex >= static_cast<int>(judge.pattern.size())) {
      strokeIndex = 0;
      judge.ClearOver();
      judge.ClearUnder();
      // The layers are wiped before the change, and the return keeps the pen code below from
      // drawing on a pattern that is over.
      judge.stateMachine->ChangeState(std::make_unique<DrawingState>(judge));
      return;
    }
    const Stroke& next = judge.pattern[static_cast<size_t>(strokeIndex)];
    judge.drawingCanvas.BeginStrokeF(next.front());
    segmentLength = SegmentLength(next, 0);
  }
  const Vec2 pen = PenPoint(*this, judge.pattern[static_cast<size_t>(strokeIndex)]);
  judge.drawingCanvas.NextStrokeF(pen);
  judge.PlaceMarker(judge.exampleHand, pen);
  judge.UpdateTextureOver();
}

void DynamicFreeTracing::ExampleState::End() {
  dynamic->ShowMarker(dynamic->exampleHand, false);
}

// The example of one stroke.

DynamicFreeTracing::StrokeExampleState::StrokeExampleState(DynamicFreeTracing& dynamic, int stroke)
    : TracingState(dynamic), strokeIndex(stroke) {}

void DynamicFreeTracing::StrokeExampleState::Start() {
  Restart(strokeIndex);
}

void DynamicFreeTracing::StrokeExampleState::Restart(int stroke) {
  t = 0;
  strokeIndex = stroke;
  segmentIndex = 0;
  const Stroke& points = dynamic->pattern.at(static_cast<size_t>(stroke));
  segmentLength = SegmentLength(points, 0);
  dynamic->drawingCanvas.BeginStrokeF(points.front());
  dynamic->ShowMarker(dynamic->exampleHand, true);
}

void DynamicFreeTracing::StrokeExampleState::Update() {
  DynamicFreeTracing& judge = *dynamic;
  const Stroke& stroke = judge.pattern.at(static_cast<size_t>(strokeIndex));
  t += judge.animationVel * Time::Delta();
  if (Animate(*this, stroke, judge.drawingCanvas)) {
    OnStrokeFinish();
    return;
  }
  const Vec2 pen = PenPoint(*this, stroke);
  judge.drawingCanvas.NextStrokeF(pen);
  judge.PlaceMarker(judge.exampleHand, pen);
  judge.UpdateTextureOver();
}

// Only the upper layer is cleared, so strokes traced before stay in view. The pop uncovers the
// DrawingState that the wrong reaction was pushed on.
void DynamicFreeTracing::StrokeExampleState::OnStrokeFinish() {
  strokeIndex = 0;
  segmentIndex = 0;
  dynamic->ClearOver();
  dynamic->stateMachine->PopState();
}

void DynamicFreeTracing::StrokeExampleState::End() {
  dynamic->ShowMarker(dynamic->exampleHand, false);
}

// The judging.

void DynamicFreeTracing::DrawingState::Start() {
  DynamicFreeTracing& judge = *dynamic;
  const Stroke& first = judge.pattern.front();
  judge.drawingCanvas.BeginStrokeF(first.front());
  judge.ClearOver();
  judge.ClearUnder();
  judge.ShowMarker(judge.drawIndicator, judge.showDrawIndicator);
  judge.PlaceMarker(judge.drawIndicator, first.front());
  judge.PlaceMarker(judge.helperCircle, judge.pattern[static_cast<size_t>(strokeIndex)].back());
  lastMousePos = judge.Screen2Canvas(Input::PointerPosition());
}

// Puts the markers back after a reaction or an example. StrokeFinished has already moved
// strokeIndex on, while WrongTrace leaves it, so they land on the next stroke or on the same one
// again.
void DynamicFreeTracing::DrawingState::Resume() {
  DynamicFreeTracing& judge = *dynamic;
  const Stroke& stroke = judge.pattern[static_cast<size_t>(strokeIndex)];
  judge.ShowMarker(judge.drawIndicator, judge.showDrawIndicator);
  judge.PlaceMarker(judge.drawIndicator, stroke.front());
  judge.PlaceMarker(judge.helperCircle, stroke.back());
  judge.ShowMarker(judge.helperCircle, false);
  judge.StartPointRecording();
}

void DynamicFreeTracing::DrawingState::End() {
  dynamic->ShowMarker(dynamic->drawIndicator, false);
}

void DynamicFreeTracing::DrawingState::Update() {
  DynamicFreeTracing& judge = *dynamic;
  const Vec2 c = judge.Screen2Canvas(Input::PointerPosition());
  if (!drawing && Input::PointerPressed() && !Selectable::Selected()) {
    Press(c);
    // The finger came down here: the distance from where the pointer last was is no motion of
    // this stroke, and would blind the wobble counter for the rest of it.
    lastMousePos = c;
  }
  // True means that Move has closed the stroke, right or wrong. After a cursive join `drawing` is
  // still true, so without the return a release in this frame would be judged against the next
  // stroke.
  if (drawing && Move(c)) return;
  if (drawing && Input::PointerReleased()) {
    drawing = false;
    judge.ShowMarker(judge.helperCircle, false);
    WrongTrace();
  }
  lastMousePos = c;
  judge.UpdateTextureOver();
}

// A stroke must start within maxError of its first point. One shorter than endingDistance can be
// done by the touch alone: with 0.1, a mark of length 0.04 touched within 0.1 of its end is
// finished without any motion.
void DynamicFreeTracing::DrawingState::Press(Vec2 c) {
  DynamicFreeTracing& judge = *dynamic;
  const Stroke& stroke = judge.pattern[static_cast<size_t>(strokeIndex)];
  judge.linearErrorCalculator.Reset();
  judge.limitedCurvatureCalculator.Reset();
  judge.ShowMarker(judge.drawIndicator, false);
  drawing = true;
  judge.ShowMarker(judge.helperCircle, true);
  judge.EndTrigger();
  judge.drawingCanvas.BeginStrokeF(c);
  segmentIndex = 0;
  judge.drawingCanvas.DrawStampF(c);
  if (glm::distance(c, stroke.front()) > judge.maxError) {
    WrongTrace();
  } else if (PolylineLength(stroke) < judge.endingDistance &&
             glm::distance(c, stroke.back()) < judge.endingDistance) {
    StrokeFinished();
  }
}

// Returns true when the stroke has ended, right or wrong, and false while tracing goes on. The
// point is reported and recorded before it is judged, so onTracePoint also gets the one that
// fails.
bool DynamicFreeTracing::DrawingState::Move(Vec2 c) {
  DynamicFreeTracing& judge = *dynamic;
  const Vec2 p = lastMousePos;
  const Vec2 d = c - p;
  // A resting finger adds nothing, so the counters are fed by motion and not by frames.
  if (glm::length(d) <= kNoMotion) return false;
  const Stroke& stroke = judge.pattern[static_cast<size_t>(strokeIndex)];
  const int lastPoint = static_cast<int>(stroke.size()) - 1;
  const float reach2 = judge.maxError * judge.maxError;

  judge.drawingCanvas.NextStrokeF(c);
  if (judge.onTracePoint) judge.onTracePoint(c);
  judge.RecordPoint(c);

  const StrokeFollow follow = FollowStroke(stroke, segmentIndex, p, c, judge.maxError);
  const int nearest = follow.segment;
  const float nearest2 = follow.distance2;
  const float m = std::sqrt(nearest2);
  judge.linearErrorCalculator.AddValue(nearest2);
  judge.limitedCurvatureCalculator.AddValue(m / judge.maxError, glm::length(d));
  if (nearest < 0 || nearest2 > reach2 ||
      judge.limitedCurvatureCalculator.dirChanges > judge.maxCurvatureChanges) {
    WrongTrace();
    return true;
  }
  segmentIndex = nearest;
  const bool last = strokeIndex + 1 >= static_cast<int>(judge.pattern.size());
  // Two strokes flow together when the next starts within 0.01 of this one's end. The finger may
  // then go on without lifting, and maxError takes the place of endingDistance as the end radius.
  const bool cursive = !last && judge.isCursive &&
                       glm::distance(judge.pattern[static_cast<size_t>(strokeIndex + 1)].front(),
                                     stroke.back()) < kCursiveJoint;
  const float radius = cursive ? judge.maxError : judge.endingDistance;
  // On the last segment, or as near the end along the stroke as the end radius: a stroke sampled
  // finely has a last segment too short to find the finger on.
  if ((nearest == lastPoint - 1 || follow.remaining < radius) &&
      glm::distance(c, stroke.back()) < radius) {
    // A stroke that stands alone is drawn to its exact end; in a cursive join the ink follows the
    // finger, which goes on.
    if (!cursive) judge.drawingCanvas.NextStrokeF(stroke.back());
    // Where the finger left this stroke: WrongTraceState draws the join from here if the next one
    // fails. Without a join StrokeFinished puts the next stroke's start in its place, and that
    // line shrinks to a point.
    judge.lastStrokePoint = c;
    StrokeFinished();
    return true;
  }
  if (judge.debugPoint) judge.PlaceMarker(judge.debugPoint, follow.closest);
  return false;
}

void DynamicFreeTracing::DrawingState::StrokeFinished() {
  DynamicFreeTracing& judge = *dynamic;
  if (judge.helperCircleEffect && judge.helperCircle) {
    Object& effect = judge.helperCircleEffect->Instantiate(judge.object);
    effect.SetPosition(judge.helperCircle->Position());
  }
  judge.EndTrigger();
  judge.limitedCurvatureCalculator.Reset();
  drawing = false;
  const Stroke finished = judge.pattern[static_cast<size_t>(strokeIndex)];
  ++strokeIndex;
  segmentIndex = 0;
  if (strokeIndex >= static_cast<int>(judge.pattern.size())) {
    strokeIndex = 0;
    judge.UpdateTextureOver();
    // Takes this state's place and is not pushed on it, as no stroke is left to come back to.
    judge.stateMachine->ChangeState(std::make_unique<PatternFinishedState>(judge));
    judge.ShowMarker(judge.helperCircle, false);
    return;
  }
  judge.UpdateTextureOver();
  const Stroke& next = judge.pattern[static_cast<size_t>(strokeIndex)];
  // A cursive join gets no reaction state, so the paste, the callback and the sound that
  // StrokeFinishedState would give come here at once, and drawing goes on.
  if (judge.isCursive && glm::distance(next.front(), finished.back()) < kCursiveJoint) {
    judge.PasteDrawing();
    if (judge.onStrokeRightCallback) judge.onStrokeRightCallback();
    drawing = true;
    judge.PlaceMarker(judge.helperCircle, next.back());
    if (judge.audioRight) judge.audioRight->Play();
    return;
  }
  judge.ShowMarker(judge.helperCircle, false);
  judge.stateMachine->PushState(std::make_unique<StrokeFinishedState>(judge));
  judge.lastStrokePoint = next.front();
}

// strokeIndex is left alone, so only this stroke is repeated. onStrokeImmediateWrongCallback is
// called at once, onStrokeWrongCallback when the reaction ends.
void DynamicFreeTracing::DrawingState::WrongTrace() {
  DynamicFreeTracing& judge = *dynamic;
  drawing = false;
  segmentIndex = 0;
  if (judge.onStrokeImmediateWrongCallback) judge.onStrokeImmediateWrongCallback();
  judge.stateMachine->PushState(std::make_unique<WrongTraceState>(judge, strokeIndex));
}

// The reactions.

void DynamicFreeTracing::StrokeFinishedState::Start() {
  t = dynamic->reactionDuration;
  // Tints just the upper layer, which holds the current stroke; those pasted before keep their
  // colour.
  dynamic->TintOver(dynamic->colorRight);
  if (dynamic->audioRight) dynamic->audioRight->Play();
}

void DynamicFreeTracing::StrokeFinishedState::Update() {
  t -= Time::Delta();
  if (t >= 0) return;
  dynamic->TintOver(dynamic->colorStroke);
  dynamic->PasteDrawing();
  dynamic->stateMachine->PopState();
}

void DynamicFreeTracing::StrokeFinishedState::End() {
  if (dynamic->onStrokeRightCallback) dynamic->onStrokeRightCallback();
}

void DynamicFreeTracing::PatternFinishedState::Start() {
  StrokeFinishedState::Start();
  // Told as the last reaction starts, not when it is over.
  if (dynamic->onPathFinishCallback) dynamic->onPathFinishCallback();
}

void DynamicFreeTracing::WrongTraceState::Start() {
  t = dynamic->reactionDuration;
  dynamic->TintOver(dynamic->colorWrong);
  if (dynamic->audioWrong) dynamic->audioWrong->Play();
}

void DynamicFreeTracing::WrongTraceState::Update() {
  t -= Time::Delta();
  if (t >= 0) return;
  DynamicFreeTracing& judge = *dynamic;
  judge.TintOver(judge.colorStroke);
  judge.ClearOver();
  // The first stroke has nothing before it. For a later one a line closes the gap between where
  // the finger left the stroke before and this one's start, and it is pasted so that the next
  // clearing of the upper layer leaves it.
  if (stroke > 0) {
    judge.drawingCanvas.DrawLineF(judge.lastStrokePoint,
                                  judge.pattern[static_cast<size_t>(stroke)].front());
    judge.PasteDrawing();
  }
  // A change and not a push: the example takes this state's place, so its own pop leads straight
  // back to DrawingState.
  judge.stateMachine->ChangeState(std::make_unique<StrokeExampleState>(judge, stroke));
}

void DynamicFreeTracing::WrongTraceState::End() {
  if (dynamic->onStrokeWrongCallback) dynamic->onStrokeWrongCallback();
}

}  // namespace brinko

/*
 * Runs the painting of one region as a state on the drawer's stack. `StartPattern` stores the
 * callbacks and pushes an `EvalState`, which follows the pointer, draws, and reports the covered
 * share. At `min_per` the state pops itself, and the view fills the region and calls the finish
 * callback. `eval` points to the running state and is null when there is none, which turns `Pause`
 * and `Continue` into no-ops.
 */
#include "drawing/surfaces/fill_view.h"

#include "platform/input/input.h"
#include "platform/ui/image.h"

namespace brinko::Challenge_VIS_NAT_1 {

Task FlashColors(Ref<Image> image, Color first, Color second, bool& flashing) {
  // The flag is held by reference across the waits, so it must outlive the task.
  flashing = true;
  for (const Color color : {first, second, first, second}) {
    if (image) image->color = color;
    co_await Seconds(0.2f);
  }
  if (image) image->color = Color(0, 0, 0, 0);
  flashing = false;
}

void FillView::Init() {
  DDrawer::Init();
  // Called after the base is set up, so the callback may start a pattern at once.
  if (start_callb) start_callb();
}

void FillView::OnPointerDown(const PointerEvent&) {
  OnRegionTouched();
}

void FillView::StartPattern(Asset<Texture> tex, Color col, VoidCallback finish,
                            FloatCallback progress) {
  if (fill_hl) {
    fill_hl->texture = tex;
    fill_hl->color = Color(0, 0, 0, 0);
  }
  fcallb = std::move(finish);
  pcallb = std::move(progress);
  eval = &PushState(std::make_unique<EvalState>(std::move(tex)));
  drawing_canvas.pen_color = Pixel::From(col);
}

void FillView::Pause() {
  if (eval) eval->paused = true;
}

void FillView::Continue() {
  if (eval) eval->paused = false;
}

void FillView::Stop() {
  ClearState();
  eval = nullptr;
}

float FillView::GetProgress() const {
  return hasStarted() ? drawing_canvas.getEval() : 0;
}

void FillView::ReportProgress(float p) {
  if (pcallb) pcallb(p);
}

void FillView::OnRegionTouched() {
  if (eval && eval->paused && colorUnselectedAudio) colorUnselectedAudio->Play();
}

void FillView::Silence() {
  if (nois) nois->volume = 0;
}

void FillView::ErrorC() {
  // One flash at a time: while it runs, further strokes outside the region add neither sound nor
  // voice.
  if (on_error) return;
  if (errs) errs->Play();
  if (invalidRegionAudio && !invalidRegionAudio->IsPlaying()) {
    invalidRegionAudio->PlayDelayed(invalidRegionAudio_delay);
  }
  Run(FlashColors(fill_hl, h_color2, h_color1, on_error));
}

void FillView::OnPattenComplete() {
  Silence();
  FillDrawingTexture();
  // The painting ends at `min_per`, so the full share is reported here to match the filled region.
  // The finish callback comes last because it may start another pattern.
  ReportProgress(1);
  if (fcallb) fcallb();
}

void FillView::EvalState::Start() {
  parent->clearDrawing();
  parent->clearBase();
  if (bas) parent->drawing_canvas.createTester(*bas);
}

void FillView::EvalState::Update() {
  auto& view = static_cast<FillView&>(*parent);
  DCanvas& canvas = view.drawing_canvas;
  const Vec2 p = view.cvt(Input::PointerPosition());
  if (paused) {
    // Ending the drag means that painting needs a new press after `Continue`, so no line is drawn
    // from the point before the pause.
    drag = false;
    return;
  }
  if (drag) {
    canvas.DrawLineF(ap, p);
    view.ReportProgress(canvas.getEval());
    if (canvas.err) {
      canvas.err = false;
      view.ErrorC();
    }
    if (canvas.getEval() >= view.min_per) {
      // The state leaves the stack now; the games' pause and continue then do nothing.
      view.eval = nullptr;
      view.PopState();
      // `eval` was cleared before this call, so a pattern started by the finish callback keeps its
      // own pointer. From the pop on, only `view` is used.
      view.OnPattenComplete();
      view.Silence();
      return;
    }
    if (Input::PointerReleased()) drag = false;
    // Averages the old value with the new move: 0.02 and a move of 0.1 give 0.06, a volume of
    // 0.24.
    acv = (acv + glm::distance(p, ap)) / 2;
    if (view.nois) view.nois->volume = std::min(1.0f, acv * 4);
  } else if (!Input::PointerPressed()) {
    view.Silence();
  } else if (p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) {
    canvas.DrawStampF(p);
    if (canvas.err) view.ErrorC();
    drag = true;
  }
  ap = p;
  view.UpdateDrawingTexture();
}

}  // namespace brinko::Challenge_VIS_NAT_1

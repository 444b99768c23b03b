/*
 * Runs a drag between two columns of handles as a small state machine: idle, dragging, then
 * evaluating. Handle events set the start and the end, and Update redraws the line while it is
 * dragged. The release freezes the line and hands both ends to the listener of `onRelease`, which
 * must finish with Keep or Discard, as no new drag starts before that.
 */
#include "challenges/templates/relation/join_line.h"

#include "challenges/templates/parts/circle_handle.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "theme/palette.h"
#include "theme/press_effect.h"

namespace brinko {
namespace {

/// Astride the card's top edge, clear of its dot and of the corner where a check would show.
constexpr theme::Place kCrossPlace{.x = 0.5f, .y = 1, .w = 18, .h = 18, .dy = -3};

}  // namespace

// The handles keep a pointer to this object, so it must outlive their events.
void JoinLine::Listen(CircleHandle& handle) {
  handle.onMouseDown = [this](CircleHandle& pressed) { StartDrag(pressed); };
  handle.onMouseEnter = [this](CircleHandle& entered) { EnterDrag(entered); };
  handle.onMouseExit = [this](CircleHandle& left) { ExitDrag(left); };
  handle.onMouseUp = [this](CircleHandle&) { EndDrag(); };
}

void JoinLine::StartDrag(CircleHandle& handle) {
  if (!IsIdle() || handle.completed) return;
  startHandle = handle;
  line = AddJoinLine(*object, theme::kBlue).object;
  Touch(handle);
  // Laid at once, so that it does not wait for the next Update to have its place.
  Lay();
}

void JoinLine::EnterDrag(CircleHandle& handle) {
  // Handles of the start's own column are ignored, and so is the start itself.
  if (!IsDragging() || handle.isLeft == startHandle->isLeft || handle.completed) return;
  endHandle = handle;
  // Cuts the first word short, so that the two do not sound together.
  startHandle->audioSource->Stop();
  Touch(handle);
}

void JoinLine::ExitDrag(CircleHandle& handle) {
  // Leaving a handle that was never accepted as the end, such as the start, changes nothing.
  if (!IsDragging() || endHandle.Get() != &handle) return;
  handle.SetChecked(false);
  endHandle = {};
}

void JoinLine::EndDrag() {
  if (!IsDragging()) return;
  Lay();
  // Set before the event: from here Update leaves the line alone, and moving off a handle no
  // longer clears the end that is being judged.
  evaluating = true;
  onRelease.Emit(startHandle, endHandle);
}

void JoinLine::Touch(CircleHandle& handle) const {
  if (playSoundOnDrag) handle.audioSource->Play();
  handle.SetChecked(true);
}

void JoinLine::Update() {
  if (IsDragging()) Lay();
}

void JoinLine::Lay() const {
  // Snaps to the mark of a handle that was reached, and otherwise follows the pointer.
  const Vec2 end = endHandle ? Vec2(endHandle->mark->Position()) : Input::PointerPosition();
  CanvasUtils::UpdateLineTransform(*line, startHandle->mark->Position(), end,
                                   object->WorldScale().x);
}

// Needs both handles, so it is only for a release that reached one.
void JoinLine::Keep() {
  for (const Ref<CircleHandle>& handle : {startHandle, endHandle}) {
    handle->completed = true;
    handle->checkMark->SetActive(true);
  }
  line->Get<Image>()->color = theme::kGreen;
  // Drops the references alone; the green line stays on as a child of this object.
  Forget();
}

void JoinLine::MarkWrong() const {
  line->Get<Image>()->color = theme::kRed;
  for (const Ref<CircleHandle>& handle : {startHandle, endHandle}) {
    // The end is empty when the finger let go over no handle.
    if (handle && !handle->completed) handle->mark->Get<Image>()->color = theme::kRed;
  }
  if (endHandle) theme::FlashCross(*endHandle->object, kCrossPlace);
}

void JoinLine::Discard() {
  for (const Ref<CircleHandle>& handle : {startHandle, endHandle}) {
    if (!handle || handle->completed) continue;
    handle->mark->Get<Image>()->color = theme::kBlue;
    handle->SetChecked(false);
  }
  line->Destroy();
  Forget();
}

void JoinLine::Forget() {
  startHandle = endHandle = {};
  line = {};
  evaluating = false;
}

}  // namespace brinko

#include "challenges/templates/relation/join_line.h"

#include "platform/input/input.h"

namespace brinko {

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
  Lay();
}

void JoinLine::EnterDrag(CircleHandle& handle) {
  if (!IsDragging() || handle.isLeft == startHandle->isLeft || handle.completed) return;
  endHandle = handle;
  startHandle->audioSource->Stop();
  Touch(handle);
}

void JoinLine::ExitDrag(CircleHandle& handle) {
  if (!IsDragging() || endHandle.Get() != &handle) return;
  handle.SetChecked(false);
  endHandle = {};
}

void JoinLine::EndDrag() {
  if (!IsDragging()) return;
  Lay();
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
  const Vec2 end = endHandle ? Vec2(endHandle->mark->Position()) : Input::PointerPosition();
  CanvasUtils::UpdateLineTransform(*line, startHandle->mark->Position(), end,
                                   object->WorldScale().x);
}

void JoinLine::Keep() {
  for (const Ref<CircleHandle>& handle : {startHandle, endHandle}) {
    handle->completed = true;
    handle->checkMark->SetActive(true);
  }
  line->Get<Image>()->color = theme::kGreen;
  Forget();
}

void JoinLine::Discard() {
  startHandle->SetChecked(false);
  if (endHandle) endHandle->SetChecked(false);
  line->Destroy();
  Forget();
}

void JoinLine::Forget() {
  startHandle = endHandle = {};
  line = {};
  evaluating = false;
}

}  // namespace brinko

/*
 * Lets a child drag an answer onto a slot and plays out the result. When a drag ends, the button
 * looks for its slot under the pointer and asks it to judge; on a right answer the slot takes on
 * the button's picture, text and colour, tells each listed button to go and emits its event after
 * a delay. The dropped button pops and fades by itself, while any other drop sends it back to the
 * place recorded in Start. A button that is gone ignores further drags.
 */
#include "games/social/courtesy/drag_buttons.h"

#include <algorithm>

#include "games/social/courtesy/actions.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/queries.h"
#include "platform/ui/tweens.h"

namespace brinko::courtesy {

void DragUIButton::Start() {
  _initPosition = object->Rect().AnchoredPosition();
  _image = object->Get<Image>();
  started = true;
}

void DragUIButton::PositionateAtInit() {
  // OnEnable can run before Start, when the home position is still zero; moving there would
  // misplace the button, and Start would then record that place as its home.
  if (!started) return;
  object->Rect().SetAnchoredPosition(_initPosition);
}

void DragUIButton::OnDrag(const PointerEvent& event) {
  if (gone) return;
  object->SetPosition(object->Position() + Vec3(event.delta, 0));
}

void DragUIButton::OnEndDrag(const PointerEvent& event) {
  if (gone) return;
  for (const Ref<Object>& hit : Ui::RaycastAll(event.position)) {
    if (!elemToHit || hit != elemToHit->object) continue;
    if (const Ref<OptionInfo> option = object->Get<OptionInfo>()) {
      option->ProcessOption();
    } else {
      LogWarning("Not have OptionInfo added");
    }
    // The slot judges first, so its events run even for a `decision` button, which then leaves
    // whatever the verdict.
    if (elemToHit->ValidateAnswer(*object) || decision) {
      CorrectAnswer();
      return;
    }
  }
  WrongAnswerOrMispositioned();
}

void DragUIButton::CorrectAnswer() {
  gone = true;
  Tween::Scale(object, Vec3(1.25f), 0.2f);
  if (_image) Ui::Fade(_image, 0, fadeOutAnimTime).Delay(0.2f);
  onButtonSelected.Emit();
}

void DragUIButton::WrongAnswerOrMispositioned() {
  LogInfo("Wrong Answer or Misspointed");
  Tween::MoveAnchored(object, _initPosition, 0.3f).Easing(Ease::OutBack);
}

void DragUIButton::DestroyButton(Ref<Object> obj) {
  // The chosen button is spared here, since its own CorrectAnswer fades it after the pop; both
  // kinds then wait for the fade before their container is destroyed.
  if (obj != object) {
    gone = true;
    if (_image) Ui::Fade(_image, 0, fadeOutAnimTime);
    for (const Ref<Label>& label : object->GetAllInChildren<Label>(Search::All))
      Ui::Fade(label, 0, fadeOutAnimTime);
  }
  Run(WaitToDestroy());
}

Task DragUIButton::WaitToDestroy() {
  co_await Until([this] { return !_image || _image->color.a <= 0; });
  if (const Ref<Object> container = object->Parent()) container->Destroy();
}

void ValidateDraggedAnswer::Start() {
  _image = object->Get<Image>();
  _audioSource = object->Get<AudioSource>();
  _initChangeColorTime = changeColorTime;
}

void ValidateDraggedAnswer::OnEnable() {
  if (_image) _image->color = kWhite;
}

bool ValidateDraggedAnswer::ValidateAnswer(Object& o) {
  const bool right =
      std::ranges::any_of(answersWithFlow, [&](const Ref<Object>& a) { return a == o; });
  if (right && !answered) {
    CorrectAnswer(o);
    return true;
  }
  WrongAnswer();
  return false;
}

void ValidateDraggedAnswer::CorrectAnswer(Object& o) {
  answered = true;
  ConvertToOption(o);
  for (const Ref<DragUIButton>& button : allAnswerOptions)
    if (button) button->DestroyButton(o);
  Run([](ValidateDraggedAnswer& self) -> Task {
    co_await Seconds(self.delayForAnswerSelectedEvent);
    self.eventsOnAnswerSelected.Emit();
  }(*this));
}

void ValidateDraggedAnswer::ConvertToOption(Object& o) {
  const Ref<Image> chosen = o.Get<Image>();
  const Color c = chosen ? chosen->color : kWhite;
  if (const Ref<Object> picture = o.FindDeep("Image")) {
    if (const Ref<Object> slotPicture = object->FindDeep("OptionImage")) {
      slotPicture->Get<Image>()->sprite = picture->Get<Image>()->sprite;
    }
  }
  if (answerText) {
    if (const Ref<Object> text = o.FindDeep("Text")) answerText->text = text->Get<Label>()->text;
  }
  Tween::Scale(object, Vec3(1.15f), 0.15f).PingPong(1);
  if (_audioSource) _audioSource->Play();
  Run(ChangeColor(c));
}

Task ValidateDraggedAnswer::ChangeColor(Color c) {
  if (!_image) co_return;
  while (_image->color.r != c.r || _image->color.g != c.g || _image->color.b != c.b) {
    changeColorTime = changeColorTime > 0 ? changeColorTime - Time::Delta() : 0;
    // The fraction grows with the seconds passed: with a starting time of 1 it is 0.25 after a
    // quarter of a second and 1 after a full one, each time applied to what is left of the way.
    const float f = std::clamp(_initChangeColorTime - changeColorTime, 0.0f, 1.0f);
    _image->color = _image->color + (c - _image->color) * f;
    co_await NextFrame();
  }
}

}  // namespace brinko::courtesy

#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class AudioSource;
class Image;
class Label;
}  // namespace brinko

namespace brinko::courtesy {

class ValidateDraggedAnswer;

/// An answer button that the child drags onto a slot. What the scene's animations would do, it
/// does with tweens: "correct" pops it and fades it out, "back" takes it home, "destroy" fades it.
class DragUIButton final : public Component, public PointerDownHandler, public DragHandler {
 public:
  Ref<ValidateDraggedAnswer> elemToHit;
  /// Any drop on the target counts as a choice for this button.
  bool decision = false;
  Event<> onButtonSelected;
  float fadeOutAnimTime = 0.4f;
  float fadeInAnimTime = 0.4f;

  void CorrectAnswer();
  void WrongAnswerOrMispositioned();
  void PositionateAtInit();
  void DestroyButton(Ref<Object> obj);

  void Start() override;
  void OnEnable() override { PositionateAtInit(); }
  void OnPointerDown(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Task WaitToDestroy();
  Vec2 _initPosition{0};
  bool started = false;
  bool gone = false;
  Ref<Image> _image;
};

/// The slot that judges a dropped button, turns into the chosen answer and clears the others away.
class ValidateDraggedAnswer final : public Component {
 public:
  std::vector<Ref<Object>> answersWithFlow;
  std::vector<Ref<DragUIButton>> allAnswerOptions;
  Event<> eventsOnAnswerSelected;
  float delayForAnswerSelectedEvent = 0;
  Event<> eventsOnWrongAnswer;
  Ref<Label> answerText;
  float changeColorTime = 1;
  /// The right answer is taken once; later drops are turned away.
  bool answered = false;

  bool ValidateAnswer(Object& o);
  void CorrectAnswer(Object& o);
  void WrongAnswer() { eventsOnWrongAnswer.Emit(); }
  void ConvertToOption(Object& o);

  void Start() override;
  void OnEnable() override;

 private:
  Task ChangeColor(Color c);
  float _initChangeColorTime = 1;
  Ref<Image> _image;
  Ref<AudioSource> _audioSource;
};

}  // namespace brinko::courtesy

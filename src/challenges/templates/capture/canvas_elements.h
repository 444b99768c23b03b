#pragma once

#include "challenges/templates/parts/interactive_element.h"
#include "platform/base/text.h"
#include "platform/scene/ready_ahead.h"

namespace brinko {
class AudioClip;
class Image;
class Label;
class Sprite;
}  // namespace brinko

namespace brinko::capture {

enum class TargetState { Nothing, Thinking, Right, Wrong };

/// What lies over the view: the sign that tells what to look for, the sight, and the verdict on a
/// bubble.
class CanvasElements final : public Component, public ReadyAhead {
 public:
  Ref<InteractiveElement> syllableTouch;
  Ref<Label> text;
  Ref<Object> speaker;
  Ref<Image> sight;
  Ref<Image> mark;

  /// Shows the sign. Without a word it shows a loudspeaker.
  void SetWord(Text word, Asset<AudioClip> clip);
  void HideWord();
  void SetTargetState(TargetState state);
  /// The mark follows the bubble.
  void ShowMark(Object& bubble, bool correct);
  void HideMark();

  void LateUpdate() override;

 private:
  /// The verdicts, sent with the first board.
  void MakeReady() override;

  Asset<Sprite> right;
  Asset<Sprite> wrong;
  Ref<Object> currentCheckmarkTarget;
  TargetState status = TargetState::Nothing;
};

/// On a canvas that fills the screen.
CanvasElements& AddCanvasElements(Object& canvas);

}  // namespace brinko::capture

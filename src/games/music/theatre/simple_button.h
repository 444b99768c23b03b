#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

class CanvasGroup;
class Label;
class Shadow;

/// The answer button of a quiz: pressed, it names its option on the banner and aloud; clicked, it
/// tells the game whether it was the right one. Right, it turns turquoise with a check mark and no
/// button of the question takes touches any more; wrong, it flashes red for a second.
class SimpleButton final : public Component,
                           public ClickHandler,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public HoverHandler {
 public:
  Ref<Label> uiText;
  /// The right option's button has the first, the others the second.
  std::function<void()> onCorrectAnswer;
  std::function<void()> onWrongAnswer;
  /// Every button of the question, this one too; one list that all of them share.
  std::shared_ptr<std::vector<Ref<SimpleButton>>> siblings;
  Ref<Image> background;
  Ref<Object> checkmark;
  Ref<Image> image;
  /// An overlay whose alpha shows the press; optional.
  Ref<Image> imageShadow;
  Ref<CanvasGroup> canvasGroup;
  /// The raised look; a pressed-looking button has none, and its top edge is lowered.
  Ref<Shadow> shadow;
  Color shadowColor{0};
  bool enabledShadowSiblings = true;
  bool pointerDown = false;
  Ref<AudioSource> audioSource;
  Asset<AudioClip> buttonNameClip;
  Text buttonName;
  Color textColor{0};
  Color greenTurquoiseStrong = Color::Hex(0x12A89A);
  Color redStrong = Color::Hex(0xE0413A);
  bool correctClicked = false;

  void SetButtonRect(Vec2 offsetMin, Vec2 offsetMax, Vec2 anchorMin, Vec2 anchorMax);
  void ActivateButton() { object->SetActive(true); }
  void SetButtonText(Text text);
  void SetAudioClip(Asset<AudioClip> clip);
  void SetSiblings(std::shared_ptr<std::vector<Ref<SimpleButton>>> list) {
    siblings = std::move(list);
  }
  void EnableRaycast() { background->takesTouches = true; }
  void DisableSiblingsClick();
  void EnableShadow();
  void DisableShadow();
  void EnableShadowSiblings();
  void DisableShadowSiblings();
  /// The scale back to where it began.
  void ScaleDown();
  void ShowButtonNameOnBanner();
  void PlayAudioClip();
  /// The group back to full alpha, or to `alpha`; the siblings' forms do it to the others.
  void FadeInButton();
  void FadeOutButton(float alpha);
  void FadeInSiblings();
  void FadeOutSiblings(float alpha);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

 private:
  Task AnimateWrongSelection();
  Task ShowImageShadow(float alpha);
  Task AnimateCanvasGroupAlpha(float target);

  TaskHandle wrongAnswerAnimation;
  TaskHandle imageShadowAlpha;
  TaskHandle canvasGroupAlphaRtn;
};

/// A button of the theatre's look in `parent`, inactive, to copy for each option.
SimpleButton& AddSimpleButtonTemplate(Object& parent);

}  // namespace brinko

#pragma once

#include <functional>

#include "challenges/widgets/helpers/physics_stepped.h"
#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class Label;
class UIHandMove;

/// A lettered answer row of the single-answer window, judged as it is tapped.
class OptionTextual final : public Component {
 public:
  /// Whether the row is a right answer.
  bool correct = false;
  bool firstOptionTouch = false;
  /// Fade fractions a second.
  float colorVelocity = 2;
  Ref<Label> text;
  Ref<Label> letterOption;
  Ref<Image> imageBar;
  Ref<Image> imageCircle;
  Ref<CanvasGroup> checkmark;
  Color colorTextNormal;
  Color colorCorrect;
  Color colorWrong;
  bool hideBanner = true;
  Ref<AudioSource> audioSource;
  float timeClipEffect = 0;
  Ref<UIHandMove> handHint;
  Color imageBarBase;
  Color imageCircleBase;
  Color textBase;
  /// The window's answer step; false cancels the touch.
  std::function<bool()> onSelect;
  Asset<AudioClip> audioClip;

  void Start() override;
  void Touch();
  Task GoToColor(Color bg, Color tx, bool ret);
  void PlayEffectOption();
  void SetUIOptionCorrect();
  void SetUIOptionIncorrect();
  void SetUIOptionNormal();
  Task SetUINormal();
  void ResetState();
};

/// A selectable option of the several-answers windows; the window judges it.
class UIOptionMultipleSelection : public Component {
 public:
  bool selected = false;
  bool isCorrect = false;
  Ref<Button> button;
  Ref<Image> background;
  Ref<Image> symbol_checkmark;
  Ref<Image> symbol_equis;
  Color green;
  Color red;
  Color grey;
  bool disabled = false;
  std::function<void()> onSelect;

  void Touch();
  virtual void SetSelected(bool s) = 0;
  virtual void Disable();
  virtual void Enable();
  virtual void SetNormal() = 0;
  virtual void SetCorrect() = 0;
  virtual void SetIncorrect() = 0;

 protected:
  void ShowSymbols(bool tick, bool cross);
};

/// A picture with a selection circle.
class UIOptionMultipleSelectionImage final : public UIOptionMultipleSelection {
 public:
  Ref<Image> image;
  Ref<Image> circleSelected;

  void SetSelected(bool s) override;
  void SetNormal() override;
  void SetCorrect() override;
  void SetIncorrect() override;
};

/// A sentence with a radio ring; selecting it also says it.
class UIOptionMultipleSelectionText final : public UIOptionMultipleSelection {
 public:
  Ref<Label> textOption;
  Ref<Image> ring_border;
  Ref<Image> ring_fill;
  Ref<Image> ring_point;
  Color blue;
  Ref<AudioSource> questionAudio;
  Asset<AudioClip> clip;

  void SetSelected(bool s) override;
  void SetNormal() override;
  void SetCorrect() override;
  void SetIncorrect() override;
};

class UICardOrderSequence;

/// An event of the ordering window, with a place for one number card. A tap reads it.
class UIOptionOrderSequence final : public PhysicsStepped {
 public:
  Ref<Image> background;
  Color green;
  Color red;
  Color blue;
  Color grey;
  Ref<Label> text;
  Ref<Object> cardSlot;
  Ref<UICardOrderSequence> cardOrderSequence;
  Ref<Button> button;
  Color normalColors;
  Color pressedColors;
  Ref<AudioSource> audioSource;
  int index = 0;
  Vec3 targetPos{0};
  Asset<AudioClip> clip;

  void Start() override;
  void FixedUpdate() override;
  void Touch();
  void SetDisabled(bool disabled);
  void SetPressed(bool pressed);
  void SetNormal();
  void SetCorrect();
  void SetIncorrect();
};

/// A number card of the ordering window, dragged onto an event.
class UICardOrderSequence final : public PhysicsStepped,
                                  public PointerDownHandler,
                                  public PointerUpHandler,
                                  public DragHandler {
 public:
  Ref<Image> background;
  Color green;
  Color red;
  Ref<Label> text;
  int numOrderSequence = 0;
  Ref<UIOptionOrderSequence> option;
  Ref<Object> referenceSlot;
  bool dragging = false;
  bool started = false;
  std::function<void()> onDrag;
  std::function<void()> onRelease;
  Ref<AudioSource> audioSource;
  bool enableDrag = true;

  void Start() override;
  void FixedUpdate() override;
  void SetNormal();
  void SetCorrect();
  void SetIncorrect();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

/// A card that springs back to where it started; nothing of the story uses it.
class UICardOrderDrag final : public PhysicsStepped,
                              public PointerDownHandler,
                              public PointerUpHandler,
                              public DragHandler {
 public:
  Ref<UICardOrderSequence> card;
  bool dragging = false;
  Vec3 origin{1, 1, 1};
  bool started = false;
  std::function<void()> onDrag;
  std::function<void()> onRelease;

  void FixedUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace brinko

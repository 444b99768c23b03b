#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

/// The tints of a control's graphic.
struct ControlColors {
  Color normal = kWhite;
  Color pressed{0.88f, 0.88f, 0.88f, 1};
  /// For the control's own switch only: a board that its group locks keeps its look.
  Color disabled{0.85f, 0.85f, 0.85f, 0.6f};
};

/// The base of controls. One at a time is selected: the last one pressed, until a press elsewhere.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  /// What `colors` tint; when absent, the graphic of the same object.
  Ref<Graphic> targetGraphic;
  ControlColors colors;

  /// Live, with its own switch and those of its canvas groups on.
  bool IsInteractable() const;
  bool IsPressed() const { return *pressed; }

  static Ref<Selectable> Selected();
  static void ClearSelection();
  void Select();
  bool IsSelected() const { return Selected().Get() == this; }

  /// Called before each frame that is drawn.
  void ApplyTint();

  // An override of any of these three calls it too.
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override;

 protected:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

 private:
  Uncopied<bool> pressed;
};

}  // namespace brinko

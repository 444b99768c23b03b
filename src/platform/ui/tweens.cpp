/*
 * Builds tweens that change one field of a UI component, all through one helper that reads and
 * writes the field by reference.
 */
#include "platform/ui/tweens.h"

namespace brinko::Ui {
namespace {

/// `field` gives a reference into the component, which may be removed before its object is.
template <class T, class Field, class Value>
Tween Change(Ref<T> component, Field field, Value to, float seconds) {
  // Once the component is gone, this gives the target and the setter below does nothing. The
  // component must still be there when the tween is made, as its object is read then.
  const auto get = [=] { return component ? field(*component) : to; };
  return Tween::To(component->object, get, to, seconds, [=](Value value) {
    if (component) field(*component) = value;
  });
}

}  // namespace

Tween FadeGroup(Ref<CanvasGroup> group, float alpha, float seconds) {
  return Change(group, [](CanvasGroup& each) -> float& { return each.alpha; }, alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
  return Change(graphic, [](Graphic& each) -> float& { return each.color.a; }, alpha, seconds);
}

Tween FadeTint(Ref<Graphic> graphic, float alpha, float seconds) {
  return Change(graphic, [](Graphic& each) -> float& { return each.tint.a; }, alpha, seconds);
}

Tween Recolor(Ref<Graphic> graphic, Color color, float seconds) {
  // Without `-> Color&` the lambda would return a copy, and the component would keep its colour.
  return Change(graphic, [](Graphic& each) -> Color& { return each.color; }, color, seconds);
}

}  // namespace brinko::Ui

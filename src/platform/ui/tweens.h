#pragma once

#include "platform/scene/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

// Each tween belongs to the object of the component that it changes.
namespace brinko::Ui {

Tween FadeGroup(Ref<CanvasGroup> group, float alpha, float seconds);
/// Changes the alpha of the graphic's colour.
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
/// Changes the alpha of the graphic's tint, and leaves its colour alone.
Tween FadeTint(Ref<Graphic> graphic, float alpha, float seconds);
Tween Recolor(Ref<Graphic> graphic, Color color, float seconds);

}  // namespace brinko::Ui

#pragma once

// All that a scene's builder needs to have the app's look, with the platform's types that the
// builders give. The scene "Sampler" shows it. A game includes only the parts that it uses.

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

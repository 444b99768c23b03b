#pragma once

// All that a scene's builder needs to have the app's look. The scene "Sampler" shows it.

#include "platform/ui/canvas.h"
#include "theme/art.h"
#include "theme/controls.h"
#include "theme/layouts.h"
#include "theme/palette.h"
#include "theme/place.h"
#include "theme/surfaces.h"
#include "theme/view_3d.h"

#pragma once

// What any scene may ask of the app's shared interface, all in the namespace `UIViewsController`.

#include "shell/companion_lines.h"
#include "shell/hand_hint.h"
#include "shell/message_bar.h"
#include "shell/palettes.h"
#include "shell/shared_windows.h"
#include "shell/view_helpers.h"

#pragma once

#include "platform/scene/object.h"

namespace brinko::kit {

/// An inactive holder under `owner`, made once, for copies of what only a later moment of a game
/// shows, as the wave of a touch or the things that a right answer lays out: a copy put there as
/// the first board is dealt is decoded and sent to the GPU with that board, so that the moment
/// that shows the thing pays for neither. Nothing under it wakes or draws.
Object& HeldReady(Object& owner);

}  // namespace brinko::kit

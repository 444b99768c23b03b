#pragma once

#include <vector>

#include "platform/base/asset.h"
#include "platform/scene/object.h"

namespace brinko {
class Sprite;
class Texture;
}  // namespace brinko

namespace brinko::kit {

/// An inactive holder under `owner`, made once, for copies of what only a later moment of a game
/// shows, as the wave of a touch or the things that a right answer lays out: a copy put there as
/// the first board is dealt is decoded and sent to the GPU with that board, so that the moment
/// that shows the thing pays for neither. Nothing under it wakes or draws.
Object& HeldReady(Object& owner);

/// Holds `pictures` under `HeldReady(owner)`, in place of those that `owner` held so before, and
/// asks for those that the GPU does not hold yet: the pictures that a later moment of the board
/// being dealt shows, as one that takes another's place once answered, and those that later boards
/// show, known as this one is dealt. Held in `Deal` or `Prepare`, or in the `MakeReady` of a game
/// that deals its own first board, they go to the GPU with the board: the first behind the loader,
/// a later one before it shows. Held while a board plays, they go in the frames to come, before the
/// next board dealt hidden shows. What is no longer held is let go.
void HoldPictures(Object& owner, const std::vector<Asset<Texture>>& pictures);
void HoldPictures(Object& owner, const std::vector<Asset<Sprite>>& pictures);

}  // namespace brinko::kit

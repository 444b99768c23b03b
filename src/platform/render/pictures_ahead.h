#pragma once

#include <vector>

#include "platform/render/texture.h"

namespace brinko::PicturesAhead {

/// How a scene shows a picture, which decides the copy that the GPU is given.
enum class Use {
  /// Blended over what lies behind it: the 2D lists and see-through materials.
  Picture,
  /// A camera's background, or an opaque material.
  Background,
};

/// Pictures made ready before the first frame of a board that shows them: decoded ahead on the
/// work queue, and sent to the GPU with their levels in the frame that builds the board's scene,
/// once it is built, so that none of its frames waits on a decode or pays for a first upload.
/// Nothing is sent before anything has been drawn.

/// For the scenes of an activity, built from now on: these are kept, and sent as Pictures (unless a
/// scene asks for one with another use) when the next scene is built; what their builds ask for is
/// sent too. Those kept before are let go with the rest of what the scene before left.
void ForBoards(std::vector<Asset<Texture>> textures);
/// For other scenes, built from now on, which send what they show when they first draw it, and
/// may not show all that they hold; what was kept is let go as above.
void LetGo();
/// Whether the scenes built from now on are an activity's.
bool ForBoardsNow();
/// For a scene being built, or a later round of the scene that plays: what the scene has not sent
/// by the end of a frame goes then, one picture a frame, once decoded.
void Send(Asset<Texture> texture, Use use);

/// Sends at once all that was asked for, as the building of a scene does once it is built: for a
/// slot of `Scenes::Loaded` that asks for more, and for tests.
void SendNow();

}  // namespace brinko::PicturesAhead

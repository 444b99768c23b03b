#pragma once

#include "platform/render/texture.h"
#include "platform/scene/object.h"

/// What a board shows, made ready before its first frame: the frame that builds an activity's
/// scene, once the first board is dealt, sends all that the scene holds to the GPU and builds the
/// programs that draw it; what only a later round shows is asked for a round ahead, and goes in the
/// frames to come, a little a frame. Nothing is sent before anything has been drawn.
namespace brinko::Ahead {

/// How a scene shows a picture, which decides the copy that the GPU is given.
enum class Use {
  /// Blended over what lies behind it: the 2D lists and see-through materials.
  Picture,
  /// A camera's background, or an opaque material.
  Background,
};

/// The scenes built from now on are an activity's, whose first frames only draw.
void ForBoards();
/// The scenes built from now on send what they show when they first draw it, and may not show all
/// that they hold; what was asked for and not sent yet is let go.
void LetGo();
/// Whether the scenes built from now on are an activity's.
bool ForBoardsNow();

/// For a later round of the scene that plays, in one queue, in the order asked: the meshes and
/// pictures of an object and its children, shown or not, or a picture, decoded ahead first.
/// Nothing happens for a scene that is not an activity's.
void Send(Object& object);
void Send(Asset<Texture> texture, Use use = Use::Picture);

/// For a board dealt hidden, in the same queue: a picture that the GPU does not hold yet, and the
/// meshes and sprites of an object and its children, shown or not, that it does not hold yet.
void SendIfNew(const Asset<Texture>& texture);
void SendWhatIsNew(Object& object);
/// Whether something asked for is still to be sent: a board that waits until it is not shows
/// nothing that its first frames pay for.
bool Sending();

/// Sends at once all that was asked for, and draws all that the scene holds aside, what is hidden
/// too, so that its pictures, meshes, glyphs and programs are ready for its first frames. Called
/// in the frame that builds an activity's scene, once its first board is dealt, and by tests.
void MakeReadyNow();
/// Sends at once all that was asked for, as what a board asks for once drawn aside: false where
/// nothing has been drawn yet, and nothing was sent.
bool SendNow();

}  // namespace brinko::Ahead

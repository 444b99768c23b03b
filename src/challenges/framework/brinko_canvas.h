#pragma once

namespace brinko {

class Object;

namespace BrinkoCanvas {

/// The canvas of the first object is drawn through the camera of the second.
void SetRenderCameraToCanvas(Object& canvas, Object& camera);
/// Brings each child of the canvas slightly forward.
void MoveChildsOfCanvasInZ(Object& canvas);

}  // namespace BrinkoCanvas
}  // namespace brinko

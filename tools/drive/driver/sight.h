#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace brinko {
class Image;
}

// What a child could see and touch. Pixels count from the screen's bottom left corner.
namespace brinko::drive {

/// Where a UI element or a 3D object lies on the screen, when anything of it is drawn there. A 3D
/// object in a view inside the UI is found too.
std::optional<Rect> SeenRect(Object& object);

/// How many pixels of the screen's two outermost columns on each side the object paints: those
/// that change when it is hidden, on pictures of the screen painted afresh. A 3D object's meshes
/// stay, as depth alone, so that its view paints all else as it does with them. A 3D figure's
/// `SeenRect` holds its bounds, which are often far wider than what it paints.
size_t PaintedAtTheSides(Object& object);

/// The pixels that an object paints in the two outermost rows or columns along each edge of a
/// frame (in screen pixels, the screen itself by default), as `PaintedAtTheSides` counts them.
struct EdgePixels {
  size_t left = 0;
  size_t right = 0;
  size_t bottom = 0;
  size_t top = 0;
};
EdgePixels PaintedAtTheEdges(Object& object, std::optional<Rect> frame = std::nullopt);

/// Where a 3D object's bounds lie on the screen, in full, as the camera that shows it projects
/// them, even where they run past its picture; and that picture's area, within the screen.
struct Projected {
  Rect whole;
  Rect picture;
};
std::optional<Projected> ProjectedRect(Object& object);

/// Where each mesh that an object draws lies on the screen, as the bounds of each of its live
/// renderers project there, cut to the screen: far closer to its shape than its `SeenRect`.
std::vector<Rect> MeshBoxes(Object& object);

/// How many pixels of an area (in screen pixels) an object, UI or 3D, paints: those that change
/// when it is hidden, as `PaintedOver` hides it. How large a 3D figure looks, whatever its shape.
size_t PaintedIn(Object& object, const Rect& area);

/// How many pixels of an area (in screen pixels) an object, UI or 3D, paints over what another
/// paints there: those that change when the first is hidden and change again when the second is
/// hidden too. Either is hidden by turning off what it draws, so its tasks go on, on pictures of
/// the screen painted afresh; each is counted with its meshes kept as depth alone, as
/// `PaintedAtTheSides` counts.
size_t PaintedOver(Object& over, Object& under, const Rect& area);

/// How many pixels an object paints past the rounded corners of the panel that holds it: those
/// of the panel's rectangle, outside its rounded shape, that change when the object is hidden.
size_t PaintedPastCorners(Object& object, const Image& panel);

/// The pixel nearest its middle at which a touch reaches the object, or a control that holds it.
/// Empty when it is off the screen, invisible or covered.
std::optional<Vec2> TouchPoint(Object& object);
/// Why `TouchPoint` is empty.
std::string WhyUntouchable(Object& object);

/// Touchable, and not locked by its own switch or a canvas group.
bool IsReady(Ref<Object> object);

/// The text of the object's label, without tags; empty when it has none.
std::string TextOf(const Object& object);

/// In tree order.
std::vector<Ref<Object>> SeenObjects();
/// The seen objects of that name, that text, or that end of a path such as "Window/ButtonClose".
std::vector<Ref<Object>> FindSeen(std::string_view nameOrText);

class Driver;

/// What the hint's hand did over a watch: how many looks saw it, and how many saw it over the
/// rectangle to keep clear.
struct HandWatch {
  int seen = 0;
  int covering = 0;
};
/// Runs `frames` frames, looking at the hint's hand every fifth.
HandWatch WatchHintHand(Driver& driver, const Rect& keepClear, int frames = 150);

}  // namespace brinko::drive

#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/processor_painter.h"
#include "platform/render/render_queue.h"

namespace brinko::gl {

/// What the camera is about to draw; nothing when its viewport is empty, or it is covered.
RenderQueue CollectCamera(Camera& camera);
RenderQueue CollectOverlay();
/// All that decides the pixels that these cameras, which draw on the screen, and then the overlay
/// paint: equal keys paint the same picture.
std::string ScreenKey(std::span<const RenderQueue> cameras, const RenderQueue& overlay);

/// A part of what the screen shows: where, and a key of all that decides its pixels there.
struct Piece {
  size_t key = 0;
  PixelRect area;
  /// Of a command of the overlay that shows a view's picture on an upright rectangle: the picture
  /// as it was, the key of all the rest, and where its pixels fall, from its bottom left corner.
  struct Picture {
    const Texture* texture = nullptr;
    uint64_t stamp = 0;
    size_t steadyKey = 0;
    Vec2 origin{0};
    Vec2 scale{1};
  };
  std::optional<Picture> picture;
  /// Whether the processor paints it as GL would, to a level or two (see `PaintOnProcessor`).
  bool onProcessor = false;
  /// Of a command of a list: its colour is partly see-through, so that what lies under it shows.
  bool seeThrough = false;
  /// Of a command of the overlay that shows a picture otherwise than as it is, tinted as text is or
  /// greyed: the processor works out each of its pixels on its own, some times slower than those
  /// that it copies, blends or fills.
  bool eachPixelWorkedOut = false;
  /// Of a command of the overlay that paints more than one rounded shape, as the buttons of a
  /// corner and the ring that grows around one do: each shape's key and area. Where only some
  /// shapes change, the rest of the command's area is as it was.
  struct Part {
    size_t key = 0;
    PixelRect area;
    /// Of a shape with a border, the pixels within its hole, which it leaves as they are.
    PixelRect hole;
  };
  std::vector<Part> parts;
  /// Of a command of the overlay, which paints after all the cameras have painted and smoothed
  /// their edges.
  bool onOverlay = false;
  /// Of a command of the overlay that paints an opaque colour over upright rectangles: the whole
  /// pixels of the largest, which it paints the same whatever lies beneath. Empty for others.
  PixelRect hides;
};
/// Where `now`, a piece in the place of `before`, paints otherwise, if only a part of the picture
/// that it shows changed, and that is known.
std::optional<PixelRect> PartChanged(const Piece& before, const Piece& now);
/// What these cameras, which draw on the screen, and then the overlay paint, piece by piece in
/// the order that they paint: each mesh, each command of a list, and each camera's own settings
/// over its whole viewport. A piece's area takes in what smoothing its edges and bloom reach.
/// `smoothed` gets, for each camera that has opaque meshes, the area whose edges are smoothed
/// together: what changes in it is smoothed as the whole would be only if all of it is drawn.
std::vector<Piece> ScreenPieces(std::span<const RenderQueue> cameras, const RenderQueue& overlay,
                                std::vector<PixelRect>& smoothed);

/// Paints `area` of the screen into `pixels` on the processor, as these cameras, which draw on the
/// screen, and then the overlay would on GL: where every piece that meets it is one that the
/// processor paints. False, and nothing painted, when the first camera's backdrop is not kept yet.
/// Where the first camera's backdrop changes all over (see `BackdropChangesAllOver`), it paints
/// over it the `overlayLayer`, if given, in place of the overlay's lists: the overlay as the
/// processor painted it over clear pixels.
bool PaintOnProcessor(Device& device, std::span<const RenderQueue> cameras,
                      const OverlayOnProcessor& overlay, PixelRect area, const HeldPixels& pixels,
                      const HeldPixels* overlayLayer = nullptr);
/// Whether the first of these cameras, which draw on the screen, shows a backdrop that the
/// processor paints from its own pixels, as a camera's feed: one that changes all over from one
/// picture to the next, and is not kept.
bool BackdropChangesAllOver(Device& device, std::span<const RenderQueue> cameras);
/// The overlay as `PaintOnProcessor` paints it, for all the areas of a frame.
OverlayOnProcessor PlaceOverlayOnScreen(Device& device, const RenderQueue& overlay);

/// Draws what the camera sees into its own target, or else into that of the screen.
void DrawCamera(Device& device, Camera& camera);
/// The `first` camera to draw on the screen keeps what it paints before the smoothing of edges.
void DrawCamera(Device& device, Camera& camera, const RenderQueue& queue, bool first = false);
void DrawOverlay(Device& device, const RenderQueue& queue);
/// Keeps the camera's backdrop ahead of the frames that show it, if it draws on the screen and its
/// backdrop stays as it is; and its smoothed copy too if asked, where the camera sees meshes.
void KeepBackdrop(Device& device, const Camera& camera, bool smoothedToo);

/// Draws the meshes, texts and sprites of `object` and its children, shown or not, as `camera`
/// would, into a target of its own: so that what they are first drawn with on the screen is made
/// ready in this frame.
void DrawMeshesAside(Device& device, const Camera& camera, Object& object);
/// The same for a model such as most of those that a board shows, which it may make only later.
void DrawUsualModelAside(Device& device, const Camera& camera);

/// Draws all that the cameras that draw on the screen and the overlay would draw, what is
/// see-through too, into a target of one pixel: so that the pictures, glyphs, meshes and programs
/// of a board dealt hidden are made ready in this frame. For a board, also the pictures, masks and
/// sparks that most boards show only later; a scene over the camera, which shows none of them, is
/// spared their programs, a megabyte or more each in software GL.
void DrawSceneAside(Device& device, bool forBoard);

/// What stands for the screen, at the size of `Screen`.
const Target& ScreenTarget(Device& device);
/// Where the screen lies, holding no pixels: for the work that only finds where things fall on it,
/// which needs no GL target.
const Target& ScreenPlace();

}  // namespace brinko::gl

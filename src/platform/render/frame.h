#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/object.h"

/// Draws the world: every enabled camera, then the overlay. Nothing else in the platform needs a GL
/// context. These use the window's, or make one without a display on first use; they throw when the
/// system has no OpenGL ES 3.
namespace brinko::Frame {

/// Call it before the first GL context is made. Software GL shades on as many threads as the
/// machine has cores, so in a frame where the game thread and the decoding threads work too, some
/// of the shading waits for a core; this leaves them theirs. What the environment names stands.
void LeaveCoresToTheGame();

/// Who paints the frames. Software GL pays for every pixel on the processor's cores, so there
/// `Mixed`: the processor paints straight into the pixels that the screen is held in each part of
/// the screen where all that it shows is of a kind that it paints as GL would, and GL the rest,
/// whose pixels are then read back. A GPU composites for next to nothing, and a read-back would
/// stall each frame on it: there `GlAlone` draws everything and reads nothing back.
enum class Painter { Mixed, GlAlone };

struct PainterChoice {
  Painter painter = Painter::Mixed;
  /// As GL names itself.
  std::string renderer;
  /// Why that painter, in a few words for the log.
  std::string reason;
};

/// The painter for a GL that names itself `renderer`: `Mixed` for a software rasteriser, else
/// `GlAlone`; unless `wanted` is "processor" (for `Mixed`) or "gl", which force either way. Any
/// other wanted value is not heeded, and the reason says so.
PainterChoice ChoosePainter(std::string_view renderer, std::string_view wanted);

/// What the user's settings want of `ChoosePainter`, for a driver that misreports itself. The
/// environment's BRINKO_PAINTER stands above it. Call it before the first GL context is made.
void WantPainter(std::string_view wanted);

/// Whether the environment forces `GlAlone`, which a window can know before any context is made.
bool GlAloneForced();

/// The painter of this process, chosen once with the first GL context, in view of what it names
/// itself, what is wanted and whether the frames have pixels to paint into (a window shown by GL
/// has none); logged as it is chosen. Makes a context without a display when none is current.
const PainterChoice& Painting(bool pixelsAtHand = true);

/// A frame paints only where it differs from the last one drawn, which is still there elsewhere;
/// one that would paint the same picture paints nothing. These draw at the size of `Screen`, off
/// screen.

/// Draws, and waits until it is done.
void Draw();

/// Draws, and copies the picture into `area` of the window's framebuffer, with black around it.
/// False, and nothing copied, when the picture is the one that was shown last. A window that keeps
/// its picture from one frame to the next, and shows the last one drawn, is given only what
/// changed.
bool DrawToWindow(PixelRect area, bool windowKeepsPicture = false);

/// Makes a GL context of its own, with no window, unless one is current: false when the system
/// offers none of that kind. A window that shows the frames by copying their pixels calls it first.
bool MakeContextOfOwn();
/// Lets go of the context that `MakeContextOfOwn` made, and of all that it held, for a window
/// that will be drawn by a GL context of its own after all.
void LetGoOfContextOfOwn();

/// Draws, and gives the parts of the screen where the picture differs from the last one given, in
/// its pixels from the bottom left: all of it after `DrawAfresh`, and none when it is the same.
/// What it gives holds until the next call.
const std::vector<PixelRect>& DrawAndFindChanges();
/// Of the screen as last drawn: `part`'s pixels, opaque, in the order of `Texture::Pixels`, into
/// the room that `pixels` already has, or more. A window reads what changed a few rows at a time,
/// rather than taking a whole screen's memory for a frame that changed all of it.
void ReadDrawn(PixelRect part, std::vector<Pixel>& pixels);

/// The pixels that a window shows, as X shares them: rows from the top, `pitch` bytes apart, of 4
/// bytes a pixel in the order blue, green, red and one unused.
struct WindowPixels {
  uint8_t* rows = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  /// Where the screen lies in them, from their top left corner.
  PixelRect screen;
};
/// Draws, and writes into `window` the parts of the screen where the picture differs from the one
/// written last; gives those parts, in the window's pixels from its top left corner. After
/// `DrawAfresh` it writes the whole, with black around the screen, and gives all of the window;
/// none when the picture is the same, or when the screen does not fit the window. Parts where
/// all that the screen shows is of a kind that the processor paints as GL would, it paints
/// straight into the window's pixels.
const std::vector<PixelRect>& DrawIntoWindow(const WindowPixels& window);

/// How many frames this process has drawn.
uint64_t DrawnCount();

/// The next frame paints everything, even if it is the same as the last: after the window was
/// uncovered, or to check that what is kept is what would be drawn.
void DrawAfresh();

/// Something on the screen is likely to change soon, as when a finger comes down: GL's screen
/// target is kept for the frames to come, or, if it was let go of at rest, the next frame makes it
/// again, ahead of the frame that draws the change on GL, so that the two costs, each of some
/// milliseconds, fall on different frames.
void ExpectChange();

/// While one is held, GL's screen target is kept through frames that the processor paints alone,
/// as for a stretch at whose end something is sure to be drawn on GL: a game's way from one round
/// to the next, which may end in the level's overlay after seconds of its companion speaking.
class KeepingGl final {
 public:
  KeepingGl();
  ~KeepingGl();
  KeepingGl(const KeepingGl&) = delete;
  KeepingGl& operator=(const KeepingGl&) = delete;
};

/// Draws, and gives the picture. Call it at the end of a frame, when the layout is up to date.
Asset<Texture> Grab();

/// A picture of the screen as it is read, before the work that can be left to another thread.
struct Snapshot {
  int width = 0;
  int height = 0;
  /// In the order of `Texture::Pixels`, premultiplied: `StraightenAlpha` makes them `Grab`'s.
  std::vector<Pixel> pixels;
};
/// The picture of this frame, read when it is drawn, so that the reading is the drawing's work and
/// not the game's: ask before the frame is drawn, in an update or a task. A frame that is not drawn
/// is drawn for it at its end.
std::future<Snapshot> GrabWhenDrawn();

/// Forgets what that render texture holds and what was kept of it, but keeps its GL target: the
/// next camera that paints into it paints it whole, as into a new one. For a picture that passes
/// from one view to another.
void ForgetPicture(const Texture& target);

/// The pixels that a camera last drew into a render texture, as a new picture.
Asset<Texture> ReadBack(const Texture& target);

struct Stats {
  int drawCalls = 0;
  int triangles = 0;
  /// Of those, the ones lit in each of their pixels rather than at their corners, which software
  /// GL pays for in every pixel.
  int litInPixels = 0;
  /// Cameras whose target still held what they would have drawn, and so drew nothing.
  int viewsKept = 0;
  /// Cameras that put into their target a picture that they had drawn before and kept, in place of
  /// drawing it.
  int viewsShownAgain = 0;
  /// What the game thread paid for in the frame, up to now and its change of scene included, which
  /// a board should have made ready ahead of it: pictures, models and sounds that it decoded or
  /// waited for, pictures and meshes that it sent to the GPU for the first time, GL programs that
  /// it built, and spoken lines that it began.
  int decodes = 0;
  int firstUploads = 0;
  int programBuilds = 0;
  int voices = 0;
  /// GL targets that the frame's drawing made: each is memory that software GL gives and fills,
  /// and one that keeps a picture is drawn whole when it is made.
  int targetsMade = 0;
  /// Their pixels, all together: what the frame gave and cleared.
  int targetPixelsMade = 0;
  /// Whether the screen still held the picture of this frame, which was then not drawn at all.
  bool unchanged = false;
  /// Otherwise, how many parts of the screen were drawn again, one after the other, and how many
  /// pixels they hold.
  int areasDrawn = 0;
  int pixelsDrawn = 0;
  /// Of `pixelsDrawn`, those that the processor painted rather than GL: where all that they show
  /// is of a kind that it paints as GL would.
  int pixelsOnProcessor = 0;
  /// The pixels of the 3D views that painted their pictures again.
  int viewPixelsDrawn = 0;
  /// Parts whose stencil the smoothing of edges cleared for its marks, which software GL clears
  /// pixel by pixel: none where the camera's own clearing in the frame had cleared it.
  int stencilClears = 0;
  /// Times that the frame waited for GL to finish so as to read pixels back from it: none in a
  /// frame painted by `Painter::GlAlone`, unless a picture of it is asked for.
  int readBacks = 0;
};
/// Of the last frame drawn.
Stats LastStats();

/// Frees what only the scene that has gone needed; the next frame makes again what it needs.
void LetGoOfScene();

/// Frees all that is held in the current GL context. Call it before destroying that context.
void ReleaseContext();

}  // namespace brinko::Frame

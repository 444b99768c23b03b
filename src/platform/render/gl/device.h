#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/render/frame.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/target.h"

namespace brinko::gl {

/// Sources are premultiplied by alpha, so one that adds light simply has an alpha of zero.
enum class Blend { Off, Over };
enum class Depth { Off, Test, TestAndWrite };

/// What the passes of a frame share in the current GL context.
class Device final {
 public:
  enum class Scratch { Screen, Copy, GlowA, GlowB, Mask };

  /// Makes a context without a display when none is current.
  static Device& Get();
  /// Null until a frame has made one.
  static Device* IfMade();
  static void Release();
  /// Releases the device, and destroys the context that it made without a display, if it did.
  static void LetGoOfOwnContext();

  /// Starts a frame: the targets and kept pictures that it does not ask for count one more idle
  /// frame.
  void BeginFrame();
  /// Ends a frame. One that drew frees what has been idle for some frames; one that drew nothing,
  /// as on a screen at rest, counts for nothing, so that the next change finds what it drew with.
  void EndFrame(bool drew);
  /// Frees what the scene that has gone drew with: the scratch targets other than the screen's, the
  /// kept pictures, the programs that no scene of late drew with and the objects let go of since
  /// the last frame. Nothing when there is no device.
  static void LetGoOfScene();

  const Program& UseProgram(const ShaderSource& source,
                            std::initializer_list<ShaderOption> options = {},
                            std::string_view surface = {});
  /// How many programs have been made since the device was, which software GL pays dearly for
  /// when first drawing with.
  size_t ProgramsMade() const { return programsMade; }
  /// How many it holds now: those that a scene of late drew with.
  size_t ProgramsHeld() const { return programs.size(); }
  /// Builds each program anew when next used, as a device that has drawn nothing yet would: for a
  /// test of what a scene makes ready of its own, whatever the scenes before it drew.
  void ForgetPrograms() { programs.clear(); }
  /// Keeps its content while it is asked for in every frame.
  const Target& GetTarget(Scratch use, PixelRect size, int level = 0);
  /// Makes, ahead of the frame that first asks for it, the target that `GetTarget` gives: kept,
  /// however many frames go by without asking for it, until a later scene is let go of (one made
  /// in the frame that builds a scene is that scene's). So a view that shows only now and then, as
  /// the level overlay's companion does once a level, finds it made each time.
  void MakeTargetAhead(Scratch use, PixelRect size, int level = 0);
  /// Whether that is the target of one pixel that scenes are drawn into aside, to make ready what
  /// they will draw (`DrawSceneAside`).
  bool IsAside(const Target& target) const {
    const auto found = targets.find({Scratch::Screen, 1, 1, 0});
    return found != targets.end() && &found->second.target == &target;
  }
  /// Whether `GetTarget` would give one that it has kept, and not one made anew.
  bool HasTarget(Scratch use, PixelRect size, int level = 0) const {
    return targets.contains({use, size.width, size.height, level});
  }
  /// A target that holds a picture of `content`, drawn at `size`, from one frame to the next. The
  /// first time it is asked for there is none, since what was seen once may well change (a camera's
  /// feed); the second time `fresh` tells that it is still to be drawn. A content known to stay, as
  /// a picture from a file, is `lasting`: it is kept from the first time.
  const Target* Keep(uint64_t content, PixelRect size, bool& fresh, bool lasting = false);
  /// The target that `Keep` made and drew for that content, asked for in this frame too; null when
  /// none was made.
  const Target* KeptFor(uint64_t content, PixelRect size);
  /// Whether `Keep`, asked now, would give a target.
  bool WillKeep(uint64_t content, PixelRect size, bool lasting = false) const;
  /// Whether the picture, a camera's backdrop, changed in one of the last `kFramesStill` frames
  /// that asked, as a camera's feed does every other frame or so: GL keeps no copy of such a one,
  /// and the processor paints it from its own pixels. One never seen to change does not.
  bool ChangesOften(const Texture& picture);
  static constexpr int kFramesStill = 8;

  /// Also turns off the culling of faces.
  void SetState(Blend blend, Depth depth);
  void DrawIndexed(int firstIndex, int indexCount, int instanceCount = 1);
  /// Tells that GL has drawn all that it was given, as it has once pixels have been read back.
  void Finished() { unflushedTriangles = 0; }
  /// Before pixels are read back from GL, which waits for it to draw all that it was given.
  void ReadingBack() {
    Finished();
    ++stats.readBacks;
  }
  /// Covers the viewport with four corners that the vertex shader makes from their index.
  void Cover();

  Handle listArray{Handle::Kind::VertexArray};
  Handle listVertices{Handle::Kind::Buffer};
  Handle listIndices{Handle::Kind::Buffer};
  Handle instances{Handle::Kind::Buffer};
  Frame::Stats stats;
  /// Set while what the screen's target holds is known: unset, the next frame is drawn whole.
  std::optional<size_t> screenKey;
  /// Set for a frame whose views are all drawn, none kept from before.
  bool viewsAfresh = false;
  /// What the screen's first camera painted before the smoothing of its edges, kept from frame to
  /// frame, so that a frame that paints a part of the screen again smooths it as a frame drawn
  /// whole would. Valid once all of it has been painted and while every frame since has kept it.
  struct Unsmoothed {
    std::optional<Target> target;
    const void* camera = nullptr;
    bool valid = false;
  };
  Unsmoothed unsmoothed;
  /// A kept backdrop's pixels, for the processor to paint parts of the screen from frame after
  /// frame without reading them from GL each time: rows from the bottom, as `Target::ReadRows`
  /// gives them. Held once the same backdrop is asked for a second time, as a camera's feed is not,
  /// and each row read from GL the first time that a frame asks for it.
  struct HeldBackdrop {
    uint64_t content = 0;
    PixelRect size;
    /// Memory for all of its rows, of which only those read are written.
    std::unique_ptr<uint8_t[]> pixels;
    std::vector<uint8_t> rowsRead;
    uint64_t asked = 0;
  };
  HeldBackdrop heldBackdrop;

 private:
  /// Given to GL since it last drew all that it was given.
  int unflushedTriangles = 0;
  struct PooledTarget {
    Target target;
    int idleFrames = 0;
    /// Made ahead, in the frame of that count: kept while the scene lasts.
    bool ahead = false;
    uint64_t madeAt = 0;
  };

  struct Kept {
    std::optional<Target> target;
    int idleFrames = 0;
  };

  struct HeldProgram {
    HeldProgram(const ShaderSource& source, std::initializer_list<ShaderOption> options,
                std::string_view surface)
        : program(source, options, surface) {}

    Program program;
    /// Of `scenesGone`, when it was last drawn with.
    uint64_t lastScene = 0;
  };

  Handle emptyArray{Handle::Kind::VertexArray};
  std::map<std::tuple<const ShaderSource*, uint64_t, const char*>, HeldProgram> programs;
  size_t programsMade = 0;
  /// The scenes let go of since the device was made.
  uint64_t scenesGone = 0;
  std::map<std::tuple<Scratch, int, int, int>, PooledTarget> targets;
  std::map<std::tuple<uint64_t, int, int>, Kept> kept;
  /// Counted from the start, for `ChangesOften`.
  uint64_t framesBegun = 0;
  int targetsBefore = 0;
  int64_t targetPixelsBefore = 0;
};

}  // namespace brinko::gl

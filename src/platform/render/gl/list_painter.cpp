/*
 * Replays a draw list's commands in order, keeping a stack of clips that decides where each draw
 * lands. Vertices and indices are uploaded once; each command then draws a range of indices or
 * changes the stack. A mask is painted from ordinary draws into a target of its own, and later
 * draws are multiplied by its coverage until its clip is popped. The shader puts out premultiplied
 * colours, so coverage and masks can scale all four channels alike.
 */
#include "platform/render/gl/list_painter.h"

#include "platform/render/gl/attributes.h"
#include "platform/render/gl/passes.h"
#include "platform/render/gl/texture_store.h"

namespace brinko::gl {
namespace {

using Command = DrawList::Command;

// Coverage takes the signed distance to a rounded box, negative inside. With half size 50 by 20
// and radius 8, offset (50, 0) gives beyond (8, -12) and outside 8 - 8 = 0, which is half
// coverage. A positive shape.z is a ring's width, and the part further in is subtracted. Radii go
// from the corner at -x, +y over +x, +y and +x, -y to -x, -y. A mask gets alpha in every channel
// because MASKED reads back only red.
constexpr ShaderSource kShader{R"(
uniform mat4 worldToClip;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inBox;
layout(location = 4) in vec4 inRadii;
layout(location = 5) in vec2 inEdge;
out vec2 uv;
out vec4 tint;
out vec2 offset;
flat out vec4 radii;
flat out vec4 shape;

void main() {
  gl_Position = worldToClip * vec4(inPosition, 1.0);
  uv = inUv;
  tint = vec4(inColor.rgb * inColor.a, inColor.a);
  offset = inBox.xy;
  radii = inRadii;
  shape = vec4(inBox.zw, inEdge);
})",
                               R"(
uniform sampler2D picture;
uniform sampler2D mask;
in vec2 uv;
in vec4 tint;
in vec2 offset;
flat in vec4 radii;
flat in vec4 shape;
out vec4 result;

vec4 Surface(vec4 paint);

float Coverage() {
  vec2 pair = offset.y > 0.0 ? radii.xy : radii.wz;
  float radius = offset.x > 0.0 ? pair.y : pair.x;
  vec2 beyond = abs(offset) - shape.xy + radius;
  float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;

  // A pixel's width across the nearest edge, which holds for stretched and tilted shapes too.
  vec2 across = min(beyond.x, beyond.y) > 0.0 ? normalize(beyond)
                                              : beyond.x > beyond.y ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
  across *= step(0.0, offset) * 2.0 - 1.0;
  float pixel = length(vec2(dot(across, dFdx(offset)), dot(across, dFdy(offset))));

  float fade = max(max(shape.w, pixel), 1e-9);
  vec2 within = clamp(0.5 - vec2(outside, outside + shape.z) / fade, 0.0, 1.0);
  if (shape.w > pixel) within *= within * (3.0 - 2.0 * within);
  return shape.z > 0.0 ? within.x - within.y : within.x;
}

void main() {
  vec4 color = vec4(1.0);
#if TEXTURED
  color = texture(picture, uv);
#endif
#if GREY
  color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#elif SILHOUETTE
  color = color.aaaa;
#endif
  color *= tint;
#if SURFACE
  color = Surface(vec4(color.rgb / max(color.a, 1e-4), color.a));
  color.rgb *= color.a;
#endif
#if ROUNDED
  color *= Coverage();
#endif
#if MASKED
  color *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).r;
#endif
#if INTO_MASK
  color = color.aaaa;
#elif ADDITIVE
  color.a = 0.0;
#endif
  result = color;
})"};

class ListPainter final {
 public:
  // The first clip, the whole viewport on the view's target, is never popped, so clips.back() is
  // valid throughout.
  ListPainter(const View& view, const DrawList& list, Depth depth)
      : view(view),
        list(list),
        depth(depth),
        clips{{.scissor = view.viewport, .target = &view.target}} {}

  void Paint() {
    Device& device = view.device;
    // The vertex array comes first because it records the index buffer and attributes bound after
    // it.
    glBindVertexArray(device.listArray.Id());
    FillBuffer(GL_ARRAY_BUFFER, device.listVertices, list.Vertices(), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, device.listIndices, list.Indices(), GL_STREAM_DRAW);
    // The sizes follow the shader's inputs at locations 0 to 5, from position to edge.
    SetAttributes(0, {3, 2, 4, 4, 4, 2});
    // Run gets all remaining commands, not just one, because BeginMask looks ahead for its end.
    for (std::span rest = list.Commands(); !rest.empty(); rest = rest.subspan(1))
      Run(rest);
    // The last command may have left a mask's target bound.
    view.Bind();
  }

 private:
  struct Clip {
    PixelRect scissor;
    /// The coverage that what is drawn is multiplied by, if any.
    const Target* mask = nullptr;
    /// Where drawing goes: the view's target, or a mask that is being drawn.
    const Target* target = nullptr;
    // Copied with the clip, so a nested mask takes the next index and popping frees it: siblings
    // both use 0, a mask inside one uses 1.
    int masksInUse = 0;
  };

  void Run(std::span<const Command> rest) {
    const Command& command = rest.front();
    switch (command.kind) {
      case Command::Kind::Plain:
      case Command::Kind::Rounded:
        Draw(command);
        break;
      case Command::Kind::ClipRect:
        Narrow(Snapped(BoxAround(command.firstIndex, command.firstIndex + command.indexCount)));
        break;
      case Command::Kind::BeginMask:
        BeginMask(rest);
        break;
      case Command::Kind::EndMask:
        if (clips.size() < 2) break;
        // The finished mask turns from target into coverage, and drawing returns to where the clip
        // below draws, which is the outer mask if this one is nested. The clip itself stays until
        // PopClip.
        clips.back().mask = std::exchange(clips.back().target, clips[clips.size() - 2].target);
        break;
      case Command::Kind::PopClip:
        if (clips.size() > 1) clips.pop_back();
        break;
    }
  }

  // Pushes a copy of the top clip, so mask and target are inherited and the scissor can only
  // shrink. The reference holds only until the next push, which may move the clips.
  Clip& Narrow(PixelRect area) {
    Clip clip = clips.back();
    clip.scissor = clip.scissor.Intersection(area);
    return clips.emplace_back(clip);
  }

  void BeginMask(std::span<const Command> rest) {
    int open = 0;
    const auto end = std::ranges::find_if(rest, [&](const Command& command) {
      // For begin, draw, begin, end, end the count runs 1, 1, 2, 1, 0, so the search stops at the
      // matching end.
      open += (command.kind == Command::Kind::BeginMask) - (command.kind == Command::Kind::EndMask);
      return open == 0;
    });
    const int endIndex = end == rest.end() ? Count(list.Indices()) : end->firstIndex;
    // A mask is read only where the view's target is drawn, which may be kept to a part of it.
    Clip& clip = Narrow(view.Touched(BoxAround(rest.front().firstIndex, endIndex), 0)
                            .Intersection(DrawingWithin(view.target)));
    // Drawn aside, a mask makes the screen's own ahead, kept while the scene lasts: else each
    // frame that shows it after some frames without, as the level overlay's ring does once a
    // level, gives and clears a whole screen's memory for it.
    if (view.device.IsAside(view.target))
      view.device.MakeTargetAhead(Device::Scratch::Mask, ScreenPlace().Area(), clip.masksInUse);
    // It has the area of the view's target because the shader fetches mask texels at the same
    // pixel position. The clip keeps any outer mask while this one is drawn, so nested coverage
    // multiplies into it.
    clip.target =
        &view.device.GetTarget(Device::Scratch::Mask, view.target.Area(), clip.masksInUse++);
    // Enter binds the mask before it is cleared. If the scissor is empty, the draws inside are
    // skipped too, so nothing needs clearing.
    if (Enter(clip)) ClearColor(kClear);
  }

  Rect BoxAround(int firstIndex, int endIndex) const {
    std::vector<Vec3> points;
    for (int index = firstIndex; index < endIndex; ++index) {
      points.push_back(list.Vertices()[list.Indices()[index]].position);
    }
    return view.BoxAround(points);
  }

  /// False when the clip lets nothing through.
  bool Enter(const Clip& clip) {
    // Returns before bound changes, so the next visible clip still binds its target.
    if (clip.scissor.IsEmpty()) return false;
    if (std::exchange(bound, clip.target) != clip.target) {
      if (clip.target == &view.target) {
        view.Bind();
      } else {
        clip.target->Bind(view.viewport);
      }
    }
    SetScissor(clip.scissor);
    return true;
  }

  /// False when all that the command could paint lies where drawing is not allowed, whether into
  /// the view's target or into a mask that is read only there.
  bool Reaches(const Command& command) const {
    // Spares the box around the vertices when the whole viewport may be drawn.
    if (view.viewport.Intersection(DrawingWithin(view.target)) == view.viewport) return true;
    const Rect box = BoxAround(command.firstIndex, command.firstIndex + command.indexCount);
    return MayDrawWithin(view.target, view.Touched(box, kListMargin));
  }

  void Draw(const Command& command) {
    const Clip& clip = clips.back();
    // Reaches goes first, so a command that is skipped causes no change of target.
    if (!Reaches(command) || !Enter(clip)) return;
    const auto& [texture, mode, additive, effect] = command.paint;
    const bool intoMask = clip.target != &view.target;
    if (texture) TextureStore::Bind(*texture, 0, Alpha::Premultiplied);
    const Program& program =
        view.device.UseProgram(kShader,
                               {{"TEXTURED", static_cast<bool>(texture)},
                                {"GREY", mode == PaintMode::Grey},
                                {"SILHOUETTE", mode == PaintMode::Silhouette},
                                {"ROUNDED", command.kind == Command::Kind::Rounded},
                                {"MASKED", clip.mask != nullptr},
                                {"INTO_MASK", intoMask},
                                {"ADDITIVE", additive}},
                               effect ? effect->surface : "");
    program.Set("worldToClip", view.worldToClip);
    if (effect) program.SetProperties(*effect);
    if (clip.mask) {
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, clip.mask->ColorTexture());
      // Makes unit 0 active again, so that later binds do not land on the mask's unit.
      glActiveTexture(GL_TEXTURE0);
      program.SetUnit("mask", 1);
    }
    // Depth applies only on the view's target; a mask gathers coverage regardless of it.
    view.device.SetState(Blend::Over, intoMask ? Depth::Off : depth);
    view.device.DrawIndexed(command.firstIndex, command.indexCount);
  }

  const View& view;
  const DrawList& list;
  Depth depth;
  std::vector<Clip> clips;
  // What Enter last bound. It starts as the view's target, which relies on the caller having bound
  // the view.
  const Target* bound = &view.target;
};

}  // namespace

void PaintList(const View& view, const DrawList& list, Depth depth) {
  if (!list.IsEmpty()) ListPainter(view, list, depth).Paint();
}

}  // namespace brinko::gl

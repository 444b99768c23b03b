#include "platform/render/gl/screen_effects.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/texture_store.h"

namespace brinko::gl {
namespace {

constexpr std::string_view kCoverVertex = R"(
uniform vec4 uvRect;
out vec2 uv;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
  uv = uvRect.xy + corner * uvRect.zw;
})";

constexpr ShaderSource kSky{kCoverVertex, R"(
uniform mat4 clipToDirection;
uniform vec4 top, horizon, bottom;
in vec2 uv;
out vec4 result;

void main() {
  float height = normalize((clipToDirection * vec4(uv, 0.0, 1.0)).xyz).y;
  float level = 1.0 - abs(height);
  result = vec4(mix(height > 0.0 ? top.rgb : bottom.rgb, horizon.rgb, level * level), 1.0);
})"};

constexpr ShaderSource kPicture{kCoverVertex, R"(
uniform sampler2D picture;
uniform vec4 scale, bias;
in vec2 uv;
out vec4 result;

void main() {
  result = texture(picture, uv) * scale + bias;
})"};

constexpr std::string_view kLevel = R"(
uniform sampler2D picture;
uniform vec4 texel;

// Not luminance alone: toys of different colours are often equally bright.
float Level(vec4 color) {
  return dot(color, vec4(0.45, 0.4, 0.15, 0.5));
}
)";

/// Marks the pixels worth smoothing: two plain reads and their derivatives see enough of the
/// neighbours to leave flat areas out.
constexpr ShaderSource kFindEdges{kCoverVertex, R"(
out vec4 result;

void main() {
  ivec2 here = ivec2(gl_FragCoord.xy);
  float before = Level(texelFetch(picture, max(here - 1, 0), 0));
  float after = Level(texelFetch(picture, min(here + 1, ivec2(texel.zw) - 1), 0));
  if (max(abs(before - after), max(fwidth(before), fwidth(after))) < 0.05) discard;
  result = vec4(0.0);
})",
                                  kLevel};

/// Blurs along the edge that the four corners of a pixel reveal. It has no discard of its own, so
/// that the marks are tested before it runs: a software renderer then skips the blocks without.
/// It reads around the pixel's own centre, so that a pixel is smoothed alike whatever the area
/// that it is smoothed with.
constexpr ShaderSource kSmooth{kCoverVertex, R"(
out vec4 result;

vec4 Tap(vec2 offset) {
  return textureLod(picture, (gl_FragCoord.xy + offset) * texel.xy, 0.0);
}

void main() {
  vec4 corners = vec4(Level(Tap(vec2(-0.5, -0.5))), Level(Tap(vec2(0.5, -0.5))),
                      Level(Tap(vec2(-0.5, 0.5))), Level(Tap(vec2(0.5, 0.5))));
  vec2 along = vec2(corners.z + corners.w - corners.x - corners.y,
                    corners.x + corners.z - corners.y - corners.w);
  vec2 size = abs(along);
  vec2 reach = clamp(along / (min(size.x, size.y) + 0.01), -6.0, 6.0);
  vec4 narrow = (Tap(reach / 6.0) + Tap(reach / -6.0)) * 0.5;
  vec4 wide = narrow * 0.5 + (Tap(reach * 0.5) + Tap(reach * -0.5)) * 0.25;

  vec2 low = min(corners.xy, corners.zw), high = max(corners.xy, corners.zw);
  float level = Level(wide);
  result = level < min(low.x, low.y) || level > max(high.x, high.y) ? narrow : wide;
})",
                               kLevel};

constexpr ShaderSource kBlur{kCoverVertex, R"(
uniform sampler2D picture;
uniform vec4 stride;
in vec2 uv;
out vec4 result;

vec4 Pair(float distance) {
  return texture(picture, uv + stride.xy * distance) + texture(picture, uv - stride.xy * distance);
}

void main() {
  result = texture(picture, uv) * 0.18 + Pair(1.5) * 0.25 + Pair(3.5) * 0.12 + Pair(5.5) * 0.04;
})"};

constexpr ShaderSource kGrade{kCoverVertex, R"(
uniform sampler2D picture;
uniform vec4 overlay;
uniform float saturation;
out vec4 result;

void main() {
  vec4 color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
  vec3 grey = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
  result = vec4(mix(grey, color.rgb, saturation) * overlay.rgb, color.a);
})"};

constexpr Vec4 kWholeUv{0, 0, 1, 1};
constexpr int kGlowShrink = 6;

/// `part` of a target, in its texture coordinates.
Vec4 UvOf(PixelRect part, const Target& target) {
  const Vec2 size(target.Area().width, target.Area().height);
  return Vec4(part.x, part.y, part.width, part.height) / Vec4(size, size);
}

const Program& Begin(Device& device, const ShaderSource& shader, Vec4 uvRect,
                     Blend blend = Blend::Off) {
  device.SetState(blend, Depth::Off);
  const Program& program = device.UseProgram(shader);
  program.Set("uvRect", uvRect);
  return program;
}

/// Draws the bound texture, times `scale` plus `bias`.
void CoverWithPicture(Device& device, Vec4 uvRect, Vec4 scale, Vec4 bias,
                      Blend blend = Blend::Off) {
  const Program& program = Begin(device, kPicture, uvRect, blend);
  program.Set("scale", scale);
  program.Set("bias", bias);
  device.Cover();
}

/// What a kept backdrop's smoothed copy is kept as.
uint64_t SmoothedContent(uint64_t backdrop) {
  return backdrop ^ 0x9e3779b97f4a7c15u;
}

/// Binds a copy of `area` as the texture, since a target cannot be read while it is drawn into.
void ReadFromCopy(const View& view, PixelRect area) {
  const Target& copy = view.device.GetTarget(Device::Scratch::Copy, view.target.Area());
  view.target.CopyTo(copy, area.Intersection(copy.Area()));
  glBindTexture(GL_TEXTURE_2D, copy.ColorTexture());
}

void Blur(Device& device, const Target& from, const Target& to, Vec2 direction) {
  to.Bind(to.Area());
  glBindTexture(GL_TEXTURE_2D, from.ColorTexture());
  const Vec2 stride = direction / Vec2(to.Area().width, to.Area().height);
  Begin(device, kBlur, kWholeUv).Set("stride", Vec4(stride, 0, 0));
  device.Cover();
}

}  // namespace

void PaintSky(const View& view, const Mat4& clipToDirection, const SkyGradient& sky) {
  const Program& program = Begin(view.device, kSky, {-1, -1, 2, 2});
  program.Set("clipToDirection", clipToDirection);
  program.Set("top", sky.top);
  program.Set("horizon", sky.horizon);
  program.Set("bottom", sky.bottom);
  view.device.Cover();
}

KeptBackdrop PaintBackground(const View& view, const Texture& picture) {
  const Vec2 ratio = Vec2(view.viewport.width, view.viewport.height) / picture.Size();
  const Vec2 shown = ratio / std::max(ratio.x, ratio.y);
  const Vec4 uvRect(0.5f - shown * 0.5f, shown);
  TextureStore::Bind(picture, 0, Alpha::Straight);
  // In software, sampling a picture over the whole screen costs many times a plain copy of one, so
  // a backdrop that stays the same is drawn once at the viewport's size and copied from then on.
  const PixelRect size{0, 0, view.viewport.width, view.viewport.height};
  bool fresh = false;
  const uint64_t content = TextureStore::Content(picture, Alpha::Straight);
  // A picture that is given levels, or that is only drawn, is one that stays as it is (see
  // `Texture::mipmaps` and `Texture::onlyDrawn`).
  const bool lasting = picture.mipmaps || picture.onlyDrawn;
  // Nor is one that changes often, as a camera's feed does every other frame or so: kept, it would
  // be drawn twice for each picture.
  const Target* kept = content && !view.device.ChangesOften(picture)
                           ? view.device.Keep(content, size, fresh, lasting)
                           : nullptr;
  if (!kept) {
    CoverWithPicture(view.device, uvRect, {1, 1, 1, 0}, {0, 0, 0, 1});
    return {};
  }
  if (fresh) {
    // Making the target bound its own texture.
    TextureStore::Bind(picture, 0, Alpha::Straight);
    kept->Bind(size);
    CoverWithPicture(view.device, uvRect, {1, 1, 1, 0}, {0, 0, 0, 1});
    view.Bind();
  }
  kept->CopyTo(view.target, size, view.viewport);
  view.Bind();
  KeptBackdropPicture(view.device, content, size);
  return {kept, content};
}

const Target* KeptBackdropPicture(Device& device, uint64_t content, PixelRect size) {
  // Its smoothed copy, if it has one, lasts as long as it does: frames that smooth the whole view
  // leave it unused, and the next one that took it would have to smooth the whole view to make it
  // again, on top of its own work.
  device.KeptFor(SmoothedContent(content), size);
  return device.KeptFor(content, size);
}

namespace {

/// How far the smoothing of a pixel looks: the marks see a pixel's neighbours and their 2x2
/// block's, the blur reaches 3 pixels along an edge and its taps blend one more.
constexpr int kReach = 4;
/// The side of the squares that `SmoothEdges` works in where only some of an area has changed.
constexpr int kTile = 32;

PixelRect Widened(PixelRect area, int margin) {
  return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

/// Smooths the `parts` of `area` from the bound picture, as the whole of `area` would be: every
/// part is drawn with the area's own corners, and only cut by the scissor. The stencil of the parts
/// is cleared first, unless it is known to be clear.
void MarkAndSmooth(const View& view, PixelRect area, std::span<const PixelRect> parts,
                   bool stencilClear = false) {
  view.target.Bind(area);
  const Vec2 size(view.target.Area().width, view.target.Area().height);
  const Vec4 texel(1.0f / size, size);
  const auto coverEach = [&] {
    for (const PixelRect& part : parts) {
      SetScissor(part);
      view.device.Cover();
    }
  };
  // In software, a discard saves no work, while a stencil test ahead of the shader does: the edges
  // are marked by a cheap pass, and only those are smoothed.
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xff);
  glClearStencil(0);
  for (const PixelRect& part : stencilClear ? std::span<const PixelRect>() : parts) {
    SetScissor(part);
    glClear(GL_STENCIL_BUFFER_BIT);
    ++view.device.stats.stencilClears;
  }
  glStencilFunc(GL_ALWAYS, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(false, false, false, false);
  Begin(view.device, kFindEdges, UvOf(area, view.target)).Set("texel", texel);
  coverEach();
  glColorMask(true, true, true, true);
  glStencilFunc(GL_EQUAL, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  Begin(view.device, kSmooth, UvOf(area, view.target)).Set("texel", texel);
  coverEach();
  glDisable(GL_STENCIL_TEST);
  view.Bind();
}

/// The squares of `area`, in runs along its rows, that lie within reach of what was `drawn`, and
/// those that lie beyond it.
struct Tiles {
  std::vector<PixelRect> near;
  std::vector<PixelRect> far;
};

Tiles TilesNear(std::span<const PixelRect> drawn, PixelRect area) {
  const int columns = (area.width + kTile - 1) / kTile;
  const int rows = (area.height + kTile - 1) / kTile;
  std::vector<bool> near(static_cast<size_t>(columns * rows));
  for (const PixelRect& box : drawn) {
    const PixelRect reach = Widened(box, 2 * kReach).Intersection(area);
    if (reach.IsEmpty()) continue;
    const int right = (reach.x + reach.width - 1 - area.x) / kTile;
    const int top = (reach.y + reach.height - 1 - area.y) / kTile;
    for (int row = (reach.y - area.y) / kTile; row <= top; ++row)
      for (int column = (reach.x - area.x) / kTile; column <= right; ++column)
        near[static_cast<size_t>(row * columns + column)] = true;
  }
  Tiles found;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const bool isNear = near[static_cast<size_t>(row * columns + column)];
      std::vector<PixelRect>& tiles = isNear ? found.near : found.far;
      int end = column;
      while (end + 1 < columns && near[static_cast<size_t>(row * columns + end + 1)] == isNear)
        ++end;
      const PixelRect run = PixelRect{area.x + column * kTile, area.y + row * kTile,
                                      (end - column + 1) * kTile, kTile}
                                .Intersection(area);
      // A run just like one of the row below grows it.
      const auto below = std::ranges::find_if(tiles, [&](const PixelRect& tile) {
        return tile.x == run.x && tile.width == run.width && tile.y + tile.height == run.y;
      });
      if (below != tiles.end()) {
        below->height += run.height;
      } else {
        tiles.push_back(run);
      }
      column = end;
    }
  }
  return found;
}

}  // namespace

namespace {

/// Smooths the backdrop alone in the view's target, and copies the result into `smoothed`.
void SmoothBackdropInto(const View& view, KeptBackdrop backdrop, const Target& smoothed) {
  const PixelRect whole = view.target.Area();
  backdrop.picture->CopyTo(view.target, whole, whole);
  glBindTexture(GL_TEXTURE_2D, backdrop.picture->ColorTexture());
  MarkAndSmooth(view, whole, std::span(&whole, 1));
  view.target.CopyTo(smoothed, whole, whole);
}

}  // namespace

void KeepSmoothedBackdrop(const View& view, KeptBackdrop backdrop) {
  const PixelRect whole = view.target.Area();
  if (!backdrop.picture || view.viewport != whole) return;
  view.device.GetTarget(Device::Scratch::Copy, whole);
  bool fresh = false;
  const Target* smoothed = view.device.Keep(SmoothedContent(backdrop.content), whole, fresh, true);
  if (fresh) SmoothBackdropInto(view, backdrop, *smoothed);
  // The frames to come smooth squares of it near their models, which software GL prepares for on
  // the first such call of each scene, a few milliseconds: that call is made here, on one square.
  const PixelRect corner{whole.x, whole.y, 1, 1};
  SmoothEdges(view, whole, std::span(&corner, 1), backdrop);
}

void SmoothEdges(const View& view, PixelRect area, std::span<const PixelRect> drawn,
                 KeptBackdrop backdrop, const Target* unsmoothed, bool stencilClear) {
  if (area.IsEmpty()) return;
  const PixelRect whole = view.target.Area();
  const Tiles found = backdrop.picture && view.viewport == whole ? TilesNear(drawn, area) : Tiles{};
  const std::vector<PixelRect>& tiles = found.near;
  int64_t tiled = 0;
  for (const PixelRect& tile : tiles)
    tiled += int64_t{tile.width} * tile.height;
  // Where little of the area was drawn over, the rest is the backdrop's own smoothed picture. A
  // backdrop that is kept stays as it is, and so does that picture.
  bool fresh = false;
  const Target* smoothed =
      !tiles.empty() && tiled * 2 < int64_t{area.width} * area.height
          ? view.device.Keep(SmoothedContent(backdrop.content), whole, fresh, true)
          : nullptr;
  if (!smoothed) {
    if (unsmoothed) {
      glBindTexture(GL_TEXTURE_2D, unsmoothed->ColorTexture());
    } else {
      ReadFromCopy(view, Widened(area, kReach));
    }
    MarkAndSmooth(view, area, std::span(&area, 1), stencilClear);
    return;
  }
  // A frame that holds what it painted before smoothing reads from that, not from a copy.
  const Target& source =
      unsmoothed ? *unsmoothed : view.device.GetTarget(Device::Scratch::Copy, whole);
  if (fresh) {
    // Over the whole target, where only a part of the frame is drawn.
    const Unclipped anywhere;
    const Target& copy = view.device.GetTarget(Device::Scratch::Copy, whole);
    ReadFromCopy(view, whole);
    // Smoothed in place, and the frame put back.
    SmoothBackdropInto(view, backdrop, *smoothed);
    copy.CopyTo(view.target, whole, whole);
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
    view.Bind();
  } else if (!unsmoothed) {
    // Only the squares near what was drawn are read.
    for (const PixelRect& tile : tiles) {
      const PixelRect read = Widened(tile, kReach).Intersection(whole);
      view.target.CopyTo(source, read, read);
    }
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
  } else {
    glBindTexture(GL_TEXTURE_2D, unsmoothed->ColorTexture());
  }
  // The squares near what was drawn hold it as it is before smoothing, and keep it.
  for (const PixelRect& far : found.far)
    smoothed->CopyTo(view.target, far, far);
  // Smoothing the backdrop afresh left its marks all over the stencil.
  MarkAndSmooth(view, area, tiles, stencilClear && !fresh);
}

void ApplyBloom(const View& view, const Bloom& bloom) {
  if (bloom.threshold >= 1 || bloom.intensity <= 0) return;
  Device& device = view.device;
  const PixelRect small{0, 0, view.viewport.width / kGlowShrink + 1,
                        view.viewport.height / kGlowShrink + 1};
  const Target& glow = device.GetTarget(Device::Scratch::GlowA, small);
  const Target& spare = device.GetTarget(Device::Scratch::GlowB, small);

  glow.Bind(small);
  glBindTexture(GL_TEXTURE_2D, view.target.ColorTexture());
  CoverWithPicture(device, UvOf(view.viewport, view.target), Vec4(1), Vec4(-bloom.threshold));
  Blur(device, glow, spare, {1, 0});
  Blur(device, spare, glow, {0, 1});

  view.Bind();
  glBindTexture(GL_TEXTURE_2D, glow.ColorTexture());
  CoverWithPicture(device, kWholeUv, Vec4(Vec3(bloom.intensity), 0), Vec4(0), Blend::Over);
}

void ApplyColorGrade(const View& view, const ColorGrade& grade) {
  if (grade.overlayIntensity <= 0 && grade.saturation == 1) return;
  ReadFromCopy(view, view.viewport);
  view.Bind();
  const Program& program = Begin(view.device, kGrade, kWholeUv);
  program.Set("overlay", Lerp(kWhite, grade.overlayColor, grade.overlayIntensity));
  program.Set("saturation", grade.saturation);
  view.device.Cover();
}

}  // namespace brinko::gl

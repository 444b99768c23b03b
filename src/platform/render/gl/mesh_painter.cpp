#include "platform/render/gl/mesh_painter.h"

#include "platform/render/gl/attributes.h"
#include "platform/render/gl/mesh_store.h"
#include "platform/render/gl/target.h"
#include "platform/render/gl/texture_store.h"

namespace brinko::gl {
namespace {

using Item = RenderQueue::MeshItem;

constexpr std::string_view kLighting = R"(
uniform float gloss;
uniform vec4 ambientAbove, ambientBelow, halfway;
uniform vec4 sunDirections[2], sunColors[2], lampPlaces[2], lampColors[2];

// Light wraps a little way round the form, so that no side of a toy is harshly dark.
float Wrapped(float facing) {
  return max(facing * 0.8 + 0.2, 0.0);
}

vec3 LightOn(vec3 n, vec3 place) {
  vec3 light = mix(ambientBelow.rgb, ambientAbove.rgb, n.y * 0.5 + 0.5);
  for (int i = 0; i < SUNS; ++i) light += sunColors[i].rgb * Wrapped(dot(n, sunDirections[i].xyz));
  for (int i = 0; i < LAMPS; ++i) {
    vec3 way = lampPlaces[i].xyz - place;
    float reach = max(1.0 - length(way) / lampPlaces[i].w, 0.0);
    light += lampColors[i].rgb * reach * reach * Wrapped(dot(n, normalize(way)));
  }
  return light;
}

vec3 ShineOn(vec3 n) {
  float shine = max(dot(n, halfway.xyz), 0.0);
  for (int i = 0; i < 5; ++i) shine *= shine;
  return sunColors[0].rgb * shine * gloss;
}
)";

/// A software renderer shades a block of 16 pixels for even the smallest triangle. Where triangles
/// have fewer pixels than this, lighting their corners looks the same and costs far less.
constexpr float kSmallTriangleArea = 24;

/// From this many copies on, a mesh that is small on the screen is worth simplifying.
constexpr int kCrowd = 8;

constexpr ShaderSource kShader{R"(
uniform mat4 worldToClip;
uniform vec4 uvTransform;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec3 inBlendOffset;
layout(location = 5) in mat4x3 localToWorld;
layout(location = 9) in vec4 instanceColor;
layout(location = 10) in vec4 emissionAndWeight;
out vec2 uv;
out vec4 tint;
out vec3 normal;
out vec3 localPosition;
out vec3 worldPosition;
flat out vec3 emission;

void main() {
  localPosition = inPosition;
#if BLEND_SHAPE
  localPosition += inBlendOffset * emissionAndWeight.w;
#endif
  worldPosition = localToWorld * vec4(localPosition, 1.0);
  gl_Position = worldToClip * vec4(worldPosition, 1.0);

  // The cofactors turn normals rightly under any scale, zero included.
  vec3 x = localToWorld[0], y = localToWorld[1], z = localToWorld[2];
  vec3 turned = mat3(cross(y, z), cross(z, x), cross(x, y)) * inNormal;
  normal = normalize(dot(cross(x, y), z) < 0.0 ? -turned : turned);

  uv = inUv * uvTransform.xy + uvTransform.zw;
  tint = instanceColor;
#if VERTEX_COLORS
  tint *= inColor;
#endif
#if LIT_AT_CORNERS
  tint.rgb = tint.rgb * LightOn(normal, worldPosition) + ShineOn(normal);
#endif
  emission = emissionAndWeight.rgb;
})",
                               R"(
uniform sampler2D picture;
uniform float cutoff;
uniform vec4 fogPlane, fogColor;
in vec2 uv;
in vec4 tint;
in vec3 normal;
in vec3 localPosition;
in vec3 worldPosition;
flat in vec3 emission;
out vec4 result;

vec4 Surface(vec4 paint);

void main() {
  vec4 paint = tint;
#if TEXTURED
  vec4 texel = texture(picture, uv);
#if BLENDED || CUTOUT
  texel.rgb /= max(texel.a, 1e-4);
#endif
  paint *= texel;
#endif
#if SURFACE
  paint = Surface(paint);
#endif
#if CUTOUT
  if (paint.a < cutoff) discard;
#endif

  vec3 shine = vec3(0.0);
#if SUNS && !LIT_AT_CORNERS
  vec3 n = normalize(normal);
#if DOUBLE_SIDED
  if (!gl_FrontFacing) n = -n;
#endif
  paint.rgb *= LightOn(n, worldPosition);
  shine = ShineOn(n);
#endif
#if !GLASS
  paint.rgb += shine;
#endif
#if EMISSIVE
  paint.rgb += emission;
#endif
#if FOG
  float fog = clamp(dot(fogPlane, vec4(worldPosition, 1.0)), 0.0, 1.0);
  paint.rgb = mix(paint.rgb, ADDITIVE == 1 ? vec3(0.0) : fogColor.rgb, fog);
#endif

#if BLENDED
  float alpha = clamp(paint.a, 0.0, 1.0);
  result = vec4(min(paint.rgb, 1.0) * alpha + shine * float(GLASS), ADDITIVE == 1 ? 0.0 : alpha);
#else
  result = vec4(paint.rgb, 1.0);
#endif
})",
                               kLighting};

struct Instance {
  glm::mat4x3 localToWorld;
  Color color;
  Vec4 emissionAndWeight;
};

bool IsMirrored(const Item& item) {
  return glm::determinant(glm::mat3(item.localToWorld)) < 0;
}

bool CanShareCall(const Item& a, const Item& b) {
  const auto state = [](const Material& m) {
    return std::tie(m.texture, m.textureOffset, m.textureScale, m.lit, m.gloss, m.blend, m.cutoff,
                    m.doubleSided, m.depthTest, m.depthOnly);
  };
  if (a.mesh != b.mesh || a.submesh != b.submesh || IsMirrored(a) != IsMirrored(b)) return false;
  return a.material == b.material || (a.material->surface.empty() && b.material->surface.empty() &&
                                      state(*a.material) == state(*b.material));
}

bool IsBlended(const Material& material) {
  return material.blend != BlendMode::Opaque && material.blend != BlendMode::Cutout;
}

bool CanLightAtCorners(const View& view, const Item& item) {
  const Material& material = *item.material;
  if (!material.lit || material.doubleSided || IsBlended(material) || !material.surface.empty())
    return false;
  const Vec2 size = view.BoxAround(item.WorldCorners()).size;
  return size.x * size.y < kSmallTriangleArea * (item.mesh->Data().triangles.size() / 3);
}

/// Whether a triangle whose corners share one normal lights the same at its corners as at each of
/// its pixels: lamps light by distance, and a picture would take the shine under its colours.
bool LightsFlatAtCorners(const Lighting& lighting, const Material& material) {
  return material.lit && !material.doubleSided && !IsBlended(material) &&
         material.surface.empty() && !material.texture && !material.depthOnly &&
         lighting.LampCount() == 0;
}

void UseMaterial(const View& view, const Lighting& lighting, const Item& item, bool emissive,
                 bool litAtCorners) {
  const Material& material = *item.material;
  const MeshData& data = item.mesh->Data();
  BindTexture(material);
  const Program& program =
      view.device.UseProgram(kShader,
                             {{"TEXTURED", static_cast<bool>(material.texture)},
                              {"VERTEX_COLORS", !data.colors.empty()},
                              {"BLEND_SHAPE", !data.blendShape.empty()},
                              {"SUNS", material.lit ? lighting.SunCount() : 0},
                              {"LAMPS", material.lit ? lighting.LampCount() : 0},
                              {"LIT_AT_CORNERS", litAtCorners},
                              {"DOUBLE_SIDED", material.doubleSided},
                              {"EMISSIVE", emissive},
                              {"FOG", lighting.HasFog()},
                              {"CUTOUT", material.blend == BlendMode::Cutout},
                              {"BLENDED", IsBlended(material)},
                              {"GLASS", material.blend == BlendMode::Transparent},
                              {"ADDITIVE", material.blend == BlendMode::Additive}},
                             material.surface);
  program.Set("worldToClip", view.worldToClip);
  program.Set("uvTransform", Vec4(material.textureScale, material.textureOffset));
  program.Set("cutoff", material.cutoff);
  program.Set("gloss", material.gloss);
  lighting.Apply(program);
  if (!material.surface.empty()) program.SetProperties(material);

  const Depth depth =
      IsBlended(material) && !material.depthOnly ? Depth::Test : Depth::TestAndWrite;
  view.device.SetState(IsBlended(material) ? Blend::Over : Blend::Off,
                       material.depthTest ? depth : Depth::Off);
  if (!material.doubleSided) glEnable(GL_CULL_FACE);
  const bool viewMirrored = glm::determinant(view.worldToClip) < 0;
  glFrontFace(IsMirrored(item) == viewMirrored ? GL_CW : GL_CCW);
}

/// The diagonal of the largest copy, in pixels.
float LargestOnScreen(const View& view, std::span<const Item* const> run) {
  const float pixelsPerUnit =
      glm::length(Vec3(glm::transpose(view.worldToClip)[1])) * view.viewport.height / 2;
  float largest = 0;
  for (const Item* item : run) {
    const Bounds& bounds = item->mesh->GetBounds();
    const float distance = (view.worldToClip * (item->localToWorld * Vec4(bounds.Center(), 1))).w;
    const float size = glm::length(item->localToWorld * Vec4(bounds.Size(), 0));
    largest = std::max(largest, size * pixelsPerUnit / std::max(distance, 1e-6f));
  }
  return largest;
}

/// Whether the copy may paint a pixel of the part of the target that this frame paints now.
bool MayShowWithin(const View& view, const Item& item) {
  // A blend shape moves vertices beyond the mesh's own bounds.
  return MayDrawWithin(view.target, view.Touched(view.BoxAround(item.ReachedCorners()), 1));
}

/// How a copy is drawn: lit at its corners or in each pixel, and with the triangles of the size
/// that it is simplified for, or all of them.
struct Look {
  bool atCorners = false;
  int simplified = 0;

  bool operator==(const Look&) const = default;
};

/// Copies of one mesh in one state, drawn as one call for each run of them that looks alike.
void PaintRun(const View& view, const Lighting& lighting, std::span<const Item* const> run,
              Look look) {
  const Item& first = *run.front();
  // A frame that paints a few parts of the screen, one after the other, paints in each only the
  // copies that meet it, each as it would be painted with all of them.
  if (std::ranges::none_of(run, [&](const Item* item) { return MayShowWithin(view, *item); }))
    return;
  if (!MeshStore::Bind(*first.mesh)) return;
  std::vector<Instance> instances;
  bool emissive = false;
  for (const Item* item : run) {
    const Color glow = item->material->emission;
    emissive |= glow.WithAlpha(1) != kBlack;
    if (!MayShowWithin(view, *item)) continue;
    instances.push_back({glm::mat4x3(item->localToWorld),
                         item->material->color,
                         {glow.r, glow.g, glow.b, item->blendWeight}});
  }
  FillBuffer(GL_ARRAY_BUFFER, view.device.instances, instances, GL_STREAM_DRAW);
  SetAttributes(5, {3, 3, 3, 3, 4, 4}, 1);
  const bool litAtCorners = look.atCorners;
  const auto draw = [&](Submesh part, bool atCorners) {
    if (part.indexCount == 0) return;
    UseMaterial(view, lighting, first, emissive, atCorners);
    view.device.DrawIndexed(part.firstIndex, part.indexCount, Count(instances));
    if (first.material->lit && !atCorners)
      view.device.stats.litInPixels += part.indexCount / 3 * Count(instances);
  };

  std::optional<MeshStore::FlatFirst> sorted;
  if (first.material->depthOnly) glColorMask(false, false, false, false);
  if (look.simplified != 0) {
    draw(MeshStore::BindSimplified(*first.mesh, first.submesh, static_cast<float>(look.simplified)),
         litAtCorners);
  } else if (!litAtCorners && LightsFlatAtCorners(lighting, *first.material) &&
             (sorted = MeshStore::BindFlatFirst(*first.mesh, first.submesh))) {
    // Large flat faces, such as a block's, are lit at their corners and cost a plain fill.
    draw(sorted->flat, true);
    draw(sorted->curved, false);
  } else {
    draw(first.mesh->GetSubmesh(first.submesh), litAtCorners);
  }
  glColorMask(true, true, true, true);
}

/// Each copy looks as it would among any others, by its own size on the screen: so a frame that
/// paints again only what changed paints the copies that stayed as they were.
void PaintCopies(const View& view, const Lighting& lighting, std::span<const Item* const> copies) {
  const bool crowd = view.simplifies || Count(copies) >= kCrowd;
  const auto lookOf = [&](const Item* item) {
    return Look{CanLightAtCorners(view, *item),
                crowd ? MeshStore::SimplifiedSize(LargestOnScreen(view, std::span(&item, 1))) : 0};
  };
  while (!copies.empty()) {
    const Look look = lookOf(copies.front());
    size_t count = 1;
    while (count < copies.size() && lookOf(copies[count]) == look)
      ++count;
    PaintRun(view, lighting, copies.first(count), look);
    copies = copies.subspan(count);
  }
}

}  // namespace

void BindTexture(const Material& material) {
  if (!material.texture) return;
  const bool moved = material.textureOffset != Vec2(0) || material.textureScale != Vec2(1);
  const Alpha alpha = material.blend == BlendMode::Opaque ? Alpha::Straight : Alpha::Premultiplied;
  TextureStore::Bind(*material.texture, 0, alpha, moved);
}

void PaintMeshes(const View& view, const Lighting& lighting, std::span<const Item* const> items) {
  while (!items.empty()) {
    size_t count = 1;
    while (count < items.size() && CanShareCall(*items[0], *items[count]))
      ++count;
    PaintCopies(view, lighting, items.first(count));
    items = items.subspan(count);
  }
}

}  // namespace brinko::gl

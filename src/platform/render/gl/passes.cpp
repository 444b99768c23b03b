#include "platform/render/gl/passes.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <numbers>
#include <optional>

#include "platform/render/areas.h"
#include "platform/render/camera_effects.h"
#include "platform/render/drawable.h"
#include "platform/render/gl/list_painter.h"
#include "platform/render/gl/mesh_painter.h"
#include "platform/render/gl/screen_effects.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/gl/view_key.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/find.h"
#include "platform/scene/guarded.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"

namespace brinko::gl {
namespace {

using MeshItem = RenderQueue::MeshItem;

constexpr int kLastOpaqueQueue = 2500;

/// The live components that drawing asks for, in the order of the tree.
class Cast final : public Service {
 public:
  static const Cast& Get() {
    Cast& cast = World::Get<Cast>();
    if (std::exchange(cast.revision, Object::StructureRevision()) != Object::StructureRevision())
      cast.Gather();
    return cast;
  }

  const Environment& GetEnvironment() const { return environment ? *environment : defaults; }
  /// What lights what `camera` sees: the scene's lights and surroundings, or none of them and the
  /// surroundings that a scene has by default, for a camera lit alone.
  std::span<const Light* const> LightsFor(const Camera& camera) const {
    if (camera.litAlone) return {};
    return lights;
  }
  const Environment& EnvironmentFor(const Camera& camera) const {
    return camera.litAlone ? defaults : GetEnvironment();
  }

  std::vector<Ref<Drawable>> drawables;
  std::vector<const Light*> lights;

 private:
  void Gather() {
    drawables.clear();
    lights.clear();
    environment = nullptr;
    for (const Object* object : AllObjects()) {
      for (const auto& component : object->ComponentSpan()) {
        if (!component->IsLive()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()))
          drawables.emplace_back(drawable);
        if (auto* light = dynamic_cast<Light*>(component.get())) lights.push_back(light);
        if (!environment) environment = dynamic_cast<Environment*>(component.get());
      }
    }
  }

  std::optional<uint64_t> revision;
  const Environment* environment = nullptr;
  Environment defaults;
};

/// A mesh or a list, with what decides its turn.
struct Turn {
  int sortingOrder = 0;
  int queue = 0;
  float distance = 0;
  const MeshItem* mesh = nullptr;
  const RenderQueue::ListItem* list = nullptr;
};

struct Turns {
  std::vector<Turn> opaque;
  std::vector<Turn> blended;
  /// Where the opaque meshes are on the target, all together and each.
  PixelRect opaqueArea;
  std::vector<PixelRect> opaqueBoxes;
};

bool IsOutOfSight(const Mat4& worldToClip, std::span<const Vec3> corners) {
  glm::bvec3 allBelow(true);
  glm::bvec3 allAbove(true);
  for (Vec3 corner : corners) {
    const Vec4 clip = worldToClip * Vec4(corner, 1);
    allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
    allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
  }
  return glm::any(allBelow || allAbove);
}

bool IsOutOfSight(const View& view, std::span<const Vec3> corners) {
  return IsOutOfSight(view.worldToClip, corners);
}

void SortBlended(std::vector<Turn>& turns) {
  std::ranges::stable_sort(turns, {}, [](const Turn& turn) {
    return std::tuple(turn.sortingOrder, turn.queue, -turn.distance);
  });
}

/// Brings the copies of each mesh together, the nearest first so that they hide the others early.
void SortOpaque(std::vector<Turn>& turns) {
  std::unordered_map<const Mesh*, size_t> ranks;
  for (const Turn& turn : turns)
    ranks.try_emplace(turn.mesh->mesh, ranks.size());
  std::ranges::stable_sort(turns, {}, [&](const Turn& turn) {
    const MeshItem& item = *turn.mesh;
    return std::tuple(turn.queue, !item.material->depthOnly, ranks[item.mesh], item.submesh,
                      turn.distance);
  });
}

/// The overlay's lists, in the order that they paint.
std::vector<Turn> OverlayTurns(const RenderQueue& overlay) {
  std::vector<Turn> turns;
  for (const auto& item : overlay.Lists())
    turns.push_back({item.order.sortingOrder, item.order.queue, 0, nullptr, &item});
  SortBlended(turns);
  return turns;
}

Turns TakeTurns(const View& view, const RenderQueue& queue) {
  const Object& eye = *queue.GetCamera()->object;
  const auto distanceOf = [origin = eye.Position(), forward = eye.Forward()](Vec3 point) {
    const float distance = glm::dot(point - origin, forward);
    return std::isnan(distance) ? 0 : distance;
  };
  Turns turns;
  for (const MeshItem& item : queue.Meshes()) {
    const auto corners = item.WorldCorners();
    if (IsOutOfSight(view, corners)) continue;
    const Turn turn{item.sortingOrder, item.material->Queue(),
                    distanceOf((corners.front() + corners.back()) * 0.5f), &item};
    if (turn.queue > kLastOpaqueQueue) {
      turns.blended.push_back(turn);
      continue;
    }
    turns.opaque.push_back(turn);
    // A blend shape moves vertices beyond the mesh's own bounds.
    turns.opaqueBoxes.push_back(view.Touched(view.BoxAround(item.ReachedCorners()), 1));
    turns.opaqueArea = turns.opaqueArea.Union(turns.opaqueBoxes.back());
  }
  for (const auto& item : queue.Lists()) {
    turns.blended.push_back({item.order.sortingOrder, item.order.queue,
                             distanceOf(item.order.position), nullptr, &item});
  }
  SortOpaque(turns.opaque);
  SortBlended(turns.blended);
  return turns;
}

void PaintTurns(const View& view, const Lighting& lighting, std::span<const Turn> turns) {
  std::vector<const MeshItem*> meshes;
  for (const Turn& turn : turns) {
    if (turn.mesh) {
      meshes.push_back(turn.mesh);
      continue;
    }
    PaintMeshes(view, lighting, std::exchange(meshes, {}));
    PaintList(view, turn.list->list, turn.list->order.depthTest ? Depth::Test : Depth::Off);
  }
  PaintMeshes(view, lighting, meshes);
}

KeptBackdrop Clear(const View& view, const Camera& camera, const Environment& environment) {
  if (camera.clear != Camera::Clear::Nothing) ClearDepth();
  if (camera.background) return PaintBackground(view, *camera.background);
  if (camera.clear == Camera::Clear::Sky && environment.sky) {
    PaintSky(view, glm::inverse(camera.Projection() * Mat4(glm::mat3(camera.WorldToView()))),
             *environment.sky);
  } else if (camera.clear == Camera::Clear::Sky || camera.clear == Camera::Clear::Color) {
    // The screen has nothing behind it to show through.
    ClearColor(camera.target ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
  }
  return {};
}

void Collect(RenderQueue& queue, void (Drawable::*draw)(RenderQueue&)) {
  const Camera* camera = queue.GetCamera();
  for (const Ref<Drawable>& drawable : Cast::Get().drawables) {
    if (camera && !camera->Sees(drawable->object->layer)) continue;
    Drawable& each = *drawable;
    Guarded(typeid(each), [&] { (each.*draw)(queue); });
  }
}

bool SeesMeshes(const Camera& camera) {
  return std::ranges::any_of(Cast::Get().drawables, [&](const Ref<Drawable>& drawable) {
    return camera.Sees(drawable->object->layer) && dynamic_cast<MeshRenderer*>(drawable.Get());
  });
}

}  // namespace

const Target& ScreenTarget(Device& device) {
  return device.GetTarget(Device::Scratch::Screen, ScreenPlace().Area());
}

const Target& ScreenPlace() {
  static std::optional<Target> place;
  const PixelRect area{0, 0, Screen::Width(), Screen::Height()};
  if (!place || place->Area() != area) place.emplace(area);
  return *place;
}

RenderQueue CollectCamera(Camera& camera) {
  Camera::beforeRender.Emit(camera);
  RenderQueue queue(&camera);
  if (!camera.covered && !Snapped(camera.PixelArea()).IsEmpty()) Collect(queue, &Drawable::Draw);
  // Many views, on stages of their own, would otherwise each be painted again whenever a thing on
  // another stage moved.
  if (camera.target) {
    const Mat4 worldToClip = camera.Projection() * camera.WorldToView();
    queue.LeaveOutMeshes(
        [&](const MeshItem& item) { return IsOutOfSight(worldToClip, item.WorldCorners()); });
  }
  return queue;
}

RenderQueue CollectOverlay() {
  RenderQueue queue(nullptr);
  Collect(queue, &Drawable::DrawOverlay);
  return queue;
}

std::string ScreenKey(std::span<const RenderQueue> cameras, const RenderQueue& overlay) {
  const Cast& cast = Cast::Get();
  std::string key = OverlayKey(overlay);
  for (const RenderQueue& queue : cameras)
    key += ViewKey(*queue.GetCamera(), queue, cast.LightsFor(*queue.GetCamera()),
                   cast.EnvironmentFor(*queue.GetCamera()));
  return key;
}

namespace {

/// Beyond a mesh's box: its edges' smoothing reads and writes a few pixels around it.
constexpr int kMeshMargin = 12;
/// Up to this many vertices, a mesh's box on the screen is taken around the vertices themselves.
constexpr size_t kMostVerticesBoxed = 1 << 15;

/// The box on the screen of what `item` draws. Its box in 3D, once turned and seen in perspective,
/// reaches well beyond it, as a turtle's rounded shell seen from above does by a fifth each way:
/// so where no blend shape moves its vertices, the box is taken around them.
Rect SeenBox(const View& view, const MeshItem& item) {
  const std::vector<Vec3>& vertices = item.mesh->Data().vertices;
  if ((item.blendWeight != 0 && !item.mesh->Data().blendShape.empty()) || vertices.empty() ||
      vertices.size() > kMostVerticesBoxed)
    return view.BoxAround(item.ReachedCorners());
  return view.BoxAround(vertices, item.localToWorld);
}

/// Whether the camera, the first to paint on the screen, keeps what it paints before smoothing: if
/// it paints all of the screen over a plain backdrop or one that is kept. Edges are then smoothed
/// from it where they changed, over all of a kept backdrop, and elsewhere within its meshes' box,
/// where a plain backdrop has no edges.
bool KeepsUnsmoothed(const Camera& camera, PixelRect viewport, const Target& target,
                     bool backdropKept) {
  return !camera.target && viewport == target.Area() && (!camera.background || backdropKept);
}

/// Whether the camera's backdrop is drawn from its kept copy in this frame.
bool KeepsBackdrop(const Device& device, const Camera& camera, PixelRect viewport) {
  if (!camera.background) return false;
  const uint64_t content = TextureStore::Content(*camera.background, Alpha::Straight);
  return content != 0 &&
         device.WillKeep(content, {0, 0, viewport.width, viewport.height},
                         camera.background->mipmaps || camera.background->onlyDrawn);
}

bool HoldsUnsmoothed(const Device& device, const Camera& camera, const Target& target) {
  const Device::Unsmoothed& kept = device.unsmoothed;
  return kept.valid && kept.camera == &camera && kept.target &&
         kept.target->Area() == target.Area();
}

/// Keeps the part of the view that this frame paints, as it is before smoothing, where the view
/// has opaque meshes; tells what is kept, if it is whole.
const Target* KeepUnsmoothed(const View& view, const Camera& camera, bool meshes) {
  Device::Unsmoothed& kept = view.device.unsmoothed;
  const PixelRect whole = view.target.Area();
  if (!meshes || !kept.target || kept.target->Area() != whole || kept.camera != &camera)
    kept.valid = false;
  if (!meshes) return nullptr;
  if (!kept.target || kept.target->Area() != whole)
    kept.target.emplace(whole.width, whole.height, Target::Kind::Color);
  kept.camera = &camera;
  const PixelRect part = DrawingWithin(view.target);
  view.target.CopyTo(*kept.target, part, part);
  view.Bind();
  kept.valid = kept.valid || part == whole;
  return kept.valid ? &*kept.target : nullptr;
}

size_t Hashed(const std::string& key) {
  return std::hash<std::string>{}(key);
}

/// Of a command of the overlay that paints a view's picture on an upright rectangle, as an image
/// does: where on the screen the picture's pixels fall, so that a change to a part of the picture
/// repaints only that part.
std::optional<Piece::Picture> PictureOnScreen(const RenderQueue::ListItem& item,
                                              const DrawList::Command& command) {
  const Texture* picture = command.paint.texture.Get();
  if (!picture || picture->GetFormat() != Texture::Format::RenderTarget) return std::nullopt;
  const auto& vertices = item.list.Vertices();
  const auto indices =
      std::span(item.list.Indices()).subspan(command.firstIndex, command.indexCount);
  if (indices.empty()) return std::nullopt;
  Vec2 low(vertices[indices.front()].position), high = low;
  for (const uint32_t index : indices) {
    low = glm::min(low, Vec2(vertices[index].position));
    high = glm::max(high, Vec2(vertices[index].position));
  }
  // Each corner of the rectangle takes the same corner of the picture, whatever order they come in.
  std::optional<Vec2> uvLow, uvHigh;
  for (const uint32_t index : indices) {
    const DrawList::Vertex& vertex = vertices[index];
    const Vec2 at(vertex.position);
    if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y)) return std::nullopt;
    const Vec2 lowUv(at.x == low.x ? vertex.uv.x : NAN, at.y == low.y ? vertex.uv.y : NAN);
    const Vec2 highUv(at.x == high.x ? vertex.uv.x : NAN, at.y == high.y ? vertex.uv.y : NAN);
    for (const auto& [seen, uv] : {std::pair(&uvLow, lowUv), std::pair(&uvHigh, highUv)}) {
      Vec2 known = seen->value_or(Vec2(NAN));
      for (int axis = 0; axis < 2; ++axis) {
        if (std::isnan(uv[axis])) continue;
        if (!std::isnan(known[axis]) && known[axis] != uv[axis]) return std::nullopt;
        known[axis] = uv[axis];
      }
      *seen = known;
    }
  }
  const Vec2 pixels(picture->Width(), picture->Height());
  const Vec2 span = (*uvHigh - *uvLow) * pixels;
  if (glm::any(glm::isnan(span)) || span.x == 0 || span.y == 0 || high.x <= low.x ||
      high.y <= low.y)
    return std::nullopt;
  const Vec2 scale = (high - low) / span;
  return Piece::Picture{picture, picture->Stamp(), HashedCommandKey(item, command, false),
                        low - *uvLow * pixels * scale, scale};
}

/// Of a command of rounded shapes in one colour, each shape, where it holds more than one, as the
/// panels and rings of a corner of buttons do: the triangles of a shape take only corners of its
/// own, added after those of the shape before.
/// The pixels that lie wholly within a box of the overlay's.
PixelRect WholePixelsWithin(const Rect& box) {
  const Vec2 low = glm::ceil(box.min);
  const Vec2 high = glm::floor(box.Max());
  if (!(high.x > low.x && high.y > low.y)) return {};
  return {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
          static_cast<int>(high.y - low.y)};
}

/// Of one rounded shape with a border, as a ring: the pixels wholly within its hole, where it
/// covers nothing, with a pixel to spare. None for a shape without a border, or one that does not
/// stand upright on the screen.
PixelRect HoleOf(const View& view, std::span<const DrawList::Vertex> shape) {
  if (shape.empty()) return {};
  const DrawList::Vertex& first = shape.front();
  const float border = first.edge.x;
  if (!(border > 0)) return {};
  const auto onScreen = [&](const DrawList::Vertex& vertex) {
    return view.BoxAround(std::span(&vertex.position, 1)).min;
  };
  const auto offset = [](const DrawList::Vertex& vertex) { return Vec2(vertex.box); };
  const auto far = std::ranges::find_if(shape, [&](const DrawList::Vertex& vertex) {
    return offset(vertex).x != offset(first).x && offset(vertex).y != offset(first).y;
  });
  if (far == shape.end()) return {};
  // Each of its offsets from its centre goes to the screen along its own axis, or it is turned.
  const Vec2 scale = (onScreen(*far) - onScreen(first)) / (offset(*far) - offset(first));
  const Vec2 centre = onScreen(first) - scale * offset(first);
  if (!(std::abs(scale.x) > 0 && std::abs(scale.y) > 0)) return {};
  for (const DrawList::Vertex& vertex : shape) {
    if (Vec2(vertex.box.z, vertex.box.w) != Vec2(first.box.z, first.box.w) ||
        vertex.radii != first.radii || vertex.edge != first.edge ||
        !(glm::length(centre + scale * offset(vertex) - onScreen(vertex)) < 0.01f))
      return {};
  }
  // Deeper within than the border and half its fade, where both edges cover all and so the border
  // none, with a pixel to spare; a rounded box there, of corners as round as its roundest.
  const float pixel = 1 / std::min(std::abs(scale.x), std::abs(scale.y));
  const float depth = border + 0.5f * std::max(first.edge.y, 2 * pixel) + pixel;
  const float roundest = std::max(
      std::max({first.radii.x, first.radii.y, first.radii.z, first.radii.w}) - depth, 0.0f);
  // The upright box whose corners meet its corners' arcs halfway round, which lies within it.
  const Vec2 half =
      Vec2(first.box.z, first.box.w) - depth - roundest * (1 - std::numbers::sqrt2_v<float> / 2);
  if (!(half.x > 0 && half.y > 0)) return {};
  const Vec2 reach = glm::abs(scale) * half;
  return WholePixelsWithin({centre - reach, reach * 2.0f});
}

std::vector<Piece::Part> PartsOf(const View& view, const RenderQueue::ListItem& item,
                                 const DrawList::Command& command) {
  std::vector<Piece::Part> parts;
  if (command.kind != DrawList::Command::Kind::Rounded || command.paint.texture ||
      command.paint.effect)
    return parts;
  const auto& vertices = item.list.Vertices();
  const auto& indices = item.list.Indices();
  const int end = command.firstIndex + command.indexCount;
  // All that paints the command's shapes but their corners, which each shape's key takes in too.
  size_t steady = 0;
  for (const int64_t each :
       {int64_t{item.order.sortingOrder}, int64_t{item.order.queue}, int64_t{item.order.depthTest},
        static_cast<int64_t>(command.paint.mode), int64_t{command.paint.additive}})
    steady = steady * 0x100000001b3 + std::hash<int64_t>{}(each);
  std::vector<Vec3> points;
  const auto close = [&](int first, int last, uint32_t lowest, uint32_t highest) {
    const std::string_view corners(reinterpret_cast<const char*>(&vertices[lowest]),
                                   (highest + 1 - lowest) * sizeof(DrawList::Vertex));
    points.clear();
    for (uint32_t index = lowest; index <= highest; ++index)
      points.push_back(vertices[index].position);
    const size_t key = std::hash<std::string_view>{}(corners) ^
                       (steady + 0x9e3779b97f4a7c15 * static_cast<size_t>(last - first));
    parts.push_back({key, view.Touched(view.BoxAround(points), kListMargin),
                     HoleOf(view, std::span(vertices).subspan(lowest, highest + 1 - lowest))});
  };
  int first = command.firstIndex;
  uint32_t lowest = 0;
  uint32_t highest = 0;
  for (int at = command.firstIndex; at + 2 < end; at += 3) {
    const auto corners = std::span(indices).subspan(at, 3);
    if (at > first && std::ranges::min(corners) > highest) {
      close(first, at, lowest, highest);
      first = at;
    }
    lowest = at == first ? std::ranges::min(corners) : std::min(lowest, std::ranges::min(corners));
    highest = std::max(at == first ? 0 : highest, std::ranges::max(corners));
  }
  close(first, end, lowest, highest);
  if (parts.size() < 2) parts.clear();
  return parts;
}

/// Of a command of the overlay that paints plain shapes with no picture, the largest upright
/// rectangle of an opaque colour among them: two triangles that share a diagonal and whose other
/// corners are the rectangle's other two. The pixels wholly within it.
PixelRect LargestOpaqueRectangle(const RenderQueue::ListItem& item,
                                 const DrawList::Command& command) {
  if (command.kind != DrawList::Command::Kind::Plain || command.paint != Paint{}) return {};
  const auto& vertices = item.list.Vertices();
  const auto indices =
      std::span(item.list.Indices()).subspan(command.firstIndex, command.indexCount);
  PixelRect largest;
  for (size_t at = 0; at + 6 <= indices.size(); at += 3) {
    if (indices[at] != indices[at + 3] || indices[at + 2] != indices[at + 4]) continue;
    const DrawList::Vertex& from = vertices[indices[at]];
    const DrawList::Vertex& to = vertices[indices[at + 2]];
    const Vec2 one(vertices[indices[at + 1]].position);
    const Vec2 other(vertices[indices[at + 5]].position);
    const Vec2 low = glm::min(Vec2(from.position), Vec2(to.position));
    const Vec2 high = glm::max(Vec2(from.position), Vec2(to.position));
    const Vec2 across(from.position.x, to.position.y);
    const Vec2 down(to.position.x, from.position.y);
    const bool upright = (one == across && other == down) || (one == down && other == across);
    const bool opaque = std::ranges::all_of(
        std::array{indices[at], indices[at + 1], indices[at + 2], indices[at + 5]},
        [&](uint32_t index) { return vertices[index].color.a >= 1; });
    if (!upright || !opaque) continue;
    const PixelRect within = WholePixelsWithin({low, high - low});
    if (AreaOf(within) > AreaOf(largest)) largest = within;
  }
  return largest;
}

constexpr size_t kOnOverlay = 0x9e3779b97f4a7c15;

/// Of a command of the overlay as a frame made its piece: what it painted with, and what of its
/// piece follows from that and from its shapes alone. While a command paints the same shapes with
/// the same paint, in a list of the same turn, its piece is the same but for what the clips about
/// it and its picture's readiness decide: so it is made once, not in every frame.
struct KeptCommand {
  DrawList::Command::Kind kind = DrawList::Command::Kind::Plain;
  const Texture* texture = nullptr;
  /// Of the texture, all that its key holds.
  uint64_t stamp = 0;
  int width = 0;
  int height = 0;
  Texture::Format format = Texture::Format::Rgba;
  Texture::Wrap wrap = Texture::Wrap::Clamp;
  Texture::Filter filter = Texture::Filter::Smooth;
  bool mipmaps = false;
  PaintMode mode = PaintMode::Normal;
  bool additive = false;
  /// One with an effect is made again in every frame: its material may change within.
  bool effect = false;
  int firstIndex = 0;
  int indexCount = 0;

  /// Its piece, but for `onProcessor` and `hides`.
  Piece piece;
  /// Of a clip, the pixels wholly within it.
  PixelRect clip;
  /// The largest opaque rectangle that it paints, within the screen, before any clip.
  PixelRect largest;
};

/// Of a list of the overlay, as the last frame had it, in its turn.
struct KeptList {
  int sortingOrder = 0;
  int queue = 0;
  bool depthTest = true;
  std::vector<DrawList::Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<KeptCommand> commands;
};

/// The overlay's lists as the last frame's pieces were made of them, on a screen of this size.
struct KeptOverlay {
  Vec2 screen{0};
  std::vector<KeptList> lists;
};

KeptOverlay& OverlayKept() {
  static KeptOverlay kept;
  return kept;
}

bool SameTexture(const KeptCommand& kept, const Texture* texture) {
  if (kept.texture != texture) return false;
  return !texture || (kept.stamp == texture->Stamp() && kept.width == texture->Width() &&
                      kept.height == texture->Height() && kept.format == texture->GetFormat() &&
                      kept.wrap == texture->wrap && kept.filter == texture->filter &&
                      kept.mipmaps == texture->mipmaps);
}

/// Whether the command paints what `kept`, of the list that `was` held, did: the same paint, and
/// the same corners in the same order, wherever they lie in the list.
bool PaintsAsKept(const DrawList& list, const DrawList::Command& command, const KeptList& was,
                  const KeptCommand& kept) {
  if (command.kind != kept.kind || command.indexCount != kept.indexCount ||
      command.paint.mode != kept.mode || command.paint.additive != kept.additive ||
      command.paint.effect || kept.effect || !SameTexture(kept, command.paint.texture.Get()))
    return false;
  if (command.indexCount == 0) return true;
  const uint32_t* now = list.Indices().data() + command.firstIndex;
  const uint32_t* before = was.indices.data() + kept.firstIndex;
  // The same corners, moved along the list by as many as those before them changed.
  const int64_t shift = int64_t{now[0]} - int64_t{before[0]};
  uint32_t lowest = now[0];
  uint32_t highest = now[0];
  for (int at = 0; at < command.indexCount; ++at) {
    if (int64_t{now[at]} - int64_t{before[at]} != shift) return false;
    lowest = std::min(lowest, now[at]);
    highest = std::max(highest, now[at]);
  }
  const int64_t lowestBefore = int64_t{lowest} - shift;
  if (lowestBefore < 0 || int64_t{highest} - shift >= static_cast<int64_t>(was.vertices.size()))
    return false;
  return std::memcmp(&list.Vertices()[lowest], &was.vertices[lowestBefore],
                     (highest - lowest + 1) * sizeof(DrawList::Vertex)) == 0;
}

KeptCommand KeptOf(const DrawList::Command& command) {
  KeptCommand kept{.kind = command.kind,
                   .texture = command.paint.texture.Get(),
                   .mode = command.paint.mode,
                   .additive = command.paint.additive,
                   .effect = command.paint.effect != nullptr,
                   .firstIndex = command.firstIndex,
                   .indexCount = command.indexCount};
  if (const Texture* texture = kept.texture) {
    kept.stamp = texture->Stamp();
    kept.width = texture->Width();
    kept.height = texture->Height();
    kept.format = texture->GetFormat();
    kept.wrap = texture->wrap;
    kept.filter = texture->filter;
    kept.mipmaps = texture->mipmaps;
  }
  return kept;
}

/// Of a command of the overlay, all of its piece but what the clips about it decide.
void MakeOverlayPiece(const View& view, const RenderQueue::ListItem& item,
                      const DrawList::Command& command, std::span<const Vec3> points,
                      KeptCommand& kept) {
  const auto& vertices = item.list.Vertices();
  const auto& indices = item.list.Indices();
  Piece& piece = kept.piece;
  piece.area = points.empty() ? PixelRect{} : view.Touched(view.BoxAround(points), kListMargin);
  // The overlay paints after every camera, with no depth: what it paints is never the same as
  // what a camera's list of the same shapes does.
  piece.key = HashedCommandKey(item, command) ^ kOnOverlay;
  piece.onOverlay = true;
  piece.picture = PictureOnScreen(item, command);
  piece.parts = PartsOf(view, item, command);
  if (command.kind == DrawList::Command::Kind::ClipRect)
    kept.clip = points.empty() ? PixelRect{} : WholePixelsWithin(view.BoxAround(points));
  const auto corners = std::span(indices).subspan(command.firstIndex, command.indexCount);
  if (!command.paint.texture) {
    piece.seeThrough =
        std::ranges::any_of(corners, [&](uint32_t index) { return vertices[index].color.a < 1; });
  } else {
    // One look at each corner's colour: a see-through one is a tint too.
    bool tinted = command.paint.mode != PaintMode::Normal || command.paint.additive;
    for (const uint32_t index : corners) {
      const Color& color = vertices[index].color;
      if (color.a < 1) {
        piece.seeThrough = tinted = true;
        break;
      }
      tinted = tinted || color != kWhite;
    }
    piece.eachPixelWorkedOut = tinted;
  }
  kept.largest = LargestOpaqueRectangle(item, command).Intersection(view.viewport);
}

/// Adds a piece for each command of the list. Of the overlay's, `kept` holds what the last frame
/// made of the list in the same turn, and is given what this one makes.
void AddListPieces(const View& view, const RenderQueue::ListItem& item, std::vector<Piece>& pieces,
                   KeptList* kept = nullptr) {
  const auto& vertices = item.list.Vertices();
  const auto& indices = item.list.Indices();
  const bool onOverlay = kept != nullptr;
  // Of each clip that is open, the pixels wholly within it, or none for a mask, within which the
  // processor paints nothing and which may leave out any pixel.
  std::vector<std::optional<PixelRect>> clips;
  std::vector<Vec3> points;
  const auto gather = [&](const DrawList::Command& command) {
    points.clear();
    for (int at = command.firstIndex; at < command.firstIndex + command.indexCount; ++at)
      points.push_back(vertices[indices[at]].position);
  };
  if (!onOverlay) {
    for (const DrawList::Command& command : item.list.Commands()) {
      gather(command);
      const PixelRect area =
          points.empty() ? PixelRect{} : view.Touched(view.BoxAround(points), kListMargin);
      pieces.push_back({HashedCommandKey(item, command), area});
    }
    return;
  }
  const bool sameTurn = kept->sortingOrder == item.order.sortingOrder &&
                        kept->queue == item.order.queue && kept->depthTest == item.order.depthTest;
  std::vector<KeptCommand> made;
  made.reserve(item.list.Commands().size());
  for (size_t index = 0; index < item.list.Commands().size(); ++index) {
    const DrawList::Command& command = item.list.Commands()[index];
    if (sameTurn && index < kept->commands.size() &&
        PaintsAsKept(item.list, command, *kept, kept->commands[index])) {
      made.push_back(std::move(kept->commands[index]));
      made.back().firstIndex = command.firstIndex;
    } else {
      made.push_back(KeptOf(command));
      gather(command);
      MakeOverlayPiece(view, item, command, points, made.back());
    }
    const KeptCommand& each = made.back();
    pieces.push_back(each.piece);
    Piece& piece = pieces.back();
    if (command.kind == DrawList::Command::Kind::ClipRect) clips.emplace_back(each.clip);
    if (command.kind == DrawList::Command::Kind::BeginMask) clips.emplace_back();
    const bool inMask = std::ranges::any_of(
        clips, [](const std::optional<PixelRect>& clip) { return !clip.has_value(); });
    piece.onProcessor = PaintsOnProcessor(command) && !inMask;
    if (!inMask) {
      piece.hides = each.largest;
      for (const std::optional<PixelRect>& clip : clips)
        piece.hides = piece.hides.Intersection(*clip);
    }
    if (command.kind == DrawList::Command::Kind::PopClip && !clips.empty()) clips.pop_back();
  }
  kept->sortingOrder = item.order.sortingOrder;
  kept->queue = item.order.queue;
  kept->depthTest = item.order.depthTest;
  kept->vertices.assign(vertices.begin(), vertices.end());
  kept->indices.assign(indices.begin(), indices.end());
  kept->commands = std::move(made);
}

/// Of the first camera, the backdrop that the processor paints from its own pixels, if it does: one
/// that changes often, as a camera's feed, which GL keeps no copy of.
const Texture* BackdropFromItsPixels(Device& device, const Camera& camera) {
  if (!camera.background || !PaintsBackdropFromItsPixels(*camera.background)) return nullptr;
  return device.ChangesOften(*camera.background) ? camera.background.Get() : nullptr;
}

/// Whether the processor paints what the camera, the first to draw on the screen, shows behind
/// all else, as GL would: a kept backdrop, or a plain colour, over all of the screen.
bool PaintsBackdropOnProcessor(Device& device, const Camera& camera) {
  const PixelRect viewport = Snapped(camera.PixelArea());
  if (camera.target || viewport.Intersection(ScreenPlace().Area()) != ScreenPlace().Area())
    return false;
  if (const auto grade = camera.object->Get<ColorGrade>(); grade && grade->IsEnabled())
    return false;
  if (camera.background) {
    // Not one whose picture changed since GL was last given it.
    const uint64_t content = TextureStore::Content(*camera.background, Alpha::Straight);
    if (content != 0 && TextureStore::UpToDate(*camera.background, Alpha::Straight) &&
        device.KeptFor(content, {0, 0, viewport.width, viewport.height}) != nullptr)
      return true;
    return BackdropFromItsPixels(device, camera) != nullptr;
  }
  const bool sky = camera.clear == Camera::Clear::Sky && Cast::Get().EnvironmentFor(camera).sky;
  return !sky && (camera.clear == Camera::Clear::Sky || camera.clear == Camera::Clear::Color);
}

}  // namespace

std::vector<Piece> ScreenPieces(std::span<const RenderQueue> cameras, const RenderQueue& overlay,
                                std::vector<PixelRect>& smoothed) {
  const Cast& cast = Cast::Get();
  Device& device = Device::Get();
  const Target& screen = ScreenPlace();
  std::vector<Piece> pieces;
  // A piece for each camera's settings, mesh and command, and for each command of the overlay.
  size_t count = 0;
  const auto commandsOf = [](const RenderQueue& queue) {
    size_t commands = 0;
    for (const RenderQueue::ListItem& item : queue.Lists())
      commands += item.list.Commands().size();
    return commands;
  };
  for (const RenderQueue& queue : cameras)
    count += 1 + queue.Meshes().size() + commandsOf(queue);
  pieces.reserve(count + commandsOf(overlay));
  for (const RenderQueue& queue : cameras) {
    const Camera& camera = *queue.GetCamera();
    const bool first = &queue == &cameras.front();
    const PixelRect viewport = Snapped(camera.PixelArea()).Intersection(screen.Area());
    if (viewport.IsEmpty()) continue;
    const Ref<Bloom> bloom = camera.object->Get<Bloom>();
    // Bloom spreads each change over all of the view.
    if (bloom && bloom->IsEnabled()) {
      pieces.push_back(
          {Hashed(ViewKey(camera, queue, cast.LightsFor(camera), cast.EnvironmentFor(camera))),
           viewport});
      continue;
    }
    pieces.push_back(
        {HashedCameraKey(camera, cast.LightsFor(camera), cast.EnvironmentFor(camera)), viewport});
    const size_t settings = pieces.size() - 1;
    const View view{device, screen, viewport, camera.Projection() * camera.WorldToView()};
    PixelRect opaque;
    bool meshesSeen = false;
    for (const MeshItem& item : queue.Meshes()) {
      // One that this camera does not see, another may: it is drawn only there.
      const bool seen = !IsOutOfSight(view, item.WorldCorners());
      const PixelRect area = seen ? view.Touched(SeenBox(view, item), kMeshMargin) : PixelRect{};
      pieces.push_back({HashedMeshKey(item), area});
      if (item.material->Queue() <= kLastOpaqueQueue && seen) opaque = opaque.Union(area);
      meshesSeen = meshesSeen || seen;
    }
    // Over a backdrop that changes all over, the processor paints the backdrop about the meshes,
    // which GL paints, backdrop and all, within their areas.
    pieces[settings].onProcessor = first &&
                                   (!meshesSeen || BackdropFromItsPixels(device, camera)) &&
                                   PaintsBackdropOnProcessor(device, camera);
    // The first camera smooths what changed from what it painted before, as the whole would be,
    // once it holds all of that; until then, all of its view is drawn.
    const bool keeps =
        first && KeepsUnsmoothed(camera, viewport, screen, KeepsBackdrop(device, camera, viewport));
    if (!opaque.IsEmpty() && !keeps)
      smoothed.push_back(opaque);
    else if (!opaque.IsEmpty() && !HoldsUnsmoothed(device, camera, screen))
      smoothed.push_back(viewport);
    for (const RenderQueue::ListItem& item : queue.Lists())
      AddListPieces(view, item, pieces);
  }
  const Mat4 pixelsToClip = ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Screen::Size(), 0));
  const View view{device, screen, screen.Area(), pixelsToClip, false};
  // In the order that they paint, after all the cameras.
  KeptOverlay& kept = OverlayKept();
  if (kept.screen != Screen::Size()) kept = {Screen::Size()};
  const std::vector<Turn> turns = OverlayTurns(overlay);
  kept.lists.resize(turns.size());
  for (size_t turn = 0; turn < turns.size(); ++turn)
    AddListPieces(view, *turns[turn].list, pieces, &kept.lists[turn]);
  return pieces;
}

std::optional<PixelRect> PartChanged(const Piece& before, const Piece& now) {
  if (!before.picture || !now.picture) return std::nullopt;
  const Piece::Picture& was = *before.picture;
  const Piece::Picture& is = *now.picture;
  if (was.texture != is.texture || was.steadyKey != is.steadyKey || was.origin != is.origin ||
      was.scale != is.scale)
    return std::nullopt;
  const std::optional<PixelRect> part = TextureStore::ChangedSince(*is.texture, was.stamp);
  if (!part) return std::nullopt;
  if (part->IsEmpty()) return PixelRect{};
  // With the texels that filtering blends into the pixels at its edges.
  const Vec2 from = is.origin + Vec2(part->x - 1, part->y - 1) * is.scale;
  const Vec2 to =
      is.origin + Vec2(part->x + part->width + 1, part->y + part->height + 1) * is.scale;
  const Vec2 low = glm::floor(glm::min(from, to)) - Vec2(kListMargin);
  const Vec2 high = glm::ceil(glm::max(from, to)) + Vec2(kListMargin);
  const PixelRect changed{static_cast<int>(low.x), static_cast<int>(low.y),
                          static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)};
  return changed.Intersection(now.area);
}

OverlayOnProcessor PlaceOverlayOnScreen(Device& device, const RenderQueue& overlay) {
  const Target& screen = ScreenPlace();
  const Mat4 pixelsToClip = ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Screen::Size(), 0));
  return OverlayOnProcessor(View{device, screen, screen.Area(), pixelsToClip, false}, overlay);
}

bool BackdropChangesAllOver(Device& device, std::span<const RenderQueue> cameras) {
  return !cameras.empty() && BackdropFromItsPixels(device, *cameras.front().GetCamera());
}

bool PaintOnProcessor(Device& device, std::span<const RenderQueue> cameras,
                      const OverlayOnProcessor& overlay, PixelRect area, const HeldPixels& pixels,
                      const HeldPixels* overlayLayer) {
  if (!cameras.empty()) {
    const Camera& camera = *cameras.front().GetCamera();
    if (const Texture* moving = BackdropFromItsPixels(device, camera)) {
      PaintBackdropOnProcessor(*moving, Snapped(camera.PixelArea()), area, pixels);
      device.unsmoothed.valid = false;
      if (overlayLayer) {
        PaintLayerOnProcessor(*overlayLayer, area, pixels);
      } else {
        overlay.Paint(area, pixels);
      }
      return true;
    }
  }
  if (cameras.empty()) {
    FillOnProcessor(area, kBlack, pixels);
  } else {
    const Camera& camera = *cameras.front().GetCamera();
    const PixelRect viewport = Snapped(camera.PixelArea());
    if (camera.background) {
      const uint64_t content = TextureStore::Content(*camera.background, Alpha::Straight);
      const Target* kept =
          content ? KeptBackdropPicture(device, content, {0, 0, viewport.width, viewport.height})
                  : nullptr;
      if (!kept) return false;
      const PixelRect part{area.x - viewport.x, area.y - viewport.y, area.width, area.height};
      const PixelRect size{0, 0, viewport.width, viewport.height};
      Device::HeldBackdrop& held = device.heldBackdrop;
      if (held.content != content || held.size != size) {
        held.pixels.reset();
        held.rowsRead.clear();
        held.content = 0;
        if (std::exchange(held.asked, content) == content) {
          // Left unwritten: the process is given the memory of a whole screen, new to it, only as
          // it writes each page, which takes longer than GL takes to read the rows into it. So a
          // frame pays only for the rows that it paints over, and none for the rest.
          held.pixels = std::make_unique_for_overwrite<uint8_t[]>(AreaOf(size) * size_t{4});
          held.rowsRead.assign(size.height, 0);
          held.content = content;
          held.size = size;
        }
      }
      if (held.content != content) {
        kept->ReadRows(part, pixels.At(area.x, area.y), pixels.step);
      } else {
        const ptrdiff_t rowBytes = ptrdiff_t{size.width} * 4;
        const auto end = held.rowsRead.begin() + part.y + part.height;
        for (auto unread = std::find(held.rowsRead.begin() + part.y, end, 0); unread != end;) {
          const auto read = std::find(unread, end, 1);
          const int row = static_cast<int>(unread - held.rowsRead.begin());
          kept->ReadRows({0, row, size.width, static_cast<int>(read - unread)},
                         held.pixels.get() + row * rowBytes, rowBytes);
          std::fill(unread, read, 1);
          unread = std::find(read, end, 0);
        }
        for (int row = 0; row < part.height; ++row) {
          std::memcpy(pixels.At(area.x, area.y + row),
                      &held.pixels[(static_cast<size_t>(part.y + row) * size.width + part.x) * 4],
                      static_cast<size_t>(part.width) * 4);
        }
      }
    } else {
      FillOnProcessor(area, camera.backgroundColor.WithAlpha(1), pixels);
    }
    // As GL's pass finds, with no meshes in sight.
    device.unsmoothed.valid = false;
  }
  overlay.Paint(area, pixels);
  return true;
}

void DrawCamera(Device& device, Camera& camera) {
  DrawCamera(device, camera, CollectCamera(camera));
}

namespace {

/// How far beyond a mesh's pixels the smoothing of edges carries a change to them, and how far
/// beyond that it reads what is painted before it: see `SmoothEdges`.
constexpr int kSmoothingCarries = 6;
constexpr int kSmoothingReads = 12;

PixelRect Widened(PixelRect area, int margin) {
  return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

/// Frames that go by undrawn on a busy machine leave some of a film's pictures between the one that
/// a view shows and the next.
constexpr int kMostStepsThroughAFilm = 8;

/// Of a view whose every picture is painted afresh, and which shows meshes apart from the
/// pictures that it keeps (`Camera::shownApart`): shows the picture kept of what it sees with those
/// meshes as they were kept, and paints again only the part that they change from it. False, and
/// nothing done, when no such picture was kept after the one shown last.
bool ShowApart(Device& device, const Camera& camera, const RenderQueue& queue, const View& view,
               KeptPictures& kept, std::string& key) {
  const auto bloom = camera.object->Get<Bloom>();
  const auto grade = camera.object->Get<ColorGrade>();
  // Those spread a change over the whole view.
  if ((bloom && bloom->IsEnabled()) || (grade && grade->IsEnabled())) return false;
  const Camera::ShownApart& apart = *camera.shownApart;
  RenderQueue asKept(queue.GetCamera(), queue.HiddenToo());
  // Where the mesh paints, now or as kept.
  PixelRect reach;
  bool shown = false;
  for (const MeshItem& item : queue.Meshes()) {
    MeshItem asItWas = item;
    const auto moved = std::ranges::find_if(apart.moved, [&](const Camera::ShownApart::Moved& m) {
      return m.mesh == item.mesh && m.now == item.localToWorld;
    });
    if (item.mesh == apart.mesh) {
      asItWas.blendWeight = apart.keptWeight / 100;
    } else if (moved != apart.moved.end()) {
      asItWas.localToWorld = moved->kept;
    } else {
      asKept.AddMesh(item);
      continue;
    }
    asKept.AddMesh(asItWas);
    shown = true;
    for (const MeshItem& each : {item, asItWas}) {
      if (!IsOutOfSight(view, each.WorldCorners()))
        reach = reach.Union(view.Touched(view.BoxAround(each.ReachedCorners()), 1));
    }
  }
  if (!shown) return false;
  for (const RenderQueue::ListItem& item : queue.Lists())
    asKept.AddList(item.order) = item.list;
  const Cast& cast = Cast::Get();
  const uint64_t before = camera.target->Stamp();
  const std::string keptKey =
      ViewKey(camera, asKept, cast.LightsFor(camera), cast.EnvironmentFor(camera));
  // Of a film kept from one run to the next, the picture under the frame may be one that this
  // view has not filmed, as that of the frame that a film begins with.
  if (kept.StoresFilm())
    kept.NameStored(
        view.target, keptKey,
        ViewKey(camera, asKept, cast.LightsFor(camera), cast.EnvironmentFor(camera), true));
  if (!kept.Show(view.target, keptKey, kMostStepsThroughAFilm)) return false;
  // What is painted again is painted over it.
  kept.WriteOut(view.target);
  const PixelRect whole = view.target.Area();
  const PixelRect changed = Widened(reach, kSmoothingCarries).Intersection(whole);
  PixelRect written = kept.LastChange().value_or(whole);
  // Of a film kept from one run to the next, the frames over it are kept too.
  std::string lasting;
  if (kept.StoresFilm() && !reach.IsEmpty()) {
    lasting = ViewKey(camera, queue, cast.LightsFor(camera), cast.EnvironmentFor(camera), true);
    kept.NameStored(view.target, key, lasting);
    if (const std::optional<PixelRect> over = kept.ShowOver(view.target, key, lasting)) {
      TextureStore::Drawn(*camera.target, std::move(key));
      TextureStore::ChangedWithin(*camera.target, before, written.Union(*over));
      return true;
    }
  }
  if (!reach.IsEmpty()) {
    // Painted as the whole view would be, where the smoothing reads, and smoothed where it changed:
    // the rest is the kept picture, put back.
    const PixelRect painted = Widened(reach, kSmoothingReads).Intersection(whole);
    const Lighting lighting(camera, cast.LightsFor(camera), cast.EnvironmentFor(camera));
    const Turns turns = TakeTurns(view, queue);
    {
      const DrawingOnlyWithin within(view.target, painted);
      view.Bind();
      const KeptBackdrop backdrop = Clear(view, camera, cast.EnvironmentFor(camera));
      PaintTurns(view, lighting, turns.opaque);
      const DrawingOnlyWithin smoothed(view.target, changed);
      view.Bind();
      if (!turns.opaqueBoxes.empty() && MayDrawWithin(view.target, turns.opaqueArea))
        SmoothEdges(view, turns.opaqueArea.Intersection(changed), turns.opaqueBoxes, backdrop,
                    nullptr, camera.clear != Camera::Clear::Nothing);
      PaintTurns(view, lighting, turns.blended);
    }
    view.Bind();
    kept.PutBack(view.target, Around(painted, changed), changed);
    if (!lasting.empty()) kept.KeepOver(view.target, key, lasting);
    written = written.Union(changed);
    device.stats.viewPixelsDrawn += static_cast<int>(AreaOf(painted));
  }
  TextureStore::Drawn(*camera.target, std::move(key));
  TextureStore::ChangedWithin(*camera.target, before, written);
  return true;
}

}  // namespace

void DrawCamera(Device& device, Camera& camera, const RenderQueue& queue, bool first) {
  const PixelRect viewport = Snapped(camera.PixelArea());
  if (viewport.IsEmpty()) return;

  const Target& target =
      camera.target ? TextureStore::TargetOf(*camera.target) : ScreenTarget(device);
  const View view{.device = device,
                  .target = target,
                  .viewport = viewport,
                  .worldToClip = camera.Projection() * camera.WorldToView(),
                  .simplifies = camera.simplifies};
  const Cast& cast = Cast::Get();
  // A camera that paints the whole of its target afresh, as the 3D views on a board do, paints
  // nothing while all that it shows is as it was: software GL pays for every pixel of a view.
  const bool paintsAfresh = camera.target && viewport == target.Area() &&
                            (camera.background || camera.clear == Camera::Clear::Sky ||
                             camera.clear == Camera::Clear::Color);
  std::string key;
  // For a film kept from one run to the next.
  std::string lasting;
  // Kept pictures are read back from GL, which a GPU would wait for in every frame that keeps
  // one, to spare it drawing that costs it next to nothing.
  const bool mayKeep = camera.target && Frame::Painting().painter == Frame::Painter::Mixed;
  KeptPictures* const kept =
      mayKeep ? TextureStore::KeptOf(*camera.target, paintsAfresh && camera.keepsPictures)
              : nullptr;
  const bool keeps = kept && paintsAfresh && camera.keepsPictures;
  const bool films = keeps && camera.filmsAhead;
  if (paintsAfresh) {
    key = ViewKey(camera, queue, cast.LightsFor(camera), cast.EnvironmentFor(camera));
    // Drawn afresh, a picture shown from what was kept is drawn again, to be checked against it.
    const bool stays = !device.viewsAfresh || !kept || !kept->ShowedLast();
    const bool holds = TextureStore::Holds(*camera.target) == key;
    if (keeps && kept->StoresFilm()) {
      lasting = ViewKey(camera, queue, cast.LightsFor(camera), cast.EnvironmentFor(camera), true);
      kept->NameStored(target, key, lasting);
    }
    if (films && kept->Filmed(target, key, lasting)) return;
    if (films && holds) {
      kept->Film(target, key, lasting);
      return;
    }
    if (!films && stays && holds) {
      ++device.stats.viewsKept;
      return;
    }
    const uint64_t before = camera.target->Stamp();
    if (keeps && !films && !device.viewsAfresh && kept->Show(target, key, kMostStepsThroughAFilm)) {
      TextureStore::Drawn(*camera.target, std::move(key));
      TextureStore::ChangedWithin(*camera.target, before, *kept->LastChange());
      ++device.stats.viewsShownAgain;
      return;
    }
    if (!films && !device.viewsAfresh && kept && camera.shownApart &&
        ShowApart(device, camera, queue, view, *kept, key))
      return;
  }
  const std::string keptKey = keeps ? key : std::string();
  const uint64_t before = camera.target ? camera.target->Stamp() : 0;
  // Drawn over a part of it, the rest holds the picture shown last.
  if (kept) kept->WriteOut(target);
  if (camera.target) {
    TextureStore::Drawn(*camera.target, std::move(key));
    device.stats.viewPixelsDrawn += viewport.width * viewport.height;
  }
  const Lighting lighting(camera, cast.LightsFor(camera), cast.EnvironmentFor(camera));
  const Turns turns = TakeTurns(view, queue);
  view.Bind();
  const KeptBackdrop backdrop = Clear(view, camera, cast.EnvironmentFor(camera));
  PaintTurns(view, lighting, turns.opaque);
  // Before the lists, whose edges are smooth already and whose text must stay crisp.
  const bool keepsUnsmoothed =
      first && KeepsUnsmoothed(camera, viewport, target, backdrop.picture != nullptr);
  if (first && !keepsUnsmoothed) view.device.unsmoothed.valid = false;
  const Target* unsmoothed =
      keepsUnsmoothed ? KeepUnsmoothed(view, camera, !turns.opaqueBoxes.empty()) : nullptr;
  const PixelRect smoothing = unsmoothed && backdrop.picture ? viewport : turns.opaqueArea;
  // Clearing the view cleared its stencil too, wherever this frame draws: the screen's within
  // what changed, as the smoothing is.
  if (!turns.opaqueBoxes.empty() && MayDrawWithin(target, smoothing))
    SmoothEdges(view, smoothing.Intersection(target.Area()), turns.opaqueBoxes, backdrop,
                unsmoothed, camera.clear != Camera::Clear::Nothing);
  PaintTurns(view, lighting, turns.blended);

  if (const auto bloom = camera.object->Get<Bloom>(); bloom && bloom->IsEnabled())
    ApplyBloom(view, *bloom);
  if (const auto grade = camera.object->Get<ColorGrade>(); grade && grade->IsEnabled())
    ApplyColorGrade(view, *grade);
  if (films) {
    kept->Film(target, keptKey, lasting);
  } else if (keeps) {
    kept->Keep(target, keptKey);
    if (const auto part = kept->LastChange())
      TextureStore::ChangedWithin(*camera.target, before, *part);
  } else if (kept) {
    kept->Lose();
    // Drawn otherwise than the film as it went on, the next frame takes it up there.
    if (camera.shownApart && !device.viewsAfresh) kept->Follow();
  }
}

void KeepBackdrop(Device& device, const Camera& camera, bool smoothedToo) {
  const PixelRect viewport = Snapped(camera.PixelArea());
  if (camera.target || !camera.background || viewport.IsEmpty()) return;
  const Target& target = ScreenTarget(device);
  const View view{device, target, viewport, camera.Projection() * camera.WorldToView()};
  view.Bind();
  const KeptBackdrop backdrop = PaintBackground(view, *camera.background);
  if (backdrop.picture) {
    // The frames to come copy it only where the screen changed, which software GL does with a
    // program of its own, made now rather than in the first frame that changes a part.
    KeepDrawingWithin(&target, {viewport.x, viewport.y, 1, 1});
    backdrop.picture->CopyTo(target, {0, 0, viewport.width, viewport.height}, viewport);
    KeepDrawingWithin(nullptr, {});
    view.Bind();
  }
  if (!smoothedToo) return;
  // Only meshes have their edges smoothed.
  if (SeesMeshes(camera)) KeepSmoothedBackdrop(view, backdrop);
}

namespace {

/// Draws `items` as `camera` would, into a target of its own: so that what they are first drawn
/// with on the screen is made ready now.
void DrawItemsAside(Device& device, const Camera& camera, std::span<const MeshItem> meshes) {
  const PixelRect viewport = Snapped(camera.PixelArea());
  if (meshes.empty() || viewport.IsEmpty()) return;
  // A target like the screen's, so that the programs are made for the same formats, but of one
  // pixel. A mesh is drawn with another program when it is small on the screen, so each is drawn
  // both as large as it is now, through the camera's own viewport, and as small as can be.
  const Target& aside = device.GetTarget(Device::Scratch::Screen, {0, 0, 1, 1});
  const Cast& cast = Cast::Get();
  const Environment& environment = cast.EnvironmentFor(camera);
  std::vector<const MeshItem*> items;
  for (const MeshItem& item : meshes)
    items.push_back(&item);
  const auto paint = [&](const Environment& under) {
    const Lighting lighting(camera, cast.LightsFor(camera), under);
    for (const PixelRect seen : {viewport, aside.Area()}) {
      const View view{device, aside, seen, camera.Projection() * camera.WorldToView()};
      view.Bind();
      PaintMeshes(view, lighting, items);
    }
  };
  paint(environment);
  if (!environment.fogChangesLater) return;
  // And as they will be drawn once the fog has come, or gone.
  Environment changed;
  changed.ambientAbove = environment.ambientAbove;
  changed.ambientBelow = environment.ambientBelow;
  changed.fog = !environment.fog;
  changed.fogColor = environment.fogColor;
  changed.fogStart = environment.fogStart;
  changed.fogEnd = environment.fogEnd;
  paint(changed);
}

/// Lit, opaque and covered with a picture that repeats and has its levels, as a model's own
/// pictures are.
const Material& UsualModelMaterial() {
  static const Asset<Material> material = [] {
    Asset<Texture> texture = MakeAsset<Texture>(4, 4, kWhite);
    texture->mipmaps = true;
    texture->wrap = Texture::Wrap::Repeat;
    return Material::Lit(kWhite, texture);
  }();
  return *material;
}

}  // namespace

void DrawMeshesAside(Device& device, const Camera& camera, Object& object) {
  RenderQueue queue(&camera, true);
  for (const Ref<Drawable>& drawable : object.GetAllInChildren<Drawable>(Search::All)) {
    if (camera.Sees(drawable->object->layer)) drawable->Draw(queue);
  }
  DrawItemsAside(device, camera, queue.Meshes());
  if (queue.Lists().empty()) return;
  // Texts and sprites in the world, whose glyphs and pictures are then ready too.
  const Target& aside = device.GetTarget(Device::Scratch::Screen, {0, 0, 1, 1});
  const View view{device, aside, aside.Area(), camera.Projection() * camera.WorldToView()};
  view.Bind();
  for (const auto& item : queue.Lists())
    PaintList(view, item.list, Depth::Off);
}

void DrawUsualModelAside(Device& device, const Camera& camera) {
  if (!SeesMeshes(camera)) return;
  static const Asset<Mesh> cube = PrimitiveMesh(Primitive::Cube);
  const Object& eye = *camera.object;
  const MeshItem item{
      .mesh = cube.Get(),
      .material = &UsualModelMaterial(),
      .localToWorld = glm::translate(Mat4(1), eye.Position() + eye.Forward() * 4.0f)};
  DrawItemsAside(device, camera, std::span(&item, 1));
}

void DrawSceneAside(Device& device, bool forBoard) {
  const Target& aside = device.GetTarget(Device::Scratch::Screen, {0, 0, 1, 1});
  const Cast& cast = Cast::Get();
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->target) {
      // A 3D view, shown or not: its picture's target, and the copy that the smoothing of its
      // edges draws from, so that the frame that first shows it makes neither.
      const Target& target = TextureStore::TargetOf(*camera->target);
      device.MakeTargetAhead(Device::Scratch::Copy, target.Area());
      continue;
    }
    RenderQueue queue(camera.Get(), true);
    Collect(queue, &Drawable::Draw);
    const View view{device, aside, aside.Area(), camera->Projection() * camera->WorldToView()};
    view.Bind();
    // What the camera shows behind everything, such as a sky, and the smoothing of edges over it
    // are drawn by programs of their own.
    const KeptBackdrop backdrop = Clear(view, *camera, cast.EnvironmentFor(*camera));
    const Lighting lighting(*camera, cast.LightsFor(*camera), cast.EnvironmentFor(*camera));
    const Turns turns = TakeTurns(view, queue);
    PaintTurns(view, lighting, turns.opaque);
    SmoothEdges(view, turns.opaqueArea.Intersection(aside.Area()), turns.opaqueBoxes, backdrop);
    PaintTurns(view, lighting, turns.blended);
  }
  {
    // And the smoothing of a model's edges, by programs of its own, for a view that shows a model
    // only later, as the level overlay's companion does, where none that draws now covers this
    // pixel: else the first frame that shows it builds them, unless the scenes before happened to.
    const View view{device, aside, aside.Area(), Mat4(1)};
    view.Bind();
    const PixelRect pixel = aside.Area();
    SmoothEdges(view, pixel, std::span(&pixel, 1));
  }
  RenderQueue overlay(nullptr, true);
  Collect(overlay, &Drawable::DrawOverlay);
  const Mat4 pixelsToClip = ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Screen::Size(), 0));
  const View view{device, aside, aside.Area(), pixelsToClip, false};
  view.Bind();
  for (const auto& item : overlay.Lists())
    PaintList(view, item.list, Depth::Off);
  if (!forBoard) return;
  // And the pictures that most boards show later: plain, rounded, grey and as a silhouette.
  static const Asset<Texture> picture = MakeAsset<Texture>(4, 4, kWhite);
  DrawList usual;
  for (const PaintMode mode : {PaintMode::Normal, PaintMode::Grey, PaintMode::Silhouette}) {
    usual.AddQuad({{0, 0}, {4, 4}}, kWhite, {.texture = picture, .mode = mode});
    usual.AddRounded({{0, 0}, {4, 4}}, {.radii = CornerRadii::All(1)}, kWhite,
                     {.texture = picture, .mode = mode});
  }
  // And what is drawn under a mask, as a ring that fills as a level is won, rounded or plain.
  usual.BeginMask();
  usual.AddQuad({{0, 0}, {4, 4}}, kWhite, {});
  usual.EndMask();
  usual.AddRounded({{0, 0}, {4, 4}}, {.radii = CornerRadii::All(1)}, kWhite, {});
  usual.AddQuad({{0, 0}, {4, 4}}, kWhite, {});
  usual.PopClip();
  // And the pictures of a list that scrolls within a rounded frame, shown once it is opened.
  usual.BeginMask();
  usual.AddRounded({{0, 0}, {4, 4}}, {.radii = CornerRadii::All(1)}, kWhite, {});
  usual.EndMask();
  usual.AddQuad({{0, 0}, {4, 4}}, kWhite, {.texture = picture});
  usual.PopClip();
  // And the soft dot of the sparks and bubbles that a later round sets off, laid over what lies
  // behind or added to it.
  for (const bool additive : {false, true}) {
    usual.AddQuad({{0, 0}, {4, 4}}, kWhite,
                  {.texture = ParticleSystem::SoftDot(), .additive = additive});
  }
  PaintList(view, usual, Depth::Off);
}

void DrawOverlay(Device& device, const RenderQueue& queue) {
  const std::vector<Turn> turns = OverlayTurns(queue);
  const Target& target = ScreenTarget(device);
  const Mat4 pixelsToClip = ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(2.0f / Screen::Size(), 0));
  const View view{device, target, target.Area(), pixelsToClip, false};
  view.Bind();
  for (const Turn& turn : turns)
    PaintList(view, turn.list->list, Depth::Off);
}

}  // namespace brinko::gl

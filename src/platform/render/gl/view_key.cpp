#include "platform/render/gl/view_key.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/render/camera_effects.h"
#include "platform/render/gl/view.h"
#include "platform/scene/object.h"
#include "platform/scene/screen.h"

namespace brinko::gl {
namespace {

class KeyWriter {
 public:
  /// Unset, what a camera last drew into a render texture is not written: only the texture.
  bool viewPictures = true;
  /// Set, nothing of this run's own is written (addresses, stamps): a mesh is its name and size,
  /// a texture its name, size and settings, a surface its code. What they hold is that of the
  /// build and content that the key is used with.
  bool lasting = false;

  /// Plain values. Not pointers, whose targets are written by the overloads that take them.
  template <class T>
    requires std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T> &&
             (!std::is_pointer_v<T>)
  void Put(const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  // Floats compare by their bits: two that differ only in sign of zero give two keys, which costs
  // a needless repaint but never a wrong picture.
  void Put(float value) { Put(std::bit_cast<uint32_t>(value)); }
  void Put(Vec2 value) { PutFloats(&value.x, 2); }
  void Put(Vec3 value) { PutFloats(&value.x, 3); }
  void Put(Vec4 value) { PutFloats(&value.x, 4); }
  void Put(Color value) { PutFloats(&value.r, 4); }
  void Put(const Mat4& value) { PutFloats(&value[0][0], 16); }
  void Put(bool value) { Put(static_cast<uint8_t>(value)); }
  void Put(std::string_view text) {
    Put(text.size());
    key.append(text);
  }

  template <class T>
  void PutAll(const std::vector<T>& values) {
    static_assert(std::has_unique_object_representations_v<T>);
    Put(values.size());
    key.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
  }

  void Put(const Texture* texture) {
    Put(texture != nullptr);
    if (!texture) return;
    if (lasting) {
      Put(std::string_view(texture->name));
    } else {
      Put(reinterpret_cast<uintptr_t>(texture));
      if (viewPictures || texture->GetFormat() != Texture::Format::RenderTarget)
        Put(texture->Stamp());
    }
    Put(texture->Width());
    Put(texture->Height());
    Put(static_cast<int>(texture->GetFormat()));
    Put(static_cast<int>(texture->wrap));
    Put(static_cast<int>(texture->filter));
    Put(texture->mipmaps);
  }

  void Put(const Material* material) {
    Put(material != nullptr);
    if (!material) return;
    Put(material->color);
    Put(material->emission);
    Put(material->texture.Get());
    Put(material->textureOffset);
    Put(material->textureScale);
    Put(material->lit);
    Put(material->gloss);
    Put(static_cast<int>(material->blend));
    Put(material->cutoff);
    Put(material->renderQueue);
    Put(material->doubleSided);
    Put(material->depthTest);
    Put(material->depthOnly);
    // A constant: the same address is the same code.
    if (lasting)
      Put(material->surface);
    else
      Put(reinterpret_cast<uintptr_t>(material->surface.data()));
    Put(material->surface.size());
    Put(material->Properties().size());
    for (const auto& [name, value] : material->Properties()) {
      Put(std::string_view(name));
      Put(value.index());
      std::visit([this](const auto& each) { PutProperty(each); }, value);
    }
  }

  void Put(const Paint& paint) {
    Put(paint.texture.Get());
    Put(static_cast<int>(paint.mode));
    Put(paint.additive);
    Put(paint.effect.Get());
  }

  /// As its fields one after the other, which it holds with nothing between them: in one piece.
  void Put(const DrawList::Vertex& vertex) {
    using Vertex = DrawList::Vertex;
    static_assert(
        offsetof(Vertex, uv) == 3 * sizeof(float) && offsetof(Vertex, color) == 5 * sizeof(float) &&
        offsetof(Vertex, box) == 9 * sizeof(float) &&
        offsetof(Vertex, radii) == 13 * sizeof(float) &&
        offsetof(Vertex, edge) == 17 * sizeof(float) && sizeof(Vertex) == 19 * sizeof(float));
    key.append(reinterpret_cast<const char*>(&vertex), sizeof vertex);
  }

  void Put(const DrawList& list) {
    static_assert(sizeof(DrawList::Vertex) == 19 * sizeof(float));
    Put(list.Vertices().size());
    for (const DrawList::Vertex& vertex : list.Vertices())
      Put(vertex);
    PutAll(list.Indices());
    Put(list.Commands().size());
    for (const DrawList::Command& command : list.Commands()) {
      Put(static_cast<int>(command.kind));
      Put(command.paint);
      Put(command.firstIndex);
      Put(command.indexCount);
    }
  }

  void PutLists(const RenderQueue& queue) {
    Put(queue.Lists().size());
    for (const RenderQueue::ListItem& item : queue.Lists()) {
      Put(item.order.sortingOrder);
      Put(item.order.queue);
      Put(item.order.position);
      Put(item.order.depthTest);
      Put(item.list);
    }
  }

  /// Its address and stamp, or else what tells it apart in a lasting key.
  void PutMeshOf(const Mesh* mesh) {
    if (!lasting) {
      Put(reinterpret_cast<uintptr_t>(mesh));
      Put(mesh ? mesh->Stamp() : 0);
    } else if (mesh) {
      Put(std::string_view(mesh->name));
      Put(mesh->Data().vertices.size());
      Put(mesh->Data().triangles.size());
      Put(mesh->Data().blendShape.size());
    }
  }

  std::string Take() { return std::move(key); }
  /// Starts another key, in the room that the last one took.
  void Restart() { key.clear(); }
  size_t Hashed() const { return std::hash<std::string_view>{}(key); }

 private:
  void PutFloats(const float* values, int count) {
    key.append(reinterpret_cast<const char*>(values), count * sizeof(float));
  }

  void PutProperty(float value) { Put(value); }
  void PutProperty(const Vec4& value) { Put(value); }
  void PutProperty(const Mat4& value) { Put(value); }
  void PutProperty(const Asset<Texture>& value) { Put(value.Get()); }

  std::string key;
};

}  // namespace

namespace {

void PutCamera(KeyWriter& key, const Camera& camera, std::span<const Light* const> lights,
               const Environment& environment) {
  const PixelRect viewport = Snapped(camera.PixelArea());
  key.Put(viewport.x);
  key.Put(viewport.y);
  key.Put(viewport.width);
  key.Put(viewport.height);
  // Not the target's stamp, which changes each time that it is painted.
  if (!key.lasting) key.Put(reinterpret_cast<uintptr_t>(camera.target.Get()));
  key.Put(camera.target ? camera.target->Size() : Vec2(0));
  key.Put(camera.Projection());
  key.Put(camera.WorldToView());
  key.Put(camera.object->Position());
  key.Put(static_cast<int>(camera.clear));
  key.Put(camera.backgroundColor);
  key.Put(camera.background.Get());

  const Ref<Bloom> bloom = camera.object->Get<Bloom>();
  key.Put(bloom && bloom->IsEnabled());
  if (bloom && bloom->IsEnabled()) {
    key.Put(bloom->threshold);
    key.Put(bloom->intensity);
  }
  const Ref<ColorGrade> grade = camera.object->Get<ColorGrade>();
  key.Put(grade && grade->IsEnabled());
  if (grade && grade->IsEnabled()) {
    key.Put(grade->overlayColor);
    key.Put(grade->overlayIntensity);
    key.Put(grade->saturation);
  }

  key.Put(lights.size());
  for (const Light* light : lights) {
    key.Put(static_cast<int>(light->kind));
    key.Put(light->color);
    key.Put(light->intensity);
    key.Put(light->range);
    // A directional light shines alike wherever it stands.
    if (light->kind == Light::Kind::Point) key.Put(light->object->Position());
    key.Put(light->object->Forward());
  }
  key.Put(environment.ambientAbove);
  key.Put(environment.ambientBelow);
  key.Put(environment.fog);
  key.Put(environment.fogColor);
  key.Put(environment.fogStart);
  key.Put(environment.fogEnd);
  key.Put(environment.sky.has_value());
  if (environment.sky) {
    key.Put(environment.sky->top);
    key.Put(environment.sky->horizon);
    key.Put(environment.sky->bottom);
  }
}

void PutMesh(KeyWriter& key, const RenderQueue::MeshItem& item) {
  key.PutMeshOf(item.mesh);
  key.Put(item.submesh);
  key.Put(item.material);
  key.Put(item.localToWorld);
  key.Put(item.sortingOrder);
  key.Put(item.blendWeight);
}

}  // namespace

std::string ViewKey(const Camera& camera, const RenderQueue& queue,
                    std::span<const Light* const> lights, const Environment& environment,
                    bool lasting) {
  KeyWriter key;
  key.lasting = lasting;
  PutCamera(key, camera, lights, environment);
  key.Put(queue.Meshes().size());
  for (const RenderQueue::MeshItem& item : queue.Meshes())
    PutMesh(key, item);
  key.PutLists(queue);
  return key.Take();
}

size_t HashedCameraKey(const Camera& camera, std::span<const Light* const> lights,
                       const Environment& environment) {
  thread_local KeyWriter key;
  key.Restart();
  PutCamera(key, camera, lights, environment);
  return key.Hashed();
}

size_t HashedMeshKey(const RenderQueue::MeshItem& item) {
  // Made for each mesh that a camera of the screen sees, in every frame: in the same room each
  // time.
  thread_local KeyWriter key;
  key.Restart();
  PutMesh(key, item);
  return key.Hashed();
}

size_t HashedCommandKey(const RenderQueue::ListItem& item, const DrawList::Command& command,
                        bool withViewPictures) {
  // Made for each command of the screen in every frame, some hundreds of bytes to a glyph: in the
  // same room each time.
  thread_local KeyWriter key;
  key.Restart();
  key.viewPictures = withViewPictures;
  key.Put(item.order.sortingOrder);
  key.Put(item.order.queue);
  key.Put(item.order.depthTest);
  key.Put(static_cast<int>(command.kind));
  key.Put(command.paint);
  const auto& vertices = item.list.Vertices();
  for (const uint32_t index :
       std::span(item.list.Indices()).subspan(command.firstIndex, command.indexCount)) {
    key.Put(vertices[index]);
  }
  return key.Hashed();
}

std::string OverlayKey(const RenderQueue& queue) {
  KeyWriter key;
  key.Put(Screen::Width());
  key.Put(Screen::Height());
  key.PutLists(queue);
  return key.Take();
}

}  // namespace brinko::gl

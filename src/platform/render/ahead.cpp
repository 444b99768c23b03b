#include "platform/render/ahead.h"

#include <GLES3/gl3.h>

#include <deque>

#include "platform/base/game_thread.h"
#include "platform/render/camera.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/mesh_painter.h"
#include "platform/render/gl/mesh_store.h"
#include "platform/render/gl/passes.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/world.h"

namespace brinko::Ahead {
namespace {

/// Of a frame: about what drawing a model or two for the first time sends, or one large picture.
constexpr int kCostAFrame = 2;
constexpr int kCostOfAPicture = 2;

struct Asked {
  Ref<Object> object;
  /// The scene may let go of it before it is sent.
  std::weak_ptr<Texture> texture;
  Use use = Use::Picture;
};

struct Queue {
  bool forBoards = false;
  std::deque<Asked> asked;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

/// The cameras that draw on the screen, which draw a board's models.
std::vector<Ref<Camera>> ScreenCameras() {
  std::vector<Ref<Camera>> cameras = Camera::All();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
  return cameras;
}

bool HasContext() {
  return gl::Device::IfMade() && glGetString(GL_VERSION);
}

void SendPicture(const Texture& texture, Use use) {
  gl::TextureStore::Prepare(
      texture, use == Use::Background ? gl::Alpha::Straight : gl::Alpha::Premultiplied);
}

void SendObject(Object& object) {
  gl::Device& device = gl::Device::Get();
  for (const Ref<Camera>& camera : ScreenCameras())
    gl::DrawMeshesAside(device, *camera, object);
  for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(Search::All)) {
    if (!renderer->mesh) continue;
    gl::MeshStore::Bind(*renderer->mesh);
    for (int index = 0; index < renderer->MaterialCount(); ++index)
      gl::BindTexture(*renderer->SharedMaterial(index));
  }
  for (const Ref<SpriteRenderer>& renderer : object.GetAllInChildren<SpriteRenderer>(Search::All)) {
    if (renderer->sprite && renderer->sprite->texture)
      SendPicture(*renderer->sprite->texture, Use::Picture);
  }
  // A particle system that has emitted nothing yet draws nothing aside.
  for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>(Search::All)) {
    const Asset<Material>& material = system->SharedMaterial();
    if (material && material->texture) SendPicture(*material->texture, Use::Picture);
  }
}

/// Sends, at the end of each frame, a little of what was asked for, in the order asked: a picture
/// that a worker has not decoded yet is waited for, so that how many frames a board takes to make
/// ready does not hang on how busy the machine is. It is paid ahead of the frames that show it.
class Pump final : public Service {
 public:
  void EndFrame() override {
    std::deque<Asked>& asked = TheQueue().asked;
    std::erase_if(asked, [](const Asked& each) { return each.texture.expired() && !each.object; });
    if (asked.empty() || !HasContext()) return;
    const GameThread::PayingAhead ahead;
    const gl::Device& device = gl::Device::Get();
    for (int cost = 0; cost < kCostAFrame && !asked.empty();) {
      const Asked taken = asked.front();
      asked.pop_front();
      if (const Asset<Texture> texture = taken.texture.lock()) {
        SendPicture(*texture, taken.use);
        cost += kCostOfAPicture;
        continue;
      }
      if (!taken.object) continue;
      const size_t programs = device.ProgramsMade();
      SendObject(*taken.object);
      ++cost;
      // A new program costs about as much as the rest of a frame's sending.
      if (device.ProgramsMade() != programs) return;
    }
  }
};

bool OnTheGpu(const Texture& texture) {
  return texture.GetFormat() == Texture::Format::RenderTarget ||
         gl::TextureStore::UpToDate(texture, gl::Alpha::Premultiplied) ||
         gl::TextureStore::UpToDate(texture, gl::Alpha::Straight);
}

/// Whether drawing the renderer would send its mesh or one of its pictures for the first time.
bool IsNew(const MeshRenderer& renderer) {
  if (!renderer.mesh) return false;
  if (!gl::MeshStore::Holds(*renderer.mesh)) return true;
  for (int index = 0; index < renderer.MaterialCount(); ++index) {
    const Asset<Material>& material = renderer.SharedMaterial(index);
    if (material && material->texture && !OnTheGpu(*material->texture)) return true;
  }
  return false;
}

}  // namespace

void ForBoards() {
  TheQueue() = {.forBoards = true};
}

void LetGo() {
  TheQueue() = {};
}

bool ForBoardsNow() {
  return TheQueue().forBoards;
}

void Send(Object& object) {
  if (!TheQueue().forBoards) return;
  TheQueue().asked.push_back({.object = object});
  if (World::Exists()) World::Get<Pump>();
}

void Send(Asset<Texture> texture, Use use) {
  if (!texture || !TheQueue().forBoards) return;
  texture->DecodeAhead(true, use == Use::Picture);
  TheQueue().asked.push_back({.texture = texture.Shared(), .use = use});
  if (World::Exists()) World::Get<Pump>();
}

void SendIfNew(const Asset<Texture>& texture) {
  if (!texture || OnTheGpu(*texture)) return;
  const bool asked = std::ranges::any_of(
      TheQueue().asked, [&](const Asked& each) { return each.texture.lock() == texture.Shared(); });
  if (!asked) Send(texture);
}

void SendWhatIsNew(Object& object) {
  if (!TheQueue().forBoards || !HasContext()) return;
  for (const Ref<SpriteRenderer>& renderer : object.GetAllInChildren<SpriteRenderer>(Search::All)) {
    if (renderer->sprite) SendIfNew(renderer->sprite->texture);
  }
  for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(Search::All)) {
    if (IsNew(*renderer)) Send(*renderer->object);
  }
}

bool Sending() {
  std::erase_if(TheQueue().asked,
                [](const Asked& each) { return each.texture.expired() && !each.object; });
  return !TheQueue().asked.empty() && HasContext();
}

bool SendNow() {
  std::deque<Asked> asked = std::exchange(TheQueue().asked, {});
  // Without a context nothing has been drawn, and the first frame sends what it shows.
  if (!HasContext()) return false;
  // Those that found the work queue full may find room now, while the first are sent.
  for (const Asked& each : asked) {
    if (const Asset<Texture> texture = each.texture.lock())
      texture->DecodeAhead(true, each.use == Use::Picture);
  }
  for (const Asked& each : asked) {
    if (const Asset<Texture> texture = each.texture.lock()) {
      SendPicture(*texture, each.use);
    } else if (each.object) {
      SendObject(*each.object);
    }
  }
  return true;
}

void MakeReadyNow() {
  if (!SendNow()) return;
  gl::Device& device = gl::Device::Get();
  for (Object* root : RootObjects())
    SendObject(*root);
  gl::DrawSceneAside(device, TheQueue().forBoards);
  // For the models that the board makes later, when its first frames tell what to show.
  for (const Ref<Camera>& camera : ScreenCameras())
    gl::DrawUsualModelAside(device, *camera);
}

}  // namespace brinko::Ahead
